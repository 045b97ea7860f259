// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/adaptive_en.h"

#include <cmath>

#include "core/internal/adaptive_units.h"
#include "core/numeric.h"

namespace core {

// Places an operative temperature in the tightest of three nested bands around a comfort
// temperature linear in the running mean outdoors. enRunningMean can supply that mean from seven
// daily ones; assessAdaptiveEn does the judging and leaves the value empty on non-finite input.
double enAdaptiveComfort(double runningMeanOutdoor) { return 0.33 * runningMeanOutdoor + 18.8; }

double enRunningMean(const double (&dailyMeans)[7]) {
    constexpr double kWeights[7] = {1, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2};
    double sum = 0;
    for (int day = 0; day < 7; ++day) sum += kWeights[day] * dailyMeans[day];
    // 3.8 is the sum of the weights, so seven equal days return their own mean; index 0 weighs
    // most.
    return sum / 3.8;
}

EnAdaptiveResult assessAdaptiveEn(double runningMeanOutdoor, double operative, UnitSystem units) {
    EnAdaptiveResult result;
    if (!std::isfinite(runningMeanOutdoor) || !std::isfinite(operative)) {
        result.errorCode = kInvalidArgument;
        return result;
    }
    constexpr double kAbove[3] = {2, 3, 4}, kBelow[3] = {3, 4, 5};
    EnAdaptive a;
    a.outdoorInRange = withinAsTyped(runningMeanOutdoor, kEnAdaptiveOutdoorLow, kEnAdaptiveOutdoorHigh, units);
    a.lowerLimitsInRange =
        withinAsTyped(runningMeanOutdoor, kEnAdaptiveLowerLimitsFrom, kEnAdaptiveOutdoorHigh, units) &&
        a.outdoorInRange;
    a.comfort = enAdaptiveComfort(runningMeanOutdoor);
    // Widest band first, so the last match is the tightest. With 20 °C outdoors the centre is
    // 25.4: 28 °C fits index 2 and index 1 (21.4 to 28.4) but not index 0 (up to 27.4), leaving 1.
    for (int c = 2; c >= 0; --c) {
        a.upper[c] = adaptiveLimitAsShown(a.comfort + kAbove[c], units);
        a.lower[c] = adaptiveLimitAsShown(a.comfort - kBelow[c], units);
        if (a.outdoorInRange && withinAdaptiveLimits(operative, a.lower[c], a.upper[c], units)) {
            a.category = static_cast<EnCategory>(c);
        }
    }
    result.value = a;
    return result;
}

}  // namespace core
