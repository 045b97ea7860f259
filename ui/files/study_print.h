// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A study on paper: on A4 pages, under a header with the study's file name and the date, the
// report's thirty lines, the six directions with the mean radiant temperatures and the three
// asymmetries, the element's drawing and the floor map. The same pages go to a PDF file, a printer
// and the print preview; their text is text, so it can be selected and searched.

#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/comfort_analysis.h"
#include "core/comfort_map.h"
#include "core/factor_store.h"
#include "core/numeric.h"
#include "core/room.h"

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
    core::AsymmetryAxis mapAxis = core::AsymmetryAxis::FrontBack;
    core::NumberLocale locale;
};

// What a study's store, report and locale give to print.
PrintedStudy printedStudy(const QString& fileName, const QStringList& reportLines, const core::FactorStore& store,
                          const core::NumberLocale& locale);

// Paints the pages on a device already set to A4 (a QPdfWriter, a QPrinter); false when the
// device could not be painted on.
bool paintStudy(QPagedPaintDevice& device, const PrintedStudy& study);

// The pages as a PDF file; the error is one sentence naming the path.
std::optional<QString> writeStudyPdf(const QString& path, const PrintedStudy& study);

}  // namespace ui
