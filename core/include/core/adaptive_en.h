// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adaptive model of EN 16798-1:2019 Annex B.2.2 for buildings without mechanical cooling:
// the acceptable operative temperatures of categories I to III follow the running mean outdoor
// temperature. As for ASHRAE 55's model, the building's conditions (no mechanical cooling,
// windows the occupants open) are the user's to assert. Limits are judged as shown, to one
// decimal, against the operative temperature to two.

#include <optional>

#include "core/error_code.h"
#include "core/units.h"

namespace core {

// Annex B.2.2: the upper limits hold for a running mean of 10 to 30 °C, the lower ones for 15 to
// 30 °C. Outside 10-30 °C the model gives nothing.
inline constexpr double kEnAdaptiveOutdoorLow = 10, kEnAdaptiveOutdoorHigh = 30;
inline constexpr double kEnAdaptiveLowerLimitsFrom = 15;

// θ_c = 0,33 θ_rm + 18,8 °C.
double enAdaptiveComfort(double runningMeanOutdoor);

// θ_rm = (θ_ed-1 + 0,8 θ_ed-2 + 0,6 θ_ed-3 + 0,5 θ_ed-4 + 0,4 θ_ed-5 + 0,3 θ_ed-6 + 0,2 θ_ed-7) / 3,8,
// the standard's approximation from the daily mean outdoor temperatures of the last seven days,
// yesterday first.
double enRunningMean(const double (&dailyMeans)[7]);

enum class EnCategory { I = 0, II = 1, III = 2, None = 3 };

struct EnAdaptive {
    double comfort = 0;  // °C, as computed (shown to one decimal)
    // By category I, II, III: upper θ_c + 2, + 3, + 4 and lower θ_c - 3, - 4, - 5 °C, each
    // rounded to one decimal, as shown.
    double upper[3]{}, lower[3]{};
    EnCategory category = EnCategory::None;  // the best whose limits hold the operative temperature
    bool outdoorInRange = false;             // 10-30 °C; outside, the category is None
    bool lowerLimitsInRange = false;         // 15-30 °C; below, the lower limits are the formula's
};

struct EnAdaptiveResult {
    std::optional<EnAdaptive> value;
    std::optional<ErrorCode> errorCode;  // kInvalidArgument for an input not finite
};

// The seat at operative temperature `operative` °C.
// Judged on the operative temperature as shown in `units` against the limits as shown in them.
EnAdaptiveResult assessAdaptiveEn(double runningMeanOutdoor, double operative, UnitSystem units = UnitSystem::SI);

}  // namespace core
