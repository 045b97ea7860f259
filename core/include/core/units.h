// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units a study is shown in. Everything is computed in SI; a study in IP shows its
// temperatures in °F, its temperature differences in °F of difference and its air speeds in
// ft/min, and takes its boxes in those units. A limit is judged on the value as shown in the
// study's units against the limit as shown in them, so the words and the numbers always agree.
// Distances, percentages, met and clo have no unit system.

#include <optional>
#include <string>
#include <string_view>

#include "core/numeric.h"

namespace core {

enum class UnitSystem { SI, IP };

enum class Quantity {
    Temperature,            // °C or °F
    TemperatureDifference,  // K or °F of difference
    AirSpeed,               // m/s or ft/min
};

// Exact by definition: 1 ft = 0,3048 m, 1 °F of difference = 5/9 K.
inline constexpr double kFeetPerMetre = 1 / 0.3048;
inline constexpr double kFahrenheitPerKelvin = 1.8;

// An SI value (°C, K, m/s) in the unit system, and back.
double toUnits(Quantity quantity, double si, UnitSystem units);
double toSi(Quantity quantity, double value, UnitSystem units);

// "°C", "K", "m/s"; "°F", "°F", "ft/min". UTF-8.
std::string_view unitSymbol(Quantity quantity, UnitSystem units);

// The decimals a result of the quantity is shown with: two for temperatures and their
// differences in either system and for m/s, one for ft/min (a hundredth of a m/s is about two).
int unitDecimals(Quantity quantity, UnitSystem units);

// The SI value as shown in the unit system: converted, then rounded to its decimals (ties to even).
double shownIn(Quantity quantity, double si, UnitSystem units);

// The shown value strictly below the limit as shown: at the limit fails.
bool belowAsShown(Quantity quantity, double si, double limitSi, UnitSystem units);
// The shown value within [lowSi, highSi] as shown, both ends included.
bool withinAsShown(Quantity quantity, double si, double lowSi, double highSi, UnitSystem units);

// How a box's text is read: in the user's notation (a strict box) or with "." (a lenient box).
enum class BoxReading { Strict, Lenient };

// A box's text typed in `from` as typed in `to`, in the box's own notation without group
// separators. The number keeps its precision: written in steps of a hundredth of the typed last
// digit or finer, as few decimals as that takes ("21" °C is "69,8" °F, "0,15" m/s "29,53"
// ft/min). SI is the reference: an SI text converted to IP and back is the text typed, if typed as
// the program writes numbers (no group separators, no trailing zeros); an IP text converted to SI
// and back is its number within a hundredth of its last digit. nullopt for a text that does not read whole (empty
// text included): the box keeps it as typed.
std::optional<std::string> convertTypedText(std::string_view text, Quantity quantity, UnitSystem from, UnitSystem to,
                                            BoxReading reading, const NumberLocale& locale);

// "SI" or "IP", the study file's spelling, and back.
std::string_view unitSystemKey(UnitSystem units);
std::optional<UnitSystem> unitSystemOf(std::string_view key);

}  // namespace core
