// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a study's steps filed: each face's view factors, with the room they were computed for and
// the temperatures of the last plane radiant temperatures. Part of a study's results (see
// study_run.h), written by the view-factor computations and the plane radiant temperatures, read by
// the report and the comfort analysis; nothing is ever saved.

#include <optional>

namespace core {

// The view factors of one face of the element. `left` and `right` always name the room's walls as
// seen by someone facing the front wall, whichever face the set belongs to.
struct FactorSet {
    float wall = 0;  // the facing wall: front wall for the front face, back wall for the back face
    float ceiling = 0;
    float floor = 0;
    float left = 0;
    float right = 0;
};

// Five distances from the element, in the frame of the face that looks at the facing wall.
struct WallGeometry {
    float d1 = 0;  // up to the ceiling
    float d2 = 0;  // to the side wall on the viewer's left
    float d3 = 0;  // to the side wall on the viewer's right
    float d4 = 0;  // down to the floor
    float d5 = 0;  // to the facing wall

    bool operator==(const WallGeometry&) const = default;
};

// The six surface temperatures in kelvin, as the computation holds them.
struct SurfaceKelvins {
    float back = 0, front = 0, right = 0, left = 0, floor = 0, ceiling = 0;

    bool operator==(const SurfaceKelvins&) const = default;
};

struct FactorStore {
    FactorSet factorsFront;
    FactorSet factorsBack;
    // What the last successful computation of each face read, and the temperatures of the last
    // successful plane radiant temperatures: the room and its surfaces as last studied.
    std::optional<WallGeometry> geometryFront;
    std::optional<WallGeometry> geometryBack;
    std::optional<SurfaceKelvins> temperatures;
    bool backComputedLast = false;  // of the two faces, the back was the last computed
};

}  // namespace core
