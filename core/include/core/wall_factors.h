// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view factors of one face of the element: twelve partial factors from five distances, summed
// into the five surfaces the face sees and filed in the store under the room's surfaces.

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "core/error_code.h"
#include "core/factor_store.h"
#include "core/numeric.h"

namespace core {

enum class Face { Front, Back };

// Distances from the element, as seen from the face that looks at the facing wall.
enum class Distance { Up = 0, ViewerLeft = 1, ViewerRight = 2, Down = 3, FacingWall = 4 };  // d1..d5
inline constexpr int kDistanceCount = 5;
inline constexpr std::array<Distance, kDistanceCount> kDistances{
    Distance::Up, Distance::ViewerLeft, Distance::ViewerRight, Distance::Down, Distance::FacingWall};

float distanceOf(const WallGeometry& geometry, Distance d);
float& distanceOf(WallGeometry& geometry, Distance d);

// The back face sees the front face's room mirrored: facing the back wall, the viewer's left is
// the room's right. Each of its d1..d4 is the front face's distance named here.
struct MirroredDistance {
    Distance back, front;
};
inline constexpr std::array<MirroredDistance, 4> kBackFromFront{{{Distance::Up, Distance::Up},
                                                                 {Distance::ViewerLeft, Distance::ViewerRight},
                                                                 {Distance::ViewerRight, Distance::ViewerLeft},
                                                                 {Distance::Down, Distance::Down}}};

// Yields a distance, or the code of why it cannot (e.g. a box's text that is not a number).
using DistanceSource = std::function<Result<float>(Distance)>;

DistanceSource geometrySource(const WallGeometry& geometry);
// Converts the current text of each distance with parseStrict, afresh at every request.
// The text may be a view into a buffer of the caller's that stays valid until the next request.
DistanceSource textSource(std::function<std::string_view(Distance)> textOf, NumberLocale locale);

// The five surfaces a face sees, in its own frame.
enum class FaceSurface { FacingWall = 0, Ceiling = 1, Floor = 2, ViewerLeft = 3, ViewerRight = 4 };
inline constexpr int kFaceSurfaceCount = 5;

// The part of its surface a partial factor covers, split at the foot of the element's normal: the
// facing wall's quadrants I upper left, II upper right, III lower left, IV lower right; ceiling and
// floor I left, II right; side walls I upper, II lower.
enum class Piece { I, II, III, IV };

enum class Formula { Parallel, Perpendicular };

// One partial factor: the piece of which surface, by which formula, with which distances as a, b, c.
struct PartialFactorRow {
    FaceSurface surface;
    Piece piece;
    Formula formula;
    Distance a, b, c;
};

inline constexpr int kPartialFactorCount = 12;
// clang-format off
inline constexpr std::array<PartialFactorRow, kPartialFactorCount> kPartialFactorTable{{
    // surface                 piece       formula                 a                      b                      c
    {FaceSurface::FacingWall,  Piece::I,   Formula::Parallel,      Distance::ViewerLeft,  Distance::Up,          Distance::FacingWall},
    {FaceSurface::FacingWall,  Piece::II,  Formula::Parallel,      Distance::ViewerRight, Distance::Up,          Distance::FacingWall},
    {FaceSurface::FacingWall,  Piece::III, Formula::Parallel,      Distance::ViewerLeft,  Distance::Down,        Distance::FacingWall},
    {FaceSurface::FacingWall,  Piece::IV,  Formula::Parallel,      Distance::ViewerRight, Distance::Down,        Distance::FacingWall},
    {FaceSurface::Ceiling,     Piece::I,   Formula::Perpendicular, Distance::FacingWall,  Distance::ViewerLeft,  Distance::Up},
    {FaceSurface::Ceiling,     Piece::II,  Formula::Perpendicular, Distance::FacingWall,  Distance::ViewerRight, Distance::Up},
    {FaceSurface::Floor,       Piece::I,   Formula::Perpendicular, Distance::FacingWall,  Distance::ViewerLeft,  Distance::Down},
    {FaceSurface::Floor,       Piece::II,  Formula::Perpendicular, Distance::FacingWall,  Distance::ViewerRight, Distance::Down},
    {FaceSurface::ViewerLeft,  Piece::I,   Formula::Perpendicular, Distance::FacingWall,  Distance::Up,          Distance::ViewerLeft},
    {FaceSurface::ViewerLeft,  Piece::II,  Formula::Perpendicular, Distance::FacingWall,  Distance::Down,        Distance::ViewerLeft},
    {FaceSurface::ViewerRight, Piece::I,   Formula::Perpendicular, Distance::FacingWall,  Distance::Up,          Distance::ViewerRight},
    {FaceSurface::ViewerRight, Piece::II,  Formula::Perpendicular, Distance::FacingWall,  Distance::Down,        Distance::ViewerRight},
}};
// clang-format on

using PartialFactors = std::array<float, kPartialFactorCount>;

// The five surfaces' factors of a face, in its own frame.
struct FaceSums {
    float wall = 0, ceiling = 0, floor = 0, viewerLeft = 0, viewerRight = 0;
};

// The partials of the face's mirror image, d2 and d3 swapped: the same twelve numbers reordered,
// bit for bit the partials of the swapped distances.
PartialFactors mirroredPartials(const PartialFactors& partials);

// The partials of the face turned upside down, d1 and d4 swapped: as mirroredPartials.
PartialFactors flippedPartials(const PartialFactors& partials);

struct WallFactors {
    PartialFactors partials{};
    float wall = 0, ceiling = 0, floor = 0, viewerLeft = 0, viewerRight = 0;
    FactorSet filed;  // as stored for this face: left and right are the room's walls
    float total = 0;
    // The first failure: the partials not reached, the sums, filed and total stay 0.
    std::optional<ErrorCode> errorCode;
};

// Called with the table index and the value of each partial factor, in table order.
using PartialCallback = std::function<void(int index, float value)>;

// Evaluates the twelve partials in table order, reading each distance once, when the first row
// that needs it reads a, b, c in that order; then sums each surface's pieces in table order and
// files them for `face` (the back face's viewer-left is the room's right), with the distances
// read. A failure comes at the row where the rows one by one meet it: the partials before it are
// handed over and the store is left untouched.
WallFactors computeWallFactors(const DistanceSource& source, Face face, FactorStore& store,
                               const PartialCallback& onPartial = {});

// The filed factors of `face`.
FactorSet& factorsOf(FactorStore& store, Face face);
const FactorSet& factorsOf(const FactorStore& store, Face face);

}  // namespace core
