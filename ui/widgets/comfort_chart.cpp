// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/comfort_chart.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QStringList>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/psychrometrics.h"
#include "ui/text/number_locale.h"
#include "ui/text/unit_texts.h"

namespace ui {
namespace {
// The context of this file's texts in the translation.
struct ComfortChart {
    // Gives the free functions below a static tr(), which they lack because they belong to no
    // QObject. The context name must stay equal to the one in the QT_TRANSLATE_NOOP marks, or the
    // marked words are not found when they are translated.
    Q_DECLARE_TR_FUNCTIONS(ComfortChart)
};
}  // namespace
namespace {

using core::ComfortCategory;
using core::ComfortMethod;

constexpr double kGramsPerKilogram = 1000;
constexpr double kHumidityTop = 0.030;             // kg/kg, the psychrometric chart's top
// From 0 to the top this makes 60 steps.
constexpr double kHumidityStep = 0.0005;           // kg/kg between the zone's slices
constexpr double kAirSpeedTop = 1.2;               // m/s, Table 5.4.2.4's last row and the chart's top
constexpr double kAirSpeedStep = 0.05;             // m/s
// The usual span of the temperature axis; spanWith widens it for a seat that lies near or beyond
// an end.
constexpr double kChartLow = 10, kChartHigh = 40;  // °C, both methods' air temperatures
constexpr QSize kPaintedSize{900, 640};            // px the chart is laid out in before it is scaled

QString u(const char* text) { return QString::fromUtf8(text); }

// Takes an absolute temperature in °C. A difference must not be converted here, because the
// Fahrenheit scale's offset of 32 would be added to it.
QString celsius(double value, int places, const core::NumberLocale& locale,
                core::UnitSystem units = core::UnitSystem::SI) {
    const std::string_view symbol = core::unitSymbol(core::Quantity::Temperature, units);
    return fixedNumber(core::toUnits(core::Quantity::Temperature, value, units), places, locale) + ' ' +
           QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
}

// A distance to a limit, in K, in the units: "1,2 °C" (as the chart has always said) or "2,2 °F".
QString distanceText(double kelvins, int places, const core::NumberLocale& locale, core::UnitSystem units) {
    // In IP the conversion is that of a difference: 1.2 K is 2.16, shown as "2,2 °F", where an
    // absolute conversion would give 34.2.
    if (units == core::UnitSystem::SI) return celsius(kelvins, places, locale);
    return fixedNumber(core::toUnits(core::Quantity::TemperatureDifference, kelvins, units), places, locale) + u(" °F");
}

QString signedPmv(double pmv, const core::NumberLocale& locale) {
    const QString text = fixedNumber(pmv, 2, locale);
    // The sign is chosen from the formatted text, not from the number: 0.004 prints as "0,00",
    // equals the formatted zero and so gets no plus, while 0.12 becomes "+0,12".
    return text.startsWith('-') || text == fixedNumber(0, 2, locale) ? text : '+' + text;
}

QString categoryLetter(ComfortCategory category) {
    // Indexed by the enumerator's value, so the order here must follow core::ComfortCategory. The
    // last word is marked for translation where it stands and translated at the tr() call.
    static const char* const letters[] = {"A", "B", "C", QT_TRANSLATE_NOOP("ComfortChart", "nenhuma")};
    return ComfortChart::tr(letters[static_cast<int>(category)]);
}

QString enCategoryName(core::EnCategory category) {
    // The same dependence on order holds for core::EnCategory; adaptiveSummary also uses its first
    // three values as array indexes.
    static const char* const names[] = {"I", "II", "III", QT_TRANSLATE_NOOP("ComfortChart", "nenhuma")};
    return ComfortChart::tr(names[static_cast<int>(category)]);
}

// False as well when no adaptive model is set, since an empty optional never equals a value.
// Callers therefore ask this only about an adaptive chart.
bool adaptiveAshrae(const ChartContent& content) { return content.input.adaptive == core::AdaptiveModel::Ashrae55; }

// Both titles must end in " (°C)", in the translations too: seatPointText cuts those five
// characters off to get a plain caption, and showInUnits rewrites the unit on the axis.
QString outdoorTitle(const ChartContent& content) {
    return adaptiveAshrae(content) ? ComfortChart::tr("Temperatura média externa predominante (°C)")
                                   : ComfortChart::tr("Temperatura externa média móvel (°C)");
}

// A seat whose point lies beyond a chart's usual span widens it.
std::pair<double, double> spanWith(double low, double high, double value, double margin) {
    // A value that is not finite leaves the span as it is. Otherwise the value gets at least the
    // margin on both sides, with whole-number ends: 41.3 with a margin of 2 turns 10 to 40 into 10
    // to 44. A value inside but close to an end widens the span too, so 39 gives 41.
    if (!std::isfinite(value)) return {low, high};
    return {std::min(low, std::floor(value - margin)), std::max(high, std::ceil(value + margin))};
}

// The zone's cool and warm limits at the seat's own level, which is its humidity ratio on the
// psychrometric chart and its air speed on the other. Computed for that exact level and not picked
// from the drawn slices, which lie at fixed steps.
std::optional<core::ZoneSlice> sliceAt(const ChartContent& c, ComfortCategory category, const core::ZoneGrid& grid) {
    if (c.kind == ChartKind::Psychrometric) {
        return core::psychrometricSlice(c.input.occupant, c.input.meanRadiant, category, c.humidityRatio, grid);
    }
    core::ZoneGrid one = grid;
    // Both ends of the level range are set to the seat's air speed, which reduces the zone to one
    // level. The category plays no part on this path.
    one.levelLow = one.levelHigh = c.input.occupant.airSpeed;
    const core::ComfortZoneResult zone = core::airSpeedZone(c.input.occupant, c.input.meanRadiant, one);
    if (!zone.value || zone.value->slices.empty()) return std::nullopt;
    return zone.value->slices.front();
}

core::ZoneGrid zoneGrid(const ChartContent& c) {
    // Needs an air temperature; chartContent returns before this point when there is none.
    const double t = *c.input.occupant.airTemperature;
    // The same call with the same arguments sets the temperature axis in buildPsychrometric, so
    // the zone is searched across the whole width drawn. Change both together.
    const auto [low, high] = spanWith(kChartLow, kChartHigh, t, 2);
    if (c.kind == ChartKind::Psychrometric) {
        return {.temperatureLow = low,
                .temperatureHigh = high,
                .levelLow = 0,
                .levelHigh = kHumidityTop,
                .levelStep = kHumidityStep};
    }
    return {.temperatureLow = low,
            .temperatureHigh = high,
            .levelLow = 0,
            .levelHigh = std::max(kAirSpeedTop, c.input.occupant.airSpeed),
            .levelStep = kAirSpeedStep};
}

// The seat's position against the zones: the narrowest it lies in, else the widest.
void placeSeat(ChartContent& c, const core::ZoneGrid& grid) {
    // Each chart has its own abscissa: the dry-bulb air temperature on the psychrometric one, the
    // operative temperature on the other. zoneSummary makes the same choice and must keep agreeing
    // with this one.
    const double x = c.kind == ChartKind::Psychrometric ? *c.input.occupant.airTemperature : c.operative;
    const double shown = core::roundHalfEven(x, 2);
    // The zones are stored from widest to narrowest, so going backwards meets the narrowest first.
    // A seat outside A but inside B fails the first test and is placed in B. Position and limits
    // are compared at two decimals with the ends included, so a seat shown exactly at a limit
    // counts as inside.
    for (auto zone = c.zones.rbegin(); zone != c.zones.rend(); ++zone) {
        const std::optional<core::ZoneSlice> slice = sliceAt(c, zone->category, grid);
        if (slice && core::roundHalfEven(slice->cool, 2) <= shown && shown <= core::roundHalfEven(slice->warm, 2)) {
            c.seatZone = *zone;
            c.seatSlice = slice;
            return;
        }
    }
    if (c.zones.empty()) return;
    // Outside every zone, the widest becomes the reference for the distance. Its slice may still
    // be empty when there is no zone at the seat's level, a case zoneSummary words separately.
    c.seatZone = c.zones.front();
    c.seatSlice = sliceAt(c, c.zones.front().category, grid);
}

}  // namespace

// The adaptive model and the outdoor temperature are copied out of the occupant because chartKinds
// and chartContent read them from the input itself.
ChartInput chartInput(const core::Occupant& occupant, double meanRadiant) {
    return {.occupant = occupant,
            .meanRadiant = meanRadiant,
            .adaptive = occupant.adaptive,
            .outdoor = occupant.outdoorTemperature};
}

std::vector<ChartKind> chartKinds(const ChartInput& input) {
    // An adaptive model replaces the two PMV charts; it is not offered beside them.
    if (input.adaptive) return {ChartKind::Adaptive};
    return {ChartKind::Psychrometric, ChartKind::AirSpeed};
}

QString chartName(ChartKind kind) {
    switch (kind) {
        case ChartKind::Psychrometric: return ComfortChart::tr("Carta psicrométrica");
        case ChartKind::AirSpeed: return ComfortChart::tr("Temperatura operativa × velocidade do ar");
        case ChartKind::Adaptive: return ComfortChart::tr("Modelo adaptativo");
    }
    return {};
}

// Gathers everything the drawing and the texts need, or returns nothing if any part cannot be
// computed. The later functions dereference the optionals without testing them again, so the
// checks here are their precondition: an air temperature in every case, and for the adaptive chart
// an outdoor temperature and one model's result.
std::optional<ChartContent> chartContent(const ChartInput& input, ChartKind kind) {
    // checkOccupant's result converts to true when it has something to object to, so a true result
    // ends the work here.
    if (!input.occupant.airTemperature || core::checkOccupant(input.occupant)) return std::nullopt;
    if (!std::isfinite(input.meanRadiant)) return std::nullopt;
    ChartContent c;
    c.kind = kind;
    c.input = input;
    const core::Occupant& o = input.occupant;
    const double ta = *o.airTemperature;
    // Set before the branch because seatPointText lists the humidity ratio for the adaptive chart
    // as well.
    c.humidityRatio = core::humidityRatio(ta, o.relativeHumidity);
    if (kind == ChartKind::Adaptive) {
        if (!input.adaptive || !input.outdoor) return std::nullopt;
        // Exactly one of c.ashrae and c.en is filled. adaptiveSummary and seatPointText rely on
        // this: when the first is empty they dereference the second.
        if (*input.adaptive == core::AdaptiveModel::Ashrae55) {
            c.operative = core::operativeTemperature(ta, input.meanRadiant, o.airSpeed, ComfortMethod::Ashrae55);
            const core::AshraeAdaptiveResult a = core::assessAdaptiveAshrae(*input.outdoor, c.operative, o.airSpeed,
                                                                            o.metabolicRate, o.clothing, o.units);
            if (!a.value) return std::nullopt;
            c.ashrae = a.value;
        } else {
            c.operative = core::operativeTemperature(ta, input.meanRadiant, o.airSpeed, ComfortMethod::Iso7730);
            const core::EnAdaptiveResult a = core::assessAdaptiveEn(*input.outdoor, c.operative, o.units);
            if (!a.value) return std::nullopt;
            c.en = a.value;
        }
        return c;
    }
    // The air speed chart is drawn by ASHRAE 55 whatever method the occupant has, while the
    // psychrometric one keeps the occupant's method.
    const ComfortMethod method = kind == ChartKind::AirSpeed ? ComfortMethod::Ashrae55 : o.method;
    // The method is written into the content's own copy of the input, so the slices, the colours,
    // the summary and the seat's PMV line all follow the chart's method and not the caller's.
    c.input.occupant.method = method;
    c.operative = core::operativeTemperature(ta, input.meanRadiant, o.airSpeed, method);
    // zoneGrid reads the kind and the input from the content, so both must be set by now.
    const core::ZoneGrid grid = zoneGrid(c);
    // Computes one zone and appends it, or returns false and leaves the list alone. For the air
    // speed chart the category is a mere label, since airSpeedZone does not take one.
    const auto add = [&](ComfortCategory category) {
        const core::ComfortZoneResult zone =
            kind == ChartKind::Psychrometric
                ? core::psychrometricZone(c.input.occupant, input.meanRadiant, category, grid)
                : core::airSpeedZone(c.input.occupant, input.meanRadiant, grid);
        if (!zone.value) return false;
        c.zones.push_back({.category = category, .zone = *zone.value});
        return true;
    };
    if (method == ComfortMethod::Iso7730) {
        // Widest first, for two reasons: placeSeat walks the list backwards to find the narrowest
        // zone, and addZones draws in this order, so a narrower zone lies on top of a wider one.
        // One failed category gives up the whole chart.
        for (ComfortCategory category : {ComfortCategory::C, ComfortCategory::B, ComfortCategory::A}) {
            if (!add(category)) return std::nullopt;
        }
    } else if (!add(ComfortCategory::B)) {
        return std::nullopt;
    }
    // Comes last because it needs the finished list of zones and the operative temperature.
    placeSeat(c, grid);
    return c;
}

QString chartTitle(const ChartContent& content) {
    switch (content.kind) {
        case ChartKind::Psychrometric:
            return content.input.occupant.method == ComfortMethod::Iso7730
                       ? ComfortChart::tr("Carta psicrométrica (ISO 7730:2005)")
                       : ComfortChart::tr("Carta psicrométrica (ASHRAE 55-2020)");
        case ChartKind::AirSpeed: return ComfortChart::tr("Temperatura operativa × velocidade do ar (ASHRAE 55-2020)");
        case ChartKind::Adaptive:
            return adaptiveAshrae(content) ? ComfortChart::tr("Modelo adaptativo (ASHRAE 55-2020, 5.4)")
                                           : ComfortChart::tr("Modelo adaptativo (EN 16798-1:2019, anexo B.2.2)");
    }
    return {};
}

namespace {

// Where a value stands against two limits shown to one decimal: inside (with the distance to the
// nearer one) or beyond one of them.
struct Placement {
    bool inside = false;
    bool nearUpper = false;  // the limit nearer, or the one passed
    double distance = 0;     // K, as shown
};

// The value is rounded to two decimals before comparing and the distance to one at the end, while
// the limits are taken as given. With limits 20 and 24, a value of 23.456 is shown as 23.46, lies
// inside, is nearer the upper limit by 0.54 and gets a distance of 0.5. At 25.3 it is beyond the
// upper limit by 1.3. Both limits count as inside, and a value midway between them is given the
// upper one.
Placement placeBetween(double value, double lower, double upper) {
    const double shown = core::roundHalfEven(value, 2);
    Placement p;
    p.inside = shown >= lower && shown <= upper;
    if (p.inside) {
        p.nearUpper = upper - shown <= shown - lower;
        p.distance = p.nearUpper ? upper - shown : shown - lower;
    } else {
        p.nearUpper = shown > upper;
        p.distance = p.nearUpper ? shown - upper : lower - shown;
    }
    p.distance = core::roundHalfEven(p.distance, 1);
    return p;
}

QString zoneSummary(const ChartContent& c, const core::NumberLocale& locale) {
    // The two are missing together or the slice alone is missing; either way there is no limit to
    // measure from, so the sentence carries no distance.
    if (!c.seatSlice || !c.seatZone) {
        return c.kind == ChartKind::Psychrometric
                   ? ComfortChart::tr(
                         "Na umidade do assento não há zona de conforto para este ocupante; o ponto do assento "
                         "está fora dela.")
                   : ComfortChart::tr(
                         "Na velocidade do ar do assento não há zona de conforto para este ocupante; o ponto do "
                         "assento está fora dela.");
    }
    const double x = c.kind == ChartKind::Psychrometric ? *c.input.occupant.airTemperature : c.operative;
    // Limits are rounded as in placeSeat, so the sentence says inside exactly when that function
    // found the seat inside the zone.
    const Placement p =
        placeBetween(x, core::roundHalfEven(c.seatSlice->cool, 2), core::roundHalfEven(c.seatSlice->warm, 2));
    const bool iso = c.input.occupant.method == ComfortMethod::Iso7730;
    // Only ISO 7730 names a category. The air speed chart does not get here with that method,
    // because chartContent replaced it.
    const QString zone =
        iso ? ComfortChart::tr("zona de conforto da categoria %1").arg(categoryLetter(c.seatZone->category))
            : ComfortChart::tr("zona de conforto");
    const QString distance = distanceText(p.distance, 1, locale, c.input.occupant.units);
    if (p.inside) {
        return ComfortChart::tr("O ponto do assento está dentro da %1, a %2 do limite %3.")
            .arg(zone, distance, p.nearUpper ? ComfortChart::tr("quente") : ComfortChart::tr("frio"));
    }
    return ComfortChart::tr("O ponto do assento está fora da %1, %2 %3.")
        .arg(zone, distance,
             p.nearUpper ? ComfortChart::tr("acima do limite quente") : ComfortChart::tr("abaixo do limite frio"));
}

QString adaptiveSummary(const ChartContent& c, const core::NumberLocale& locale) {
    const QString operative = celsius(c.operative, 2, locale, c.input.occupant.units);
    // Which result is present decides the standard, not the input's model; chartContent keeps the
    // two in step.
    if (c.ashrae) {
        const core::AshraeAdaptive& a = *c.ashrae;
        // Outside the model's range there is no band to compare with, so the sentence gives the
        // outdoor temperature and nothing about the seat. The limits are part of the translated
        // text, hence one wording per unit system: 33.5 °C is 33.5 × 1.8 + 32 = 92.3 °F.
        if (!a.outdoorInRange) {
            const QString text =
                c.input.occupant.units == core::UnitSystem::IP
                    ? ComfortChart::tr(
                          "A temperatura média externa predominante (%1) está fora do intervalo do modelo "
                          "adaptativo da ASHRAE 55-2020 (50 a 92,3 °F): o modelo não se aplica.")
                    : ComfortChart::tr(
                          "A temperatura média externa predominante (%1) está fora do intervalo do modelo adaptativo "
                          "da ASHRAE 55-2020 (10 a 33,5 °C): o modelo não se aplica.");
            return text.arg(celsius(*c.input.outdoor, 1, locale, c.input.occupant.units));
        }
        const bool in90 = a.acceptable90;
        // Inside the 90 % band the distance is to that band's limits; otherwise it is to the 80 %
        // band's, whether the seat lies within it or beyond it. The wording of inside or outside
        // comes from the result's own flags, the side and the distance from the placement.
        const Placement p =
            in90 ? placeBetween(c.operative, a.low90, a.high90) : placeBetween(c.operative, a.low80, a.high80);
        const QString distance = distanceText(p.distance, 1, locale, c.input.occupant.units);
        const QString limit = p.nearUpper ? ComfortChart::tr("superior") : ComfortChart::tr("inferior");
        if (in90) {
            return ComfortChart::
                tr("A temperatura operativa do assento (%1) está dentro da faixa de 90 % de aceitabilidade, a %2 do "
                   "limite %3.")
                    .arg(operative, distance, limit);
        }
        if (a.acceptable80) {
            return ComfortChart::
                tr("A temperatura operativa do assento (%1) está dentro da faixa de 80 % de aceitabilidade (fora da "
                   "de 90 %), a %2 do limite %3.")
                    .arg(operative, distance, limit);
        }
        return ComfortChart::tr(
                   "A temperatura operativa do assento (%1) está fora da faixa de 80 % de aceitabilidade, %2 %3 do "
                   "limite %4.")
            .arg(operative, distance, p.nearUpper ? ComfortChart::tr("acima") : ComfortChart::tr("abaixo"), limit);
    }
    const core::EnAdaptive& a = *c.en;
    if (!a.outdoorInRange) {
        const QString text =
            c.input.occupant.units == core::UnitSystem::IP
                ? ComfortChart::tr(
                      "A temperatura externa média móvel (%1) está fora do intervalo do modelo adaptativo "
                      "da EN 16798-1:2019 (50 a 86 °F): o modelo não se aplica.")
                : ComfortChart::tr(
                      "A temperatura externa média móvel (%1) está fora do intervalo do modelo adaptativo da EN "
                      "16798-1:2019 (10 a 30 °C): o modelo não se aplica.");
        return text.arg(celsius(*c.input.outdoor, 1, locale, c.input.occupant.units));
    }
    // The limits are stored by category, with I, II and III at 0, 1 and 2. A seat in no category
    // is measured against III, the widest, which is the one the last sentence names.
    const int index = a.category == core::EnCategory::None ? 2 : static_cast<int>(a.category);
    const Placement p = placeBetween(c.operative, a.lower[index], a.upper[index]);
    const QString distance = distanceText(p.distance, 1, locale, c.input.occupant.units);
    const QString limit = p.nearUpper ? ComfortChart::tr("superior") : ComfortChart::tr("inferior");
    if (a.category != core::EnCategory::None) {
        return ComfortChart::tr("A temperatura operativa do assento (%1) está na categoria %2, a %3 do limite %4.")
            .arg(operative, enCategoryName(a.category), distance, limit);
    }
    return ComfortChart::tr("A temperatura operativa do assento (%1) está fora da categoria III, %2 %3 do limite %4.")
        .arg(operative, distance, p.nearUpper ? ComfortChart::tr("acima") : ComfortChart::tr("abaixo"), limit);
}

}  // namespace

QString chartSummary(const ChartContent& content, const core::NumberLocale& locale) {
    return content.kind == ChartKind::Adaptive ? adaptiveSummary(content, locale) : zoneSummary(content, locale);
}

// The lines of the seat's description. Everything is held in SI and converted line by line; the
// humidity ratio stays in g/kg in both unit systems.
QString seatPointText(const ChartContent& c, const core::NumberLocale& locale) {
    const core::Occupant& o = c.input.occupant;
    QStringList lines{ComfortChart::tr("Assento")};
    lines << ComfortChart::tr("Temperatura do ar: %1").arg(celsius(*o.airTemperature, 2, locale, o.units));
    lines << ComfortChart::tr("Temperatura radiante média: %1").arg(celsius(c.input.meanRadiant, 2, locale, o.units));
    lines << ComfortChart::tr("Temperatura operativa: %1").arg(celsius(c.operative, 2, locale, o.units));
    lines << ComfortChart::tr("Umidade relativa: %1 %").arg(fixedNumber(o.relativeHumidity, 1, locale));
    lines << ComfortChart::tr("Razão de umidade: %1 g/kg")
                 .arg(fixedNumber(c.humidityRatio * kGramsPerKilogram, 1, locale));
    // The number is converted first and then put into the SI caption, where captionInUnits changes
    // just the unit's text. Both calls must get the same units, or the number and its unit would
    // disagree.
    lines << captionInUnits(ComfortChart::tr("Velocidade do ar: %1 m/s")
                                .arg(fixedNumberInUnits(core::Quantity::AirSpeed, o.airSpeed, o.units, locale)),
                            o.units);
    if (c.kind == ChartKind::Adaptive) {
        // Drops " (°C)" from the axis title, five characters, because the value that follows
        // brings its own unit.
        lines << u("%1: %2").arg(outdoorTitle(c).chopped(5), celsius(*c.input.outdoor, 1, locale, o.units));
        const double comfort = c.ashrae ? c.ashrae->comfort : c.en->comfort;
        lines << ComfortChart::tr("Temperatura de conforto: %1").arg(celsius(comfort, 1, locale, o.units));
    } else {
        const core::WholeBodyResult body = core::assessWholeBody(o, c.input.meanRadiant);
        // When the assessment fails or reports a gap, the PMV line is left out and the rest of the
        // description stands.
        if (body.value && !body.value->gap)
            lines << ComfortChart::tr("PMV: %1").arg(signedPmv(body.value->pmv, locale));
    }
    return lines.join('\n');
}

namespace {

QLocale chartLocale(const core::NumberLocale& locale) {
    // Qt Charts takes a QLocale and not the program's own number format, so the decimal separator
    // picks one: Brazilian Portuguese for a comma, the C locale with its point for anything else.
    // Grouping is turned off so that large labels carry no thousands separator.
    QLocale chosen = locale.decimalSeparator == "," ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c();
    chosen.setNumberOptions(QLocale::OmitGroupSeparator);
    return chosen;
}

// Ticks at whole multiples of `interval`, whatever the span.
QValueAxis* axis(const QString& title, double low, double high, double interval, const char* format) {
    // The axis is created without a parent; the chart takes ownership when the builder calls
    // addAxis.
    auto* a = new QValueAxis;
    a->setTitleText(title);
    a->setRange(low, high);
    // Dynamic ticks are counted from the anchor at 0 and not from the axis's start: a span of 8 to
    // 44 with interval 5 gets ticks at 10, 15 and so on to 40.
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(interval);
    a->setLabelFormat(QString::fromLatin1(format));
    return a;
}

// The order matters. The axes must already be in the chart and the series must be added before it
// can be attached to them; the legend has markers for a series only once the chart holds it.
// Hiding the markers leaves the series itself drawn.
void attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y, bool inLegend = true) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    if (!inLegend) {
        for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
    }
}

QLineSeries* line(const QString& name, const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(style);
    series->setPen(pen);
    return series;
}

// The area between `left` (bottom to top) and `right`, filled.
QAreaSeries* area(const QString& name, QLineSeries* first, QLineSeries* second, const QColor& fill) {
    auto* series = new QAreaSeries(first, second);
    // an area series does not own its edges: they go with it
    first->setParent(series);
    if (second) second->setParent(series);
    series->setName(name);
    series->setColor(fill);
    // The border takes the fill's colour made opaque and darker, so the edge of a translucent zone
    // stays visible where zones overlap.
    QColor edge = fill;
    edge.setAlpha(255);
    series->setBorderColor(edge.darker(130));
    return series;
}

// A label at one point, as Qt Charts writes a series' point labels.
QScatterSeries* label(const QString& text, QPointF at, const QColor& colour) {
    // One point with a transparent marker, so nothing but its text is seen. The text serves as the
    // label's format, in which Qt replaces @xPoint and @yPoint; other text is shown as written.
    auto* series = new QScatterSeries;
    series->append(at);
    series->setMarkerSize(1);
    series->setColor(Qt::transparent);
    series->setBorderColor(Qt::transparent);
    series->setPointLabelsFormat(text);
    series->setPointLabelsVisible(true);
    series->setPointLabelsColor(colour);
    // Without this, a label whose point sits on the top edge, where several humidity lines end,
    // would be cut off at the plot area.
    series->setPointLabelsClipping(false);
    return series;
}

QScatterSeries* seatSeries(QPointF at) {
    auto* series = new QScatterSeries;
    series->setName(ComfortChart::tr("Assento"));
    series->setObjectName("ponto_assento");
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(11);
    series->setColor(QColor(0xC6, 0x28, 0x28));
    series->setBorderColor(Qt::black);
    series->append(at);
    return series;
}

// All fills are translucent. Outside ISO 7730 the category is ignored and the single zone has one
// colour.
QColor zoneFill(ComfortCategory category, bool iso) {
    if (!iso) return QColor(0x1E, 0x88, 0xE5, 110);
    switch (category) {
        case ComfortCategory::A: return QColor(0x2E, 0x7D, 0x32, 150);
        case ComfortCategory::B: return QColor(0x66, 0xBB, 0x6A, 120);
        default: return QColor(0xC5, 0xE1, 0xA5, 120);
    }
}

// The slices hold their levels in core units, and levelScale brings them to the axis's: 1000 turns
// kg/kg into g/kg, 1 leaves m/s as it is.
void addZones(QChart* chart, const ChartContent& c, QValueAxis* x, QValueAxis* y, double levelScale) {
    const bool iso = c.input.occupant.method == ComfortMethod::Iso7730 && c.kind == ChartKind::Psychrometric;
    for (const ChartZone& zone : c.zones) {
        // A zone without slices is skipped, so it leaves no entry in the legend either.
        if (zone.zone.slices.empty()) continue;
        auto* cool = new QLineSeries;
        auto* warm = new QLineSeries;
        for (const core::ZoneSlice& s : zone.zone.slices) {
            // Both edges get a point at the same level for each slice, and the area fills what
            // lies between them. The area becomes the owner of the two lines.
            cool->append(s.cool, s.level * levelScale);
            warm->append(s.warm, s.level * levelScale);
        }
        const QString name = iso ? ComfortChart::tr("Zona %1").arg(categoryLetter(zone.category))
                                 : (c.kind == ChartKind::AirSpeed ? ComfortChart::tr("Zona de conforto")
                                                                  : ComfortChart::tr("Zona de conforto"));
        attach(chart, area(name, cool, warm, zoneFill(zone.category, iso)), x, y);
    }
}

void buildPsychrometric(QChart* chart, const ChartContent& c, const core::NumberLocale& locale) {
    const double t = *c.input.occupant.airTemperature;
    const auto [low, high] = spanWith(kChartLow, kChartHigh, t, 2);
    const double top = kHumidityTop * kGramsPerKilogram;
    auto* x = axis(ComfortChart::tr("Temperatura do ar (bulbo seco) (°C)"), low, high, 5, "%.0f");
    auto* y = axis(ComfortChart::tr("Razão de umidade (g/kg)"), 0, top, 5, "%.0f");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    addZones(chart, c, x, y, kGramsPerKilogram);
    // the relative humidity lines, then saturation, each up to the chart's top and labelled at its
    // end rather than in the legend, which keeps to the zones and the seat
    for (int rh = 10; rh <= 100; rh += 10) {
        const bool saturation = rh == 100;
        QLineSeries* series =
            saturation ? line(ComfortChart::tr("Saturação (100 %)"), QColor(0x0D, 0x47, 0xA1), 2.0)
                       : line(ComfortChart::tr("Umidade relativa de %1 %").arg(rh), QColor(0x75, 0x75, 0x75), 0.8);
        QPointF end;
        // Steps of 0.25 °C from edge to edge. A line that stays below the top ends at the right
        // edge, and end keeps its last point for the label.
        for (double at = low; at <= high + 1e-9; at += 0.25) {
            const double w = core::humidityRatio(at, rh) * kGramsPerKilogram;
            if (w > top) {
                // where the line leaves the chart
                double a = at - 0.25, b = at;
                // Bisection for the crossing with the top: a stays at or below it and b above it,
                // and 30 halvings shrink the 0.25 °C step to less than a billionth of a degree.
                // Ending at the last whole step instead would leave a gap below the chart's top.
                for (int i = 0; i < 30; ++i) {
                    const double m = (a + b) / 2;
                    (core::humidityRatio(m, rh) * kGramsPerKilogram > top ? b : a) = m;
                }
                end = {a, top};
                series->append(end);
                break;
            }
            end = {at, w};
            series->append(end);
        }
        attach(chart, series, x, y, false);
        // Every second line is labelled: 20, 40, 60, 80 and the saturation line at 100.
        if (rh % 20 == 0) {
            attach(chart,
                   label(u("%1 %").arg(rh), end, saturation ? QColor(0x0D, 0x47, 0xA1) : QColor(0x61, 0x61, 0x61)), x,
                   y, false);
        }
    }
    // Added last, so the seat's point is drawn over the zones and the lines.
    attach(chart, seatSeries({t, c.humidityRatio * kGramsPerKilogram}), x, y);
    (void)locale;
}

void buildAirSpeed(QChart* chart, const ChartContent& c) {
    // Starting from the seat keeps it in view even when no zone has a slice. With the seat at 27.4
    // and zones from 22.1 to 26.3, the axis runs from floor(20.1) = 20 to ceil(29.4) = 30.
    double low = c.operative, high = c.operative;
    for (const ChartZone& zone : c.zones) {
        for (const core::ZoneSlice& s : zone.zone.slices) {
            low = std::min(low, s.cool);
            high = std::max(high, s.warm);
        }
    }
    low = std::floor(low - 2);
    high = std::ceil(high + 2);
    const double top = std::max(kAirSpeedTop, c.input.occupant.airSpeed);
    // Spans above 12 K get a tick every 2 °C, narrower ones every 1 °C; the span of 10 above gets
    // ticks of 1.
    auto* x = axis(ComfortChart::tr("Temperatura operativa (°C)"), low, high, high - low > 12 ? 2 : 1, "%.0f");
    auto* y = axis(ComfortChart::tr("Velocidade do ar (m/s)"), 0, top, 0.2, "%.1f");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    addZones(chart, c, x, y, 1);
    attach(chart, seatSeries({c.operative, c.input.occupant.airSpeed}), x, y);
}

QLineSeries* limitLine(double low, double high, double slope, double offset, const QString& name, const QColor& colour,
                       Qt::PenStyle style = Qt::SolidLine) {
    QLineSeries* series = line(name, colour, 1.2, style);
    // The limits are linear in the outdoor temperature, so two end points are enough.
    series->append(low, slope * low + offset);
    series->append(high, slope * high + offset);
    return series;
}

void buildAdaptive(QChart* chart, const ChartContent& c) {
    const bool ashrae = adaptiveAshrae(c);
    // The bands run over the model's own outdoor range, while the axis may be wider. A seat
    // outside that range is therefore still drawn, beside the bands and not within them.
    const double from = ashrae ? core::kAshraeAdaptiveOutdoorLow : core::kEnAdaptiveOutdoorLow;
    const double to = ashrae ? core::kAshraeAdaptiveOutdoorHigh : core::kEnAdaptiveOutdoorHigh;
    const auto [low, high] = spanWith(from, to, *c.input.outdoor, 1);
    const auto [bottom, top] = spanWith(14, 36, c.operative, 1);
    auto* x = axis(outdoorTitle(c), low, high, 5, "%.0f");
    // every 4 K: at every 2 K the labels of a window-sized chart overlap and Qt Charts elides them
    auto* y = axis(ComfortChart::tr("Temperatura operativa (°C)"), bottom, top, 4, "%.0f");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // The comfort temperature as a line over the outdoor one. At 20 °C outdoors ASHRAE 55 gives
    // 0.31 × 20 + 17.8 = 24.0 °C and EN 16798-1 gives 0.33 × 20 + 18.8 = 25.4 °C.
    const double slope = ashrae ? 0.31 : 0.33, intercept = ashrae ? 17.8 : 18.8;
    const auto band = [&](double below, double above, const QString& name, const QColor& fill) {
        QLineSeries* upper = limitLine(from, to, slope, intercept + above, QString(), fill);
        QLineSeries* lower = limitLine(from, to, slope, intercept - below, QString(), fill);
        attach(chart, area(name, upper, lower, fill), x, y);
    };
    if (ashrae) {
        // The wider band first, so that the narrower one is painted over it and stays visible; the
        // EN categories below follow the same order.
        band(3.5, 3.5, ComfortChart::tr("80 % aceitável"), QColor(0x90, 0xCA, 0xF9, 130));
        band(2.5, 2.5, ComfortChart::tr("90 % aceitável"), QColor(0x1E, 0x88, 0xE5, 130));
        // Air speed raises the upper limits and leaves the lower ones. An increase of 1.2 K puts
        // the 80 % line at 3.5 + 1.2 = 4.7 K above comfort. The second dashed line, for 90 %, is
        // kept out of the legend because the first already names the pair.
        if (c.ashrae->airSpeedIncrease > 0) {
            attach(chart,
                   limitLine(from, to, slope, intercept + 3.5 + c.ashrae->airSpeedIncrease,
                             ComfortChart::tr("Com a velocidade do ar"), QColor(0x0D, 0x47, 0xA1), Qt::DashLine),
                   x, y);
            attach(chart,
                   limitLine(from, to, slope, intercept + 2.5 + c.ashrae->airSpeedIncrease, QString(),
                             QColor(0x0D, 0x47, 0xA1), Qt::DashLine),
                   x, y, false);
        }
    } else {
        band(5, 4, ComfortChart::tr("Categoria III"), QColor(0xFF, 0xE0, 0xB2, 150));
        band(4, 3, ComfortChart::tr("Categoria II"), QColor(0xFF, 0xB7, 0x4D, 150));
        band(3, 2, ComfortChart::tr("Categoria I"), QColor(0xF5, 0x7C, 0x00, 150));
    }
    // After the bands, so that neither the comfort line nor the seat is covered by them.
    attach(chart, limitLine(from, to, slope, intercept, ComfortChart::tr("Conforto"), Qt::black), x, y);
    attach(chart, seatSeries({*c.input.outdoor, c.operative}), x, y);
}

}  // namespace

namespace {

// A chart drawn in SI shown in IP: every point of its series and its axes' ranges converted, its
// ticks at round steps of °F and ft/min, its titles naming them.
void showInUnits(QChart* chart, ChartKind kind, core::UnitSystem units) {
    // The builders work in SI throughout, and this one pass converts the finished chart. It has to
    // run after every series and axis is in place and just once, since a second pass would convert
    // values already converted.
    if (units == core::UnitSystem::SI) return;
    // The psychrometric chart has no vertical quantity to convert, so its humidity axis stays in
    // g/kg in IP. The horizontal axis is a temperature in all three charts.
    const std::optional<core::Quantity> vertical = kind == ChartKind::AirSpeed ? std::optional(core::Quantity::AirSpeed)
                                                   : kind == ChartKind::Adaptive
                                                       ? std::optional(core::Quantity::Temperature)
                                                       : std::nullopt;
    const auto point = [&](QPointF p) {
        p.setX(core::toUnits(core::Quantity::Temperature, p.x(), units));
        if (vertical) p.setY(core::toUnits(*vertical, p.y(), units));
        return p;
    };
    const auto convert = [&](QXYSeries* series) {
        // Null stands for a series that is not a point series, or for an area without a lower
        // edge.
        if (!series) return;
        // points() gives a copy, so the changed list has to be handed back; replace() does it in
        // one update.
        QList<QPointF> points = series->points();
        for (QPointF& p : points) p = point(p);
        series->replace(points);
    };
    for (QAbstractSeries* series : chart->series()) {
        // An area's edges are not in the chart's own list of series, so they are reached through
        // the area.
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            convert(area->upperSeries());
            convert(area->lowerSeries());
        } else {
            convert(qobject_cast<QXYSeries*>(series));
        }
    }
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (QAbstractAxis* found : chart->axes(orientation)) {
            auto* a = qobject_cast<QValueAxis*>(found);
            if (!a) continue;
            const std::optional<core::Quantity> quantity =
                orientation == Qt::Horizontal ? std::optional(core::Quantity::Temperature) : vertical;
            // The title is rewritten before the test below, so an axis without a quantity passes
            // here too; "g/kg" matches none of the replaced units.
            a->setTitleText(captionInUnits(a->titleText(), units));
            if (!quantity) continue;
            // Both ends are read before the range is set: 10 to 40 °C becomes 50 to 104 °F.
            a->setRange(core::toUnits(*quantity, a->min(), units), core::toUnits(*quantity, a->max(), units));
            if (*quantity == core::Quantity::AirSpeed) {
                // The SI interval of 0.2 cannot stay: 1.2 m/s is about 236 ft/min, which would
                // mean over a thousand ticks. At 40 the ticks run from 0 to 200, and whole numbers
                // are enough for the labels.
                a->setTickInterval(40);
                a->setLabelFormat(QStringLiteral("%.0f"));
            } else {
                // One °C spans 1.8 °F, so doubling the interval keeps about as many ticks and
                // leaves round numbers: 5 °C becomes 10 °F.
                a->setTickInterval(a->tickInterval() * 2);
            }
        }
    }
}

}  // namespace

// Returns a chart without a parent, which the caller must own or give to a scene, as paintChart
// does.
QChart* buildChart(const ChartContent& content, const core::NumberLocale& locale) {
    auto* chart = new QChart;
    chart->setLocale(chartLocale(locale));
    // The locale set above affects the axis labels only while this is on.
    chart->setLocalizeNumbers(true);
    chart->setTitle(chartTitle(content));
    // paintChart renders right after building, so an animated chart could be caught before its
    // final state.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setShowToolTips(true);
    QFont legendFont = chart->legend()->font();
    // a little smaller than the text, whether the font is sized in points or in pixels
    if (legendFont.pointSizeF() > 0) {
        legendFont.setPointSizeF(legendFont.pointSizeF() * 0.9);
    } else if (legendFont.pixelSize() > 0) {
        legendFont.setPixelSize(std::max(1, legendFont.pixelSize() * 9 / 10));
    }
    chart->legend()->setFont(legendFont);
    chart->setMargins(QMargins(4, 4, 4, 4));
    switch (content.kind) {
        case ChartKind::Psychrometric: buildPsychrometric(chart, content, locale); break;
        case ChartKind::AirSpeed: buildAirSpeed(chart, content); break;
        case ChartKind::Adaptive: buildAdaptive(chart, content); break;
    }
    // Comes after the builder, since it converts what the chart already holds.
    showInUnits(chart, content.kind, content.input.occupant.units);
    return chart;
}

void paintChart(QPainter& painter, const QRectF& target, const ChartContent& content,
                const core::NumberLocale& locale) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes; the
    // width divides the height below.
    if (!(target.width() > 0 && target.height() > 0)) return;
    QGraphicsScene scene;
    QChart* chart = buildChart(content, locale);
    scene.addItem(chart);  // the scene owns it
    // laid out at screen size, then scaled, so the text keeps its proportion on any device
    const QSizeF laidOut(kPaintedSize.width(), kPaintedSize.width() * target.height() / target.width());
    // No view shows this scene, so nothing else gives the chart a size; it is set by hand before
    // rendering.
    chart->setGeometry(QRectF(QPointF(0, 0), laidOut));
    scene.setSceneRect(QRectF(QPointF(0, 0), laidOut));
    // Saved and restored so that the caller's painter keeps its own state.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, QRectF(QPointF(0, 0), laidOut));
    painter.restore();
}

QByteArray chartPng(const ChartContent& content, const core::NumberLocale& locale, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        paintChart(painter, QRectF(QPointF(0, 0), size), content, locale);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty result tells the caller that encoding failed, as it does for an empty size, whose
    // image is null.
    if (!image.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray chartSvg(const ChartContent& content, const core::NumberLocale& locale, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    // Device, size, view box, title and description must be set before the painter starts, because
    // the generator does not accept them while it is painting.
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(chartTitle(content));
    // The summary sentence goes into the SVG's description, so the picture carries its reading as
    // text.
    svg.setDescription(chartSummary(content, locale));
    {
        // The generator completes the document when the painter ends, so the bytes are returned
        // after this scope and not inside it.
        QPainter painter(&svg);
        // An SVG has no background of its own; without this rectangle the page behind would show
        // through.
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
        paintChart(painter, QRectF(QPointF(0, 0), size), content, locale);
    }
    return bytes;
}

}  // namespace ui
