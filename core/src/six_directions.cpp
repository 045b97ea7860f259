// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/six_directions.h"

#include <algorithm>

#include "core/internal/calc_error.h"
#include "core/internal/radiant_temperature.h"
#include "core/internal/six_directions.h"
#include "core/internal/wall_factors.h"

namespace core {
namespace {

using enum RoomSurface;

// clang-format off
constexpr std::array<Frame, kDirectionCount> kFrames{{
    //  up         viewer's left  viewer's right  down       facing
    {Ceiling,   LeftWall,  RightWall, Floor,     FrontWall},  // front
    {Ceiling,   RightWall, LeftWall,  Floor,     BackWall},   // back
    {Ceiling,   BackWall,  FrontWall, Floor,     LeftWall},   // left
    {Ceiling,   FrontWall, BackWall,  Floor,     RightWall},  // right
    {FrontWall, LeftWall,  RightWall, BackWall,  Ceiling},    // up
    {BackWall,  LeftWall,  RightWall, FrontWall, Floor},      // down
}};
// clang-format on

constexpr size_t indexOf(Direction direction) { return static_cast<size_t>(direction); }
constexpr size_t indexOf(RoomSurface surface) { return static_cast<size_t>(surface); }

// The side surfaces in the order of RoomSurface: for front and back, the left wall first, as the
// store files them.
struct Sides {
    RoomSurface first, second;
};

// The enum order, not the viewer's, decides which side comes first. Front lists LeftWall then
// RightWall and back lists them the other way round, yet both give {LeftWall, RightWall}.
Sides sidesOf(const Frame& frame) {
    return {std::min(frame.viewerLeft, frame.viewerRight), std::max(frame.viewerLeft, frame.viewerRight)};
}

}  // namespace

// The switch has no default, so the final return is reached only by a value outside the named
// directions, which comes back unchanged.
Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::Front: return Direction::Back;
        case Direction::Back: return Direction::Front;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
    }
    return direction;
}

// The rows of kFrames must stay in the order of Direction, since the enumerator itself is the row
// index.
Frame frameOf(Direction direction) { return kFrames[indexOf(direction)]; }

// Recasts the room as if the viewer always faced a front wall, so one set of wall formulas serves
// six directions. Looking up, d1 is the distance to the front wall and d5 the distance to the
// ceiling. The surface behind the viewer has no place in the result.
WallGeometry localGeometry(const Room& room, Direction direction) {
    const Frame& frame = kFrames[indexOf(direction)];
    return {.d1 = distanceTo(room, frame.up),
            .d2 = distanceTo(room, frame.viewerLeft),
            .d3 = distanceTo(room, frame.viewerRight),
            .d4 = distanceTo(room, frame.down),
            .d5 = distanceTo(room, frame.facing)};
}

// The way back from localGeometry: factors named from the viewer's frame are filed under the real
// room surfaces. Looking up, local.ceiling belongs to the front wall and local.wall to the
// ceiling. The entry of the surface behind the viewer is not written and keeps its default.
DirectionFactors fileFactors(Direction direction, const FaceSums& local) {
    const Frame& frame = kFrames[indexOf(direction)];
    DirectionFactors result;
    result.local = local;
    result.bySurface[indexOf(frame.up)] = local.ceiling;
    result.bySurface[indexOf(frame.viewerLeft)] = local.viewerLeft;
    result.bySurface[indexOf(frame.viewerRight)] = local.viewerRight;
    result.bySurface[indexOf(frame.down)] = local.floor;
    result.bySurface[indexOf(frame.facing)] = local.wall;
    const Sides sides = sidesOf(frame);
    // The sides are added in RoomSurface order, not viewer order, because a floating-point sum can
    // depend on the order of its terms. For front and back this is the order evaluate uses in
    // wall_factors.cpp.
    result.total = totalOf(local.ceiling, local.wall, local.floor, result.bySurface[indexOf(sides.first)],
                           result.bySurface[indexOf(sides.second)]);
    return result;
}

// A CalcError from the formulas passes straight through, so the caller decides whether to trap it.
DirectionFactors directionFactors(const Room& room, Direction direction) {
    return fileFactors(direction, faceFactors(localGeometry(room, direction)));
}

float planeRadiantTemperature(const SurfaceKelvins& kelvins, Direction direction, const DirectionFactors& factors) {
    const Frame& frame = kFrames[indexOf(direction)];
    const Sides sides = sidesOf(frame);
    // Temperature and factor are looked up by the same surface, so a pair cannot mix two surfaces
    // whatever the direction.
    const auto term = [&](RoomSurface surface) {
        return RadiantTerm{kelvinOf(kelvins, surface), factors.bySurface[indexOf(surface)]};
    };
    return planeRadiantTemperature(
        {{term(frame.up), term(frame.facing), term(sides.first), term(sides.second), term(frame.down)}});
}

// The fourth powers stand in the order of the terms in planeRadiantTemperature: up, facing, first
// side, second side, down. viewerLeftFirst tells a caller holding viewer-ordered factors which
// side comes first: true for front, false for back, where the viewer's left is the right wall.
RadiantWeighing radiantWeighing(const SurfaceKelvins& kelvins, Direction direction) {
    const Frame& frame = kFrames[indexOf(direction)];
    const Sides sides = sidesOf(frame);
    return {.fourths = {fourthPower(kelvinOf(kelvins, frame.up)), fourthPower(kelvinOf(kelvins, frame.facing)),
                        fourthPower(kelvinOf(kelvins, sides.first)), fourthPower(kelvinOf(kelvins, sides.second)),
                        fourthPower(kelvinOf(kelvins, frame.down))},
            .viewerLeftFirst = sides.first == frame.viewerLeft};
}

// Directions are worked in the order of kDirections and the first failure ends the loop. What
// earlier directions stored stays in the result beside the error code.
SixDirections computeSixDirections(const Room& room, const SurfaceKelvins& kelvins) {
    SixDirections result;
    result.errorCode = trapCalcError([&] {
        for (Direction direction : kDirections) {
            // The factors are stored before the temperature is worked out, so they remain even if
            // that second step fails.
            const DirectionFactors& factors =
                result.factors[indexOf(direction)].emplace(directionFactors(room, direction));
            result.planeRadiant[indexOf(direction)] = planeRadiantTemperature(kelvins, direction, factors);
        }
    });
    return result;
}

// Unlike computeSixDirections, this traps nothing: a CalcError reaches the caller and no partial
// array is returned.
std::array<float, kDirectionCount> planeRadiantTemperatures(const Room& room, const SurfaceKelvins& kelvins) {
    std::array<float, kDirectionCount> result{};
    for (Direction direction : kDirections) {
        result[indexOf(direction)] = planeRadiantTemperature(kelvins, direction, directionFactors(room, direction));
    }
    return result;
}

}  // namespace core
