// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The element's six faces: front and back as computeWallFactors computes them, the two facing
// the side walls and the two facing the ceiling and the floor. Every face is the front face's
// computation on the room's distances permuted into its own frame; its five factors are then
// paired with the room surfaces it sees.

#include <array>
#include <optional>

#include "core/factor_store.h"
#include "core/room.h"
#include "core/wall_factors.h"

namespace core {

// Named after the surface each face looks at: Left faces the left wall, Up the ceiling.
enum class Direction { Front = 0, Back = 1, Left = 2, Right = 3, Up = 4, Down = 5 };
inline constexpr int kDirectionCount = 6;
inline constexpr std::array<Direction, kDirectionCount> kDirections{Direction::Front, Direction::Back, Direction::Left,
                                                                    Direction::Right, Direction::Up,   Direction::Down};

Direction opposite(Direction direction);

// The room surface at each place of a face's own frame.
struct Frame {
    RoomSurface up, viewerLeft, viewerRight, down, facing;
};

// front:  up ceiling,    left left wall,  right right wall, down floor,      facing front wall
// back:   up ceiling,    left right wall, right left wall,  down floor,      facing back wall
// left:   up ceiling,    left back wall,  right front wall, down floor,      facing left wall
// right:  up ceiling,    left front wall, right back wall,  down floor,      facing right wall
// up:     up front wall, left left wall,  right right wall, down back wall,  facing ceiling
// down:   up back wall,  left left wall,  right right wall, down front wall, facing floor
Frame frameOf(Direction direction);

// The five distances in a face's own frame, d1..d5 as computeWallFactors takes them: for the
// front and back faces the geometries the study filed for them.
WallGeometry localGeometry(const Room& room, Direction direction);

struct DirectionFactors {
    FaceSums local;                                    // in the face's own frame
    std::array<float, kRoomSurfaceCount> bySurface{};  // by RoomSurface; 0 for the surface behind
    float total = 0;
};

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

// The factors and t_pr of all six faces, each face in the order of kDirections, up to the first
// failure.
struct SixDirections {
    std::array<std::optional<DirectionFactors>, kDirectionCount> factors;  // by Direction
    std::array<std::optional<float>, kDirectionCount> planeRadiant;        // by Direction, °C
    std::optional<int> errorCode;  // the first CalcError; the faces not reached stay empty
};

SixDirections computeSixDirections(const Room& room, const SurfaceKelvins& kelvins);

// All six t_pr at once, for evaluations at many points: nothing optional, nothing allocated.
// Raises CalcError.
std::array<float, kDirectionCount> planeRadiantTemperatures(const Room& room, const SurfaceKelvins& kelvins);

}  // namespace core
