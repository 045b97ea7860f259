// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole assessment of the seat at the element's point: whole-body PMV and PPD from the mean
// radiant temperature of the posture, every local discomfort, and one category, the worst of
// them, after ISO 7730:2005 Table A.1.

#include <array>
#include <optional>

#include "core/error_code.h"
#include "core/factor_store.h"
#include "core/local_discomfort.h"
#include "core/room.h"
#include "core/six_directions.h"
#include "core/thermal_comfort.h"

namespace core {

// What decides the seat's category: the whole body or one local item.
enum class DecidingItem { WholeBody, FrontBack, LeftRight, Vertical, Floor, VerticalAir, Draught };

struct SeatAssessment {
    std::array<float, kDirectionCount> planeRadiant{};  // by Direction, °C
    double meanRadiant = 0;                             // of the occupant's posture, °C
    std::optional<WholeBody> wholeBody;                 // empty without the air temperature
    // By LocalItem; empty: the vertical air difference when not given, draught without the air
    // temperature.
    std::array<std::optional<LocalResult>, kLocalItemCount> local;
    // The worst of the whole body and every local item, and the first item in that order that has
    // it; empty while the whole body is not assessed.
    std::optional<ComfortCategory> category;
    std::optional<DecidingItem> decidedBy;
};

struct SeatAssessmentResult {
    std::optional<SeatAssessment> value;
    std::optional<ErrorCode> errorCode;
};

// From the six plane radiant temperatures and the floor's surface temperature (°C).
SeatAssessmentResult assessSeat(const Occupant& occupant, const std::array<float, kDirectionCount>& planeRadiant,
                                double floorTemperature);

// At the element's point of `room`, the six directions as computeSixDirections gives them.
SeatAssessmentResult assessSeat(const Occupant& occupant, const Room& room, const SurfaceKelvins& kelvins);

}  // namespace core
