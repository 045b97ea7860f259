// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The element's six faces: front and back as computeWallFactors computes them, the two facing
// the side walls and the two facing the ceiling and the floor. Every face is the front face's
// computation on the room's distances permuted into its own frame; its five factors are then
// paired with the room surfaces it sees.

#include <array>
#include <optional>

#include "core/error_code.h"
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

// The factors and t_pr of all six faces, each face in the order of kDirections, up to the first
// failure.
struct SixDirections {
    std::array<std::optional<DirectionFactors>, kDirectionCount> factors;  // by Direction
    std::array<std::optional<float>, kDirectionCount> planeRadiant;        // by Direction, °C
    std::optional<ErrorCode> errorCode;  // the first failure; the faces not reached stay empty
};

SixDirections computeSixDirections(const Room& room, const SurfaceKelvins& kelvins);

}  // namespace core
