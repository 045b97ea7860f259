// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A study on paper: on A4 pages, under a header with the study's file name and the date, the
// report's thirty lines, the six directions with the mean radiant temperatures, the seat's
// assessment with the comfort window's occupant (whole body, every local item, the verdict), the
// element's drawing and the floor map of the quantity the window shows, worded as the window words
// it. The same pages go to a PDF file, a printer and the print preview; their text is text, so it
// can be selected and searched.

#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/factor_store.h"
#include "core/numeric.h"
#include "core/seat_map.h"
#include "core/units.h"
#include "study/occupant.h"
#include "study/seat.h"

class QPagedPaintDevice;

namespace ui {

struct PrintedStudy {
    QString fileName;  // empty for a study never saved
    QDateTime date;
    QStringList reportLines;
    study::OccupantTexts occupant;  // as the comfort window holds them
    study::ComfortResults comfort;  // the study's, of that occupant
    core::SeatQuantity mapQuantity = core::SeatQuantity::Pmv;
    core::NumberLocale locale;
    core::UnitSystem units = core::UnitSystem::SI;  // the occupant's boxes are typed in them, results shown in them
};

// What a study's report, its occupant with its comfort results, the map quantity and the units
// give to print, dated now.
PrintedStudy printedStudy(const QString& fileName, const QStringList& reportLines, const study::OccupantTexts& occupant,
                          const study::ComfortResults& comfort, core::SeatQuantity mapQuantity,
                          const core::NumberLocale& locale, core::UnitSystem units);

// The same of a store's room in SI, with the comfort window's defaults for the occupant and the map.
PrintedStudy printedStudy(const QString& fileName, const QStringList& reportLines, const core::FactorStore& store,
                          const core::NumberLocale& locale);

// Paints the pages on a device already set to A4 (a QPdfWriter, a QPrinter); false when the
// device could not be painted on.
bool paintStudy(QPagedPaintDevice& device, const PrintedStudy& study);

// The pages as a PDF file; the error is one sentence naming the path.
std::optional<QString> writeStudyPdf(const QString& path, const PrintedStudy& study);

}  // namespace ui
