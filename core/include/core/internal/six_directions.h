// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raising steps of the six faces, for the core's own computations at many points.

#include <array>

#include "core/factor_store.h"
#include "core/internal/radiant_temperature.h"
#include "core/room.h"
#include "core/six_directions.h"
#include "core/wall_factors.h"

namespace core {

// A face's factors, computed in its own frame, filed under the room's surfaces with their total.
// Raises CalcError.
DirectionFactors fileFactors(Direction direction, const FaceSums& local);

// The face's factors, bit for bit those of computeWallFactors for front and back. Allocates
// nothing (but the error it raises) and is safe on any thread. Raises CalcError.
DirectionFactors directionFactors(const Room& room, Direction direction);

// t_pr of a face, its surfaces' T^4 added in the order up, facing, the two side surfaces in the
// order of RoomSurface (left wall before right wall, front wall before back wall), down, all in
// its own frame: for front and back the order and the value of planeRadiantTemperature.
// Raises CalcError.
float planeRadiantTemperature(const SurfaceKelvins& kelvins, Direction direction, const DirectionFactors& factors);

// How a face weighs the room's surfaces in its t_pr: their T^4 in the order it adds them, and
// which of its own two sides comes first. Fixed while the temperatures are.
struct RadiantWeighing {
    std::array<double, kFaceSurfaceCount> fourths{};
    bool viewerLeftFirst = true;
};

RadiantWeighing radiantWeighing(const SurfaceKelvins& kelvins, Direction direction);

// The weighted sum of the surfaces' T^4 from the face's factors in its own frame, as fileFactors
// would file them: planeRadiantTemperature's first step.
inline double weightedFourths(const RadiantWeighing& weighing, const FaceSums& local) {
    const bool leftFirst = weighing.viewerLeftFirst;
    return weightedFourths(weighing.fourths,
                           {local.ceiling, local.wall, leftFirst ? local.viewerLeft : local.viewerRight,
                            leftFirst ? local.viewerRight : local.viewerLeft, local.floor});
}

// The same t_pr from the face's factors in its own frame. Raises CalcError.
inline float planeRadiantTemperature(const RadiantWeighing& weighing, const FaceSums& local) {
    return celsiusOf(fourthRootOf(weightedFourths(weighing, local)));
}

// All six t_pr at once, for evaluations at many points: nothing optional, nothing allocated.
// Raises CalcError.
std::array<float, kDirectionCount> planeRadiantTemperatures(const Room& room, const SurfaceKelvins& kelvins);

}  // namespace core
