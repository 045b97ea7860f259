// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/adaptive_ashrae.h"

#include <cmath>

#include "core/internal/adaptive_units.h"
#include "core/numeric.h"

namespace core {

// Judges an operative temperature against limits around a comfort temperature that rises linearly
// with the prevailing outdoor mean. assessAdaptiveAshrae rejects unusable inputs, takes the centre
// from here and the widening from ashraeAdaptiveAirSpeedIncrease, then tests both bands. At 20 °C
// outdoors the centre is 0.31 * 20 + 17.8 = 24.0 °C.
double ashraeAdaptiveComfort(double prevailingOutdoor) { return 0.31 * prevailingOutdoor + 17.8; }

double ashraeAdaptiveAirSpeedIncrease(double airSpeed, double operative, UnitSystem units) {
    // Compared as shown, so 25.004 °C, shown as 25.00, earns no increase; the negated test also
    // sends a NaN operative to 0.
    if (!(shownIn(Quantity::Temperature, operative, units) > shownIn(Quantity::Temperature, 25, units))) return 0;
    // Fastest first, each threshold included: 0.9 m/s gives 1.8 K, 0.59 gives 0.
    if (airSpeed >= 1.2) return 2.2;
    if (airSpeed >= 0.9) return 1.8;
    if (airSpeed >= 0.6) return 1.2;
    return 0;
}

AshraeAdaptiveResult assessAdaptiveAshrae(double prevailingOutdoor, double operative, double airSpeed,
                                          double metabolicRate, double clothing, UnitSystem units) {
    AshraeAdaptiveResult result;
    const auto finite = [](double x) { return std::isfinite(x); };
    if (!finite(prevailingOutdoor) || !finite(operative) || !finite(airSpeed) || airSpeed < 0 ||
        !finite(metabolicRate) || !finite(clothing)) {
        result.errorCode = kInvalidArgument;
        return result;
    }
    AshraeAdaptive a;
    a.outdoorInRange = withinAsTyped(prevailingOutdoor, kAshraeAdaptiveOutdoorLow, kAshraeAdaptiveOutdoorHigh, units);
    // Reported only: unlike the outdoor range, neither this nor the clothing flag enters the
    // acceptability below.
    a.metabolicInRange = metabolicRate >= kAshraeAdaptiveMetLow && metabolicRate <= kAshraeAdaptiveMetHigh;
    a.clothingInRange = clothing >= kAshraeAdaptiveCloLow && clothing <= kAshraeAdaptiveCloHigh;
    a.comfort = ashraeAdaptiveComfort(prevailingOutdoor);
    a.airSpeedIncrease = ashraeAdaptiveAirSpeedIncrease(airSpeed, operative, units);
    const auto shown = [units](double t) { return adaptiveLimitAsShown(t, units); };
    a.low80 = shown(a.comfort - 3.5);
    // Moving air raises only the upper limits: centre 24.0 at 0.9 m/s and 26 °C operative gives
    // 20.5 to 29.3.
    a.high80 = shown(a.comfort + 3.5 + a.airSpeedIncrease);
    a.low90 = shown(a.comfort - 2.5);
    a.high90 = shown(a.comfort + 2.5 + a.airSpeedIncrease);
    a.acceptable80 = a.outdoorInRange && withinAdaptiveLimits(operative, a.low80, a.high80, units);
    a.acceptable90 = a.outdoorInRange && withinAdaptiveLimits(operative, a.low90, a.high90, units);
    result.value = a;
    return result;
}

}  // namespace core
