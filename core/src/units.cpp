// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/study_run.h"

namespace core {
namespace {

constexpr double kFahrenheitZero = 32;  // °F at 0 °C
constexpr double kSecondsPerMinute = 60;
constexpr int kMostTextDecimals = 12;

// x with `places` decimals in point notation, trailing zeros dropped, never "-0".
std::string fixedText(double x, int places) {
    std::array<char, 400> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, places);
    if (written.ec != std::errc()) return formatNumber(x, {.decimalSeparator = ".", .groupSeparator = ""});
    std::string out(buffer.data(), written.ptr);
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

// How much larger a step of the quantity reads in `to` than in `from`.
double stepRatio(Quantity quantity, UnitSystem from, UnitSystem to) {
    return (toUnits(quantity, 1, to) - toUnits(quantity, 0, to)) /
           (toUnits(quantity, 1, from) - toUnits(quantity, 0, from));
}

// A value of `decimals` decimals in `from` written in `to` with steps a hundredth of its last
// digit's or finer, the fewest that give, taken back and rounded to `decimals`, the value again:
// the number stays what was typed, to two hundredths of its last digit.
std::string converted(Quantity quantity, double value, int decimals, UnitSystem from, UnitSystem to) {
    const double exact = toUnits(quantity, toSi(quantity, value, from), to);
    const double finest = stepRatio(quantity, from, to) * std::pow(10.0, -decimals) / 100;
    const double typed = roundHalfEven(value, decimals);
    for (int places = 0; places <= kMostTextDecimals; ++places) {
        if (std::pow(10.0, -places) > finest * (1 + 1e-9)) continue;
        const double candidate = roundHalfEven(exact, places);
        if (roundHalfEven(toUnits(quantity, toSi(quantity, candidate, to), from), decimals) == typed) {
            return fixedText(candidate, places);
        }
    }
    return fixedText(exact, kMostTextDecimals);
}

// The decimals of the shortest text that reads as the value.
int decimalsOf(double value) {
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    const std::string_view text(buffer.data(), written.ptr);
    const size_t at = text.find('.');
    return at == std::string_view::npos ? 0 : std::min(static_cast<int>(text.size() - at - 1), kMostTextDecimals);
}

// SI is the reference: an SI text goes to the other system as `converted` writes it.
std::string fromSi(Quantity quantity, double value, UnitSystem to) {
    return converted(quantity, value, decimalsOf(value), UnitSystem::SI, to);
}

// The shortest SI text that fromSi writes as the value typed, so SI to the other system and back
// gives the number typed; else the shortest it writes within a hundredth of the typed text's last
// digit; else the value as `converted` writes it.
std::string toSiFrom(Quantity quantity, double value, UnitSystem from) {
    const int decimals = decimalsOf(value);
    const std::string typed = fixedText(value, decimals);
    const double exact = toSi(quantity, value, from);
    const double hundredth = std::pow(10.0, -decimals) / 100 * (1 + 1e-9);
    for (bool same : {true, false}) {
        // leaving fromSi the decimals it needs for a hundredth of a step of ft/min
        for (int places = 0; places <= kMostTextDecimals - 5; ++places) {
            const double candidate = roundHalfEven(exact, places);
            const std::string back = fromSi(quantity, candidate, from);
            double read = 0;
            std::from_chars(back.data(), back.data() + back.size(), read);
            if (same ? back == typed : std::fabs(read - value) <= hundredth) {
                return fixedText(candidate, places);
            }
        }
    }
    return converted(quantity, value, decimals, from, UnitSystem::SI);
}
}  // namespace

double toUnits(Quantity quantity, double si, UnitSystem units) {
    if (units == UnitSystem::SI) return si;
    switch (quantity) {
        case Quantity::Temperature: return si * kFahrenheitPerKelvin + kFahrenheitZero;
        case Quantity::TemperatureDifference: return si * kFahrenheitPerKelvin;
        case Quantity::AirSpeed: return si * kFeetPerMetre * kSecondsPerMinute;
    }
    return si;
}

double toSi(Quantity quantity, double value, UnitSystem units) {
    if (units == UnitSystem::SI) return value;
    switch (quantity) {
        case Quantity::Temperature: return (value - kFahrenheitZero) / kFahrenheitPerKelvin;
        case Quantity::TemperatureDifference: return value / kFahrenheitPerKelvin;
        case Quantity::AirSpeed: return value * 0.3048 / kSecondsPerMinute;
    }
    return value;
}

std::string_view unitSymbol(Quantity quantity, UnitSystem units) {
    const bool si = units == UnitSystem::SI;
    switch (quantity) {
        case Quantity::Temperature: return si ? "\u00B0C" : "\u00B0F";
        case Quantity::TemperatureDifference: return si ? "K" : "\u00B0F";
        case Quantity::AirSpeed: return si ? "m/s" : "ft/min";
    }
    return {};
}

int unitDecimals(Quantity quantity, UnitSystem units) {
    return quantity == Quantity::AirSpeed && units == UnitSystem::IP ? 1 : kTemperatureDecimals;
}

double shownIn(Quantity quantity, double si, UnitSystem units) {
    return roundHalfEven(toUnits(quantity, si, units), unitDecimals(quantity, units));
}

bool belowAsShown(Quantity quantity, double si, double limitSi, UnitSystem units) {
    return shownIn(quantity, si, units) < shownIn(quantity, limitSi, units);
}

bool withinAsShown(Quantity quantity, double si, double lowSi, double highSi, UnitSystem units) {
    const double shown = shownIn(quantity, si, units);
    return shown >= shownIn(quantity, lowSi, units) && shown <= shownIn(quantity, highSi, units);
}

std::optional<std::string> convertTypedText(std::string_view text, Quantity quantity, UnitSystem from, UnitSystem to,
                                            BoxReading reading, const NumberLocale& locale) {
    const NumberLocale point{.decimalSeparator = ".", .groupSeparator = ""};
    // the typed value in full precision, or nothing when the text does not read whole
    std::optional<double> typed;
    if (reading == BoxReading::Strict) {
        if (!parseStrict(text, locale).errorCode) {
            if (const auto spelt = convertNotation(text, locale, point)) typed = readLenient(*spelt).value;
        }
    } else if (const LenientReading value = readLenient(text);
               value.whole && text.find_first_not_of(" \t\n\r") != std::string_view::npos) {
        typed = value.value;
    } else if (!value.whole && text.substr(0, value.unreadFrom).find_first_of("0123456789") != std::string_view::npos) {
        // the number the box reads converted, and what it does not read kept after it
        const std::optional<std::string> head =
            convertTypedText(text.substr(0, value.unreadFrom), quantity, from, to, reading, locale);
        if (!head) return std::nullopt;
        std::string whole = *head + std::string(text.substr(value.unreadFrom));
        if (readLenient(whole).value != readLenient(*head).value) return std::nullopt;
        return whole;
    }
    if (!typed || !std::isfinite(static_cast<float>(*typed))) return std::nullopt;
    if (from == to) return std::string(text);
    const std::string separator = reading == BoxReading::Strict ? locale.decimalSeparator : ".";
    std::string converted = from == UnitSystem::SI ? fromSi(quantity, *typed, to) : toSiFrom(quantity, *typed, from);
    if (const size_t at = converted.find('.'); at != std::string::npos) converted.replace(at, 1, separator);
    return converted;
}

std::string_view unitSystemKey(UnitSystem units) { return units == UnitSystem::IP ? "IP" : "SI"; }

std::optional<UnitSystem> unitSystemOf(std::string_view key) {
    if (key == "SI") return UnitSystem::SI;
    if (key == "IP") return UnitSystem::IP;
    return std::nullopt;
}

}  // namespace core
