// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room as a study fixes it: the element's distances to the six surfaces, taken from the
// geometries filed for the front and back faces, and whether those two describe the same room.

#include <array>
#include <optional>

#include "core/factor_store.h"
#include "core/wall_factors.h"

namespace core {

// Left and right as seen by someone facing the front wall.
enum class RoomSurface { FrontWall = 0, BackWall = 1, LeftWall = 2, RightWall = 3, Ceiling = 4, Floor = 5 };
inline constexpr int kRoomSurfaceCount = 6;

// Distances from the element to each surface of the room, each named after its surface, in any one
// unit.
struct Room {
    float ceiling = 0;
    float left = 0;
    float right = 0;
    float floor = 0;
    float front = 0;
    float back = 0;

    bool operator==(const Room&) const = default;
};

float distanceTo(const Room& room, RoomSurface surface);
float kelvinOf(const SurfaceKelvins& kelvins, RoomSurface surface);

// The room of the front face's five distances and the back face's distance to its wall.
Room roomOf(const WallGeometry& front, float backWall);

// What the store holds of the room and its surfaces as last studied.
struct StudyRoom {
    bool frontMissing = false;         // the front face was never computed
    bool backMissing = false;          // the back face was never computed
    bool temperaturesMissing = false;  // the plane radiant temperatures were never computed
    // Which of the back face's d1..d4 (indexed by Distance, in its own frame) is not the front
    // face's mirrored: its d1 and d4 the front's, its d2 the front's d3 and its d3 the front's d2.
    std::array<bool, kBackFromFront.size()> backDiffers{};
    // With distances that differ, the face to compute again. The front's "Calcular" hands its
    // d1..d4 to the back window, and so do the back window's opening and "Parede Posterior", with
    // whatever the front boxes hold: a back computed after the front then read d1..d4 the front
    // never computed, so the front goes first and the back after it; otherwise the back alone.
    bool frontOutdated = false;
    std::optional<Room> room;  // when both faces were computed for the same room
    std::optional<SurfaceKelvins> temperatures;

    bool mismatched() const;  // some back distance differs: the back face needs computing again
    bool ready() const { return room && temperatures; }
};

StudyRoom studyRoomOf(const FactorStore& store);

}  // namespace core
