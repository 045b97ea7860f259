#pragma once
// The view factors of one face of the element: twelve partial factors from five distances, summed
// into the five surfaces the face sees and filed in the store under the room's surfaces.

#include <array>
#include <functional>
#include <string_view>

#include "core/factor_store.h"
#include "core/numeric.h"

namespace core {

enum class Face { Front, Back };

// Distances from the element, as seen from the face that looks at the facing wall.
enum class Distance { Up = 0, ViewerLeft = 1, ViewerRight = 2, Down = 3, FacingWall = 4 };  // d1..d5

struct WallGeometry {
    float d1 = 0;  // up to the ceiling
    float d2 = 0;  // to the side wall on the viewer's left
    float d3 = 0;  // to the side wall on the viewer's right
    float d4 = 0;  // down to the floor
    float d5 = 0;  // to the facing wall
};

// Yields a distance each time a factor needs it; may raise CalcError (e.g. parsing a box's text).
using DistanceSource = std::function<float(Distance)>;

DistanceSource geometrySource(const WallGeometry& geometry);
// Converts the current text of each distance with parseStrict, afresh at every request.
// The text may be a view into a buffer of the caller's that stays valid until the next request.
DistanceSource textSource(std::function<std::string_view(Distance)> textOf, NumberLocale locale);

enum class Formula { Parallel, Perpendicular };

// One partial factor: which formula, with which distances as a, b, c, shown by which label.
struct PartialFactorRow {
    std::string_view label;
    Formula formula;
    Distance a, b, c;
};

inline constexpr int kPartialFactorCount = 12;
extern const std::array<PartialFactorRow, kPartialFactorCount> kPartialFactorTable;

using PartialFactors = std::array<float, kPartialFactorCount>;

struct WallFactors {
    PartialFactors partials{};
    float wall = 0, ceiling = 0, floor = 0, viewerLeft = 0, viewerRight = 0;
    FactorSet filed;  // as stored for this face: left and right are the room's walls
    float total = 0;
};

// Called with the table index and the value of each partial factor the moment it is known.
using PartialCallback = std::function<void(int index, float value)>;

// Evaluates the twelve partials in table order (each reading a, b, c afresh, in that order), then
// sums and files them for `face` (the back face's viewer-left is the room's right). On a
// CalcError the partials already handed over stay handed over and the store is left untouched.
WallFactors computeWallFactors(const DistanceSource& source, Face face, FactorStore& store,
                               const PartialCallback& onPartial = {});

// The filed factors of `face`.
FactorSet& factorsOf(FactorStore& store, Face face);
const FactorSet& factorsOf(const FactorStore& store, Face face);

}  // namespace core
