// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/adaptive_en.h"

#include <cmath>

#include "core/numeric.h"

namespace core {

double enAdaptiveComfort(double runningMeanOutdoor) { return 0.33 * runningMeanOutdoor + 18.8; }

double enRunningMean(const double (&dailyMeans)[7]) {
    constexpr double kWeights[7] = {1, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2};
    double sum = 0;
    for (int day = 0; day < 7; ++day) sum += kWeights[day] * dailyMeans[day];
    return sum / 3.8;
}

EnAdaptiveResult assessAdaptiveEn(double runningMeanOutdoor, double operative) {
    EnAdaptiveResult result;
    if (!std::isfinite(runningMeanOutdoor) || !std::isfinite(operative)) {
        result.errorCode = kInvalidArgument;
        return result;
    }
    constexpr double kAbove[3] = {2, 3, 4}, kBelow[3] = {3, 4, 5};
    EnAdaptive a;
    a.outdoorInRange = runningMeanOutdoor >= kEnAdaptiveOutdoorLow && runningMeanOutdoor <= kEnAdaptiveOutdoorHigh;
    a.lowerLimitsInRange = runningMeanOutdoor >= kEnAdaptiveLowerLimitsFrom && a.outdoorInRange;
    a.comfort = enAdaptiveComfort(runningMeanOutdoor);
    const double to = roundHalfEven(operative, 2);
    for (int c = 2; c >= 0; --c) {
        a.upper[c] = roundHalfEven(a.comfort + kAbove[c], 1);
        a.lower[c] = roundHalfEven(a.comfort - kBelow[c], 1);
        if (a.outdoorInRange && to >= a.lower[c] && to <= a.upper[c]) a.category = static_cast<EnCategory>(c);
    }
    result.value = a;
    return result;
}

}  // namespace core
