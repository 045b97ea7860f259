// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/adaptive_ashrae.h"

#include <cmath>

#include "core/numeric.h"

namespace core {

double ashraeAdaptiveComfort(double prevailingOutdoor) { return 0.31 * prevailingOutdoor + 17.8; }

double ashraeAdaptiveAirSpeedIncrease(double airSpeed, double operative) {
    if (!(roundHalfEven(operative, 2) > 25)) return 0;
    if (airSpeed >= 1.2) return 2.2;
    if (airSpeed >= 0.9) return 1.8;
    if (airSpeed >= 0.6) return 1.2;
    return 0;
}

AshraeAdaptiveResult assessAdaptiveAshrae(double prevailingOutdoor, double operative, double airSpeed,
                                          double metabolicRate, double clothing) {
    AshraeAdaptiveResult result;
    const auto finite = [](double x) { return std::isfinite(x); };
    if (!finite(prevailingOutdoor) || !finite(operative) || !finite(airSpeed) || airSpeed < 0 ||
        !finite(metabolicRate) || !finite(clothing)) {
        result.errorCode = kInvalidArgument;
        return result;
    }
    AshraeAdaptive a;
    a.outdoorInRange =
        prevailingOutdoor >= kAshraeAdaptiveOutdoorLow && prevailingOutdoor <= kAshraeAdaptiveOutdoorHigh;
    a.metabolicInRange = metabolicRate >= kAshraeAdaptiveMetLow && metabolicRate <= kAshraeAdaptiveMetHigh;
    a.clothingInRange = clothing >= kAshraeAdaptiveCloLow && clothing <= kAshraeAdaptiveCloHigh;
    a.comfort = ashraeAdaptiveComfort(prevailingOutdoor);
    a.airSpeedIncrease = ashraeAdaptiveAirSpeedIncrease(airSpeed, operative);
    const auto shown = [](double t) { return roundHalfEven(t, 1); };
    a.low80 = shown(a.comfort - 3.5);
    a.high80 = shown(a.comfort + 3.5 + a.airSpeedIncrease);
    a.low90 = shown(a.comfort - 2.5);
    a.high90 = shown(a.comfort + 2.5 + a.airSpeedIncrease);
    const double to = roundHalfEven(operative, 2);
    a.acceptable80 = a.outdoorInRange && to >= a.low80 && to <= a.high80;
    a.acceptable90 = a.outdoorInRange && to >= a.low90 && to <= a.high90;
    result.value = a;
    return result;
}

}  // namespace core
