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

#include "core/comfort_analysis.h"
#include "core/factor_store.h"
#include "core/numeric.h"
#include "core/room.h"
#include "core/seat_map.h"
#include "core/units.h"
#include "study/occupant.h"

class QPagedPaintDevice;

namespace ui {

struct PrintedStudy {
    QString fileName;  // empty for a study never saved
    QDateTime date;
    QStringList reportLines;
    // The comfort window's analysis, its room and temperatures, when the study has them.
    std::optional<core::ComfortAnalysis> comfort;
    std::optional<core::Room> room;
    std::optional<core::SurfaceKelvins> kelvins;
    study::OccupantTexts occupant;  // as the comfort window holds them
    core::SeatQuantity mapQuantity = core::SeatQuantity::Pmv;
    core::NumberLocale locale;
    core::UnitSystem units = core::UnitSystem::SI;  // the occupant's boxes are typed in them, results shown in them
};

// What a study's store, report and locale give to print, with the comfort window's occupant and
// map quantity (its defaults when not given).
PrintedStudy printedStudy(const QString& fileName, const QStringList& reportLines, const core::FactorStore& store,
                          const core::NumberLocale& locale,
                          const std::optional<study::OccupantTexts>& occupant = std::nullopt,
                          core::SeatQuantity mapQuantity = core::SeatQuantity::Pmv,
                          core::UnitSystem units = core::UnitSystem::SI);

// Paints the pages on a device already set to A4 (a QPdfWriter, a QPrinter); false when the
// device could not be painted on.
bool paintStudy(QPagedPaintDevice& device, const PrintedStudy& study);

// The pages as a PDF file; the error is one sentence naming the path.
std::optional<QString> writeStudyPdf(const QString& path, const PrintedStudy& study);

}  // namespace ui
