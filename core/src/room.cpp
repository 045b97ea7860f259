// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/room.h"

#include <algorithm>

#include "core/wall_factors.h"

namespace core {

// The switch has no default, so a compiler can warn when a new surface lacks a case. The 0 at the
// end is reached only by a value outside the six.
float distanceTo(const Room& room, RoomSurface surface) {
    switch (surface) {
        case RoomSurface::FrontWall: return room.front;
        case RoomSurface::BackWall: return room.back;
        case RoomSurface::LeftWall: return room.left;
        case RoomSurface::RightWall: return room.right;
        case RoomSurface::Ceiling: return room.ceiling;
        case RoomSurface::Floor: return room.floor;
    }
    return 0;
}

// The counterpart of distanceTo for temperatures; a new surface needs a case in both.
float kelvinOf(const SurfaceKelvins& kelvins, RoomSurface surface) {
    switch (surface) {
        case RoomSurface::FrontWall: return kelvins.front;
        case RoomSurface::BackWall: return kelvins.back;
        case RoomSurface::LeftWall: return kelvins.left;
        case RoomSurface::RightWall: return kelvins.right;
        case RoomSurface::Ceiling: return kelvins.ceiling;
        case RoomSurface::Floor: return kelvins.floor;
    }
    return 0;
}

// The front geometry supplies five of the six distances. The sixth, to the back wall, must be
// passed in, as studyRoomOf does with d5 of the back geometry.
Room roomOf(const WallGeometry& front, float backWall) {
    return {.ceiling = front.d1,
            .left = front.d2,
            .right = front.d3,
            .floor = front.d4,
            .front = front.d5,
            .back = backWall};
}

bool StudyRoom::mismatched() const {
    return std::any_of(backDiffers.begin(), backDiffers.end(), [](bool differs) { return differs; });
}

// Merges the two stored geometries into one room. The room is set only when both exist and every
// paired distance agrees.
StudyRoom studyRoomOf(const FactorStore& store) {
    StudyRoom study;
    study.frontMissing = !store.geometryFront;
    study.backMissing = !store.geometryBack;
    study.temperaturesMissing = !store.temperatures;
    study.temperatures = store.temperatures;
    // The missing flags and the temperatures are already set, so the caller gets them even when
    // there is nothing to compare.
    if (study.frontMissing || study.backMissing) return study;

    const WallGeometry& front = *store.geometryFront;
    const WallGeometry& back = *store.geometryBack;
    // Each pair names a back distance and the front distance it must equal. The comparison has no
    // tolerance, so 2.5 against 2.51 is a mismatch, and the flag is filed under the back distance.
    for (const MirroredDistance& pair : kBackFromFront) {
        study.backDiffers[static_cast<size_t>(pair.back)] =
            distanceOf(back, pair.back) != distanceOf(front, pair.front);
    }
    if (!study.mismatched()) {
        study.room = roomOf(front, back.d5);
    } else {
        // On a mismatch the face computed last counts as current, so the front is outdated if the
        // back came later.
        study.frontOutdated = store.backComputedLast;
    }
    return study;
}

}  // namespace core
