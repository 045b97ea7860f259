// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adaptive models' limits as shown in a study's units: one decimal of °C or of °F, the
// operative temperature judged on its two decimals in the same units.

#include "core/numeric.h"
#include "core/units.h"

namespace core {

// The limit rounded to one decimal in the units, in °C: in IP the °F shown, which converts back
// to itself.
inline double adaptiveLimitAsShown(double celsius, UnitSystem units) {
    if (units == UnitSystem::SI) return roundHalfEven(celsius, 1);
    const double shown = roundHalfEven(toUnits(Quantity::Temperature, celsius, units), 1);
    return roundHalfEven(toSi(Quantity::Temperature, shown, units), 9);
}

// The operative temperature as shown within limits as shown, both ends included.
inline bool withinAdaptiveLimits(double operative, double low, double high, UnitSystem units) {
    const double shown = shownIn(Quantity::Temperature, operative, units);
    const auto limit = [units](double t) { return roundHalfEven(toUnits(Quantity::Temperature, t, units), 1); };
    return shown >= limit(low) && shown <= limit(high);
}

// A typed outdoor temperature within a model's range, compared in the units it was typed in: 50 °F
// is 10 °C to the last bit.
inline bool withinAsTyped(double celsius, double low, double high, UnitSystem units) {
    if (units == UnitSystem::SI) return celsius >= low && celsius <= high;
    const auto typed = [units](double t) { return roundHalfEven(toUnits(Quantity::Temperature, t, units), 6); };
    return typed(celsius) >= typed(low) && typed(celsius) <= typed(high);
}

}  // namespace core
