// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/occupant.h"

#include "study/occupant_units.h"

#include <charconv>
#include <iterator>
#include <string>

#include "language/language.h"

namespace study {
namespace {

// Turns the texts typed in the occupant's boxes into numbers, or into a message saying why a box
// cannot be read. A table gives each box its name and default, and the presence of a default also
// decides whether the box must be filled. One reader handles a single box: blank check, strict
// parse, then a domain check in SI. The list of bad boxes and the building of the occupant both go
// through that reader, so they agree on what is acceptable.
struct BoxRule {
    OccupantBox box;
    const char* name;               // in the interface's language once translated
    std::optional<double> initial;  // the default; none for a box that may be empty
};

// clang-format off
constexpr BoxRule kBoxRules[] = {
    {OccupantBox::AirTemperature,     QT_TRANSLATE_NOOP("Occupant", "Temperatura do ar (°C)"),                      std::nullopt},
    {OccupantBox::Humidity,           QT_TRANSLATE_NOOP("Occupant", "Umidade relativa (%)"),                        50},
    {OccupantBox::AirSpeed,           QT_TRANSLATE_NOOP("Occupant", "Velocidade do ar (m/s)"),                      0.1},
    {OccupantBox::MetabolicRate,      QT_TRANSLATE_NOOP("Occupant", "Taxa metabólica (met)"),                       1.2},
    {OccupantBox::Clothing,           QT_TRANSLATE_NOOP("Occupant", "Isolamento da roupa (clo)"),                   0.5},
    {OccupantBox::Turbulence,         QT_TRANSLATE_NOOP("Occupant", "Intensidade de turbulência (%)"),              40},
    {OccupantBox::VerticalDifference, QT_TRANSLATE_NOOP("Occupant", "Diferença vertical da temperatura do ar (K)"), std::nullopt},
    {OccupantBox::AnkleAirSpeed,      QT_TRANSLATE_NOOP("Occupant", "Velocidade do ar nos tornozelos (m/s)"),       std::nullopt},
    {OccupantBox::OutdoorTemperature, QT_TRANSLATE_NOOP("Occupant", "Temperatura média externa predominante (°C)"), std::nullopt},
};
// clang-format on
static_assert(std::size(kBoxRules) == kOccupantBoxCount);

// Indexes the table by the enum's value, so the rows must stand in the enum's order. The assertion
// above checks the number of rows, not their order, and a swapped pair would give boxes each
// other's names and defaults.
const BoxRule& ruleOf(OccupantBox box) { return kBoxRules[static_cast<std::size_t>(box)]; }

QString numberText(double value, const core::NumberLocale& locale) {
    return QString::fromStdString(core::formatNumber(value, locale));
}

// The float the strict reader gives, as the decimal the user typed: 0,1 is 0.1, not 0.10000000149.
double decimalOf(float value) {
    // Without a format, to_chars writes the shortest text that reads back as the same float, and
    // that text is then read as a double. The float nearest 1.2 would widen to about 1.20000005;
    // here it becomes "1.2" and then the double 1.2.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double decimal = value;
    std::from_chars(buffer.data(), written.ptr, decimal);
    return decimal;
}

// Why a number read is no value of its box.
std::optional<QString> outOfDomain(OccupantBox box, double value) {
    switch (box) {
        case OccupantBox::AirTemperature:
        case OccupantBox::OutdoorTemperature:
            // The conditions are written negated so that a NaN would be refused as well. Absolute
            // zero itself is refused, while 0 and 100 % are accepted below.
            if (!(value > -273.15)) return language::translated("Occupant", "abaixo do zero absoluto");
            break;
        case OccupantBox::Humidity:
        case OccupantBox::Turbulence:
            if (!(value >= 0 && value <= 100)) return language::translated("Occupant", "deve estar entre 0 e 100 %");
            break;
        case OccupantBox::AirSpeed:
        case OccupantBox::AnkleAirSpeed:
            if (!(value >= 0)) return language::translated("Occupant", "a velocidade não pode ser negativa");
            break;
        case OccupantBox::MetabolicRate:
            if (!(value > 0)) return language::translated("Occupant", "deve ser maior que 0");
            break;
        case OccupantBox::Clothing:
            if (!(value >= 0)) return language::translated("Occupant", "o isolamento não pode ser negativo");
            break;
        // A difference may have either sign, so no number is refused here.
        case OccupantBox::VerticalDifference: break;
    }
    return std::nullopt;
}

}  // namespace

OccupantTexts defaultOccupantTexts(const core::NumberLocale& locale) {
    OccupantTexts texts;
    for (const BoxRule& rule : kBoxRules) {
        // Defaults are written as the table holds them, with air speed in m/s; boxes without a
        // default keep the text that OccupantTexts starts with.
        if (rule.initial) texts.text(rule.box) = numberText(*rule.initial, locale);
    }
    return texts;
}

QString occupantBoxName(OccupantBox box) { return language::translated("Occupant", ruleOf(box).name); }

// The same box holds a different outdoor mean under each adaptive model, so its name depends on
// the model chosen in the texts.
QString outdoorBoxName(const OccupantTexts& texts) {
    return texts.adaptive == core::AdaptiveModel::En16798
               ? language::translated("Occupant", "Temperatura externa média móvel (°C)")
               : occupantBoxName(OccupantBox::OutdoorTemperature);
}

QString occupantBoxName(OccupantBox box, const OccupantTexts& texts) {
    return box == OccupantBox::OutdoorTemperature ? outdoorBoxName(texts) : occupantBoxName(box);
}

bool mayBeEmpty(OccupantBox box) { return !ruleOf(box).initial; }

BoxReading readOccupantBox(OccupantBox box, const QString& text, const core::NumberLocale& locale,
                           core::UnitSystem units) {
    const BoxRule& rule = ruleOf(box);
    if (text.trimmed().isEmpty()) {
        // Blank is a valid answer here: the reading has neither a value nor a problem, and callers
        // must tell it apart from a number.
        if (!rule.initial) return {};
        return {.value = std::nullopt,
                .problem = language::translated("Occupant", "vazia; digite um número, por exemplo %1")
                               .arg(numberText(*rule.initial, locale))};
    }
    const core::Result<float> read = core::parseStrict(text.toStdString(), locale);
    if (read.errorCode) {
        if (*read.errorCode == core::kOverflow)
            return {.value = std::nullopt, .problem = language::translated("Occupant", "número grande demais")};
        // The example shown is the box's default, or 22.5 for a box without one, written in the
        // user's notation so that it can be typed as it appears.
        return {
            .value = std::nullopt,
            .problem = language::translated("Occupant", "não é um número na notação deste computador (por exemplo %1)")
                           .arg(numberText(rule.initial.value_or(22.5), locale))};
    }
    const double value = decimalOf(read.value);
    const std::optional<core::Quantity> quantity = quantityOf(box);
    // The limits are in SI, so the number is converted for the check alone: 300 ft/min is checked
    // as 1.524 m/s. Boxes with no convertible quantity, such as those in percent, are checked as
    // typed.
    const double si = quantity ? core::toSi(*quantity, value, units) : value;
    if (auto problem = outOfDomain(box, si)) return {.value = std::nullopt, .problem = std::move(problem)};
    // The value goes back in the units typed, not in SI, so a caller that needs SI must convert
    // it, as occupantOf does.
    return {.value = value, .problem = std::nullopt};
}

std::vector<OccupantBox> badOccupantBoxes(const OccupantTexts& texts, const core::NumberLocale& locale,
                                          core::UnitSystem units) {
    std::vector<OccupantBox> bad;
    for (const OccupantBox box : kOccupantBoxes) {
        if (readOccupantBox(box, texts.text(box), locale, units).problem) bad.push_back(box);
    }
    return bad;
}

std::optional<core::Occupant> occupantOf(const OccupantTexts& texts, const core::NumberLocale& locale,
                                         core::UnitSystem units) {
    std::array<std::optional<double>, kOccupantBoxCount> values;
    for (const OccupantBox box : kOccupantBoxes) {
        const BoxReading reading = readOccupantBox(box, texts.text(box), locale, units);
        // One bad box is enough to give no occupant at all; badOccupantBoxes names the boxes at
        // fault.
        if (reading.problem) return std::nullopt;
        const std::optional<core::Quantity> quantity = quantityOf(box);
        // An empty optional box stays empty here, and a number without a convertible quantity
        // passes unchanged.
        values[static_cast<std::size_t>(box)] =
            reading.value && quantity ? core::toSi(*quantity, *reading.value, units) : reading.value;
    }
    const auto at = [&values](OccupantBox box) { return values[static_cast<std::size_t>(box)]; };
    core::Occupant occupant;
    occupant.airTemperature = at(OccupantBox::AirTemperature);
    // These five are dereferenced without a test because their table rows have defaults: a blank
    // text is then a problem and has already returned above. Removing one of those defaults would
    // make a blank box reach this point with no value. The other four may be blank and are copied
    // as optionals.
    occupant.relativeHumidity = *at(OccupantBox::Humidity);
    occupant.airSpeed = *at(OccupantBox::AirSpeed);
    occupant.metabolicRate = *at(OccupantBox::MetabolicRate);
    occupant.clothing = *at(OccupantBox::Clothing);
    occupant.turbulenceIntensity = *at(OccupantBox::Turbulence);
    occupant.verticalDifference = at(OccupantBox::VerticalDifference);
    occupant.ankleAirSpeed = at(OccupantBox::AnkleAirSpeed);
    occupant.outdoorTemperature = at(OccupantBox::OutdoorTemperature);
    occupant.posture = texts.posture;
    occupant.method = texts.method;
    occupant.adaptive = texts.adaptive;
    // Records the system the user typed in; the temperatures and speeds stored above are already
    // in SI.
    occupant.units = units;
    return occupant;
}

}  // namespace study
