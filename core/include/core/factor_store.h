#pragma once
// The one application-wide record of a run. Written by the view-factor computations, read by the
// plane radiant temperatures and the report; nothing is ever saved.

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

struct FactorStore {
    FactorSet factorsFront;
    FactorSet factorsBack;
    bool closingApp = false;  // set once the main window has been asked to close
};

}  // namespace core
