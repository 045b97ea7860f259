// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seat's comfort charts, drawn with Qt Charts: the psychrometric chart (air temperature ×
// humidity ratio, the saturation curve, relative humidity every 10 % and the zone where the
// method's whole-body criterion holds), ASHRAE 55's zone of operative temperature × air speed, and
// the adaptive models' bands against the outdoor temperature; each with the seat's point. One
// sentence says where the point lies, for the screen reader and under the chart. The same chart
// is shown in the window, printed and exported as PNG or SVG.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include "core/adaptive_ashrae.h"
#include "core/adaptive_en.h"
#include "core/comfort_zone.h"
#include "core/numeric.h"
#include "core/thermal_comfort.h"

class QChart;
class QPainter;

namespace ui {

enum class ChartKind { Psychrometric = 0, AirSpeed = 1, Adaptive = 2 };

// What a chart is drawn for: the occupant as typed (with an air temperature), the seat's mean
// radiant temperature and, for the adaptive chart, the model and its outdoor temperature.
struct ChartInput {
    core::Occupant occupant;
    double meanRadiant = 0;
    std::optional<core::AdaptiveModel> adaptive;
    std::optional<double> outdoor;  // °C
};

// The seat's chart input: the occupant assessed, the mean radiant temperature of its posture.
ChartInput chartInput(const core::Occupant& occupant, double meanRadiant);

// The views the occupant's method offers: the psychrometric chart and the air-speed zone, or
// the adaptive chart.
std::vector<ChartKind> chartKinds(const ChartInput& input);

// A view's name in the chooser, e.g. "Carta psicrométrica".
QString chartName(ChartKind kind);

// A zone and what it is the zone of: under ISO 7730 one per category, C (the widest) first.
struct ChartZone {
    core::ComfortCategory category = core::ComfortCategory::B;  // ISO 7730's; ASHRAE 55's has one zone
    core::ComfortZone zone;
};

struct ChartContent {
    ChartKind kind = ChartKind::Psychrometric;
    ChartInput input;
    double operative = 0;      // °C, the seat's, by the method's weighting
    double humidityRatio = 0;  // kg/kg, the seat's
    std::vector<ChartZone> zones;
    // At the seat's own humidity ratio (or speed), of the narrowest zone the seat lies in, else the
    // widest: where the summary measures from.
    std::optional<ChartZone> seatZone;
    std::optional<core::ZoneSlice> seatSlice;
    std::optional<core::AshraeAdaptive> ashrae;
    std::optional<core::EnAdaptive> en;
};

// The content of chart `kind`, computed by the core; nullopt without an air temperature, for an
// occupant or outdoor temperature no computation takes, or an adaptive chart without its model.
std::optional<ChartContent> chartContent(const ChartInput& input, ChartKind kind);

// The chart's title, e.g. "Carta psicrométrica (ISO 7730:2005)".
QString chartTitle(const ChartContent& content);

// "O ponto do assento está dentro da zona de conforto, a 1,2 °C do limite quente."
QString chartSummary(const ChartContent& content, const core::NumberLocale& locale);

// The seat's values, one per line, as the point's tooltip gives them.
QString seatPointText(const ChartContent& content, const core::NumberLocale& locale);

// A new chart of the content, its texts in the user's notation; the caller owns it.
QChart* buildChart(const ChartContent& content, const core::NumberLocale& locale);

// The chart drawn into `target` of a painter (a printed page), as the window draws it.
void paintChart(QPainter& painter, const QRectF& target, const ChartContent& content, const core::NumberLocale& locale);

// The chart as a PNG image or an SVG drawing of `size` px.
inline constexpr QSize kExportedChartSize{900, 640};
QByteArray chartPng(const ChartContent& content, const core::NumberLocale& locale, QSize size = kExportedChartSize);
QByteArray chartSvg(const ChartContent& content, const core::NumberLocale& locale, QSize size = kExportedChartSize);

}  // namespace ui
