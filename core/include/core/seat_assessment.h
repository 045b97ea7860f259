// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole assessment of the seat at the element's point: whole-body PMV and PPD from the mean
// radiant temperature of the posture, every local discomfort, and the verdict: under ISO 7730:2005
// one category, the worst of them (Annex A); under ASHRAE 55-2020 whether the PMV and every local
// item of 5.3.4 meet their limits.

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
enum class DecidingItem { WholeBody, FrontBack, LeftRight, Vertical, Floor, VerticalAir, Draught, AnkleDraft };

struct SeatAssessment {
    std::array<float, kDirectionCount> planeRadiant{};  // by Direction, °C
    double meanRadiant = 0;                             // of the occupant's posture, °C
    std::optional<WholeBody> wholeBody;                 // empty without the air temperature
    // By LocalItem; empty: the vertical air difference when not given, draught without the air
    // temperature, the ankle draft but under ASHRAE 55 with the ankle air speed, the air
    // temperature and a thermal sensation.
    std::array<std::optional<LocalResult>, kLocalItemCount> local;
    // The worst of the whole body and every local item, and the first item in that order that has
    // it; empty while the whole body's PMV is not there (no air temperature, or its gap).
    std::optional<ComfortCategory> category;
    std::optional<DecidingItem> decidedBy;
    // ASHRAE 55: the PMV within -0,5..+0,5 and, where 5.3.4 applies, every local item it judges
    // within its limit; the first item that is not. Empty under ISO 7730 or without the PMV.
    std::optional<bool> ashraeCompliant;
    std::optional<DecidingItem> ashraeFailedBy;
    bool ashraeLocalApplies = true;  // 5.3.4's range of clothing and activity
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
