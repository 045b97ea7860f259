// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seat judged by the occupant's adaptive model: its operative temperature (ASHRAE 55
// Normative Appendix A for ASHRAE 55's model, ISO 7726 for EN 16798-1's) against the limits the
// outdoor temperature gives.

#include <optional>

#include "core/adaptive_ashrae.h"
#include "core/adaptive_en.h"
#include "core/error_code.h"
#include "core/thermal_comfort.h"

namespace core {

struct AdaptiveSeat {
    AdaptiveModel model = AdaptiveModel::Ashrae55;
    double operative = 0;                  // °C
    double outdoor = 0;                    // °C
    std::optional<AshraeAdaptive> ashrae;  // for AdaptiveModel::Ashrae55
    std::optional<EnAdaptive> en;          // for AdaptiveModel::En16798
};

struct AdaptiveSeatResult {
    // Empty without a model, an air temperature or an outdoor temperature, or on an error.
    std::optional<AdaptiveSeat> value;
    std::optional<ErrorCode> errorCode;  // the occupant's (checkOccupant), or a mean radiant not finite
};

// The occupant at a seat of mean radiant temperature `meanRadiant` (°C, of its posture).
AdaptiveSeatResult assessAdaptiveSeat(const Occupant& occupant, double meanRadiant);

}  // namespace core
