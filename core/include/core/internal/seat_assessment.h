// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seat's assessment as a map's cell needs it.

#include <array>

#include "core/seat_assessment.h"

namespace core::internal {

// assessSeat without SET, which no map shows: every other number the same.
SeatAssessmentResult assessSeatForMap(const Occupant& occupant, const std::array<float, kDirectionCount>& planeRadiant,
                                      double floorTemperature);
SeatAssessmentResult assessSeatForMap(const Occupant& occupant, const Room& room, const SurfaceKelvins& kelvins);

}  // namespace core::internal
