// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wall_factors.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"
#include "core/internal/view_factors.h"
#include "core/internal/wall_factors.h"

namespace core {

using enum Distance;
using enum Piece;
constexpr Formula kParallel = Formula::Parallel;
constexpr Formula kPerpendicular = Formula::Perpendicular;

// clang-format off
const std::array<PartialFactorRow, kPartialFactorCount> kPartialFactorTable{{
    {.surface = FaceSurface::FacingWall,  .piece = I,   .formula = kParallel,      .a = ViewerLeft,  .b = Up,          .c = FacingWall},
    {.surface = FaceSurface::FacingWall,  .piece = II,  .formula = kParallel,      .a = ViewerRight, .b = Up,          .c = FacingWall},
    {.surface = FaceSurface::FacingWall,  .piece = III, .formula = kParallel,      .a = ViewerLeft,  .b = Down,        .c = FacingWall},
    {.surface = FaceSurface::FacingWall,  .piece = IV,  .formula = kParallel,      .a = ViewerRight, .b = Down,        .c = FacingWall},
    {.surface = FaceSurface::Ceiling,     .piece = I,   .formula = kPerpendicular, .a = FacingWall,  .b = ViewerLeft,  .c = Up},
    {.surface = FaceSurface::Ceiling,     .piece = II,  .formula = kPerpendicular, .a = FacingWall,  .b = ViewerRight, .c = Up},
    {.surface = FaceSurface::Floor,       .piece = I,   .formula = kPerpendicular, .a = FacingWall,  .b = ViewerLeft,  .c = Down},
    {.surface = FaceSurface::Floor,       .piece = II,  .formula = kPerpendicular, .a = FacingWall,  .b = ViewerRight, .c = Down},
    {.surface = FaceSurface::ViewerLeft,  .piece = I,   .formula = kPerpendicular, .a = FacingWall,  .b = Up,          .c = ViewerLeft},
    {.surface = FaceSurface::ViewerLeft,  .piece = II,  .formula = kPerpendicular, .a = FacingWall,  .b = Down,        .c = ViewerLeft},
    {.surface = FaceSurface::ViewerRight, .piece = I,   .formula = kPerpendicular, .a = FacingWall,  .b = Up,          .c = ViewerRight},
    {.surface = FaceSurface::ViewerRight, .piece = II,  .formula = kPerpendicular, .a = FacingWall,  .b = Down,        .c = ViewerRight},
}};
// clang-format on

namespace {
constexpr float WallGeometry::*kDistanceFields[] = {&WallGeometry::d1, &WallGeometry::d2, &WallGeometry::d3,
                                                    &WallGeometry::d4, &WallGeometry::d5};
}  // namespace

float distanceOf(const WallGeometry& geometry, Distance d) { return geometry.*kDistanceFields[static_cast<size_t>(d)]; }

float& distanceOf(WallGeometry& geometry, Distance d) { return geometry.*kDistanceFields[static_cast<size_t>(d)]; }

DistanceSource geometrySource(const WallGeometry& geometry) {
    return [geometry](Distance d) { return Result<float>{.value = distanceOf(geometry, d), .errorCode = {}}; };
}

DistanceSource textSource(std::function<std::string_view(Distance)> textOf, NumberLocale locale) {
    return
        [textOf = std::move(textOf), locale = std::move(locale)](Distance d) { return parseStrict(textOf(d), locale); };
}

FactorSet& factorsOf(FactorStore& store, Face face) {
    return face == Face::Front ? store.factorsFront : store.factorsBack;
}

const FactorSet& factorsOf(const FactorStore& store, Face face) {
    return face == Face::Front ? store.factorsFront : store.factorsBack;
}

float partialFactor(const PartialFactorRow& row, float a, float b, float c) {
    return row.formula == Formula::Parallel ? parallelFactor(a, b, c) : perpendicularFactor(a, b, c);
}

FaceSums faceSums(const PartialFactors& partials) {
    std::array<double, kFaceSurfaceCount> sums{};
    for (int i = 0; i < kPartialFactorCount; ++i) {
        sums[static_cast<size_t>(kPartialFactorTable[static_cast<size_t>(i)].surface)] +=
            partials[static_cast<size_t>(i)];
    }
    const auto sumFor = [&sums](FaceSurface surface) { return toSingle(sums[static_cast<size_t>(surface)]); };
    return {.wall = sumFor(FaceSurface::FacingWall),
            .ceiling = sumFor(FaceSurface::Ceiling),
            .floor = sumFor(FaceSurface::Floor),
            .viewerLeft = sumFor(FaceSurface::ViewerLeft),
            .viewerRight = sumFor(FaceSurface::ViewerRight)};
}

PartialFactors partialFactors(const WallGeometry& local) {
    const auto distance = [&local](Distance d) { return distanceOf(local, d); };
    PartialFactors partials;
    for (int i = 0; i < kPartialFactorCount; ++i) {
        const PartialFactorRow& row = kPartialFactorTable[static_cast<size_t>(i)];
        partials[static_cast<size_t>(i)] = partialFactor(row, distance(row.a), distance(row.b), distance(row.c));
    }
    return partials;
}

FaceSums faceFactors(const WallGeometry& local) { return faceSums(partialFactors(local)); }

namespace {

constexpr Distance swapSides(Distance d) { return d == ViewerLeft ? ViewerRight : d == ViewerRight ? ViewerLeft : d; }

constexpr FaceSurface swapSides(FaceSurface s) {
    return s == FaceSurface::ViewerLeft    ? FaceSurface::ViewerRight
           : s == FaceSurface::ViewerRight ? FaceSurface::ViewerLeft
                                           : s;
}

// For each row, the row that reads the same distances once d2 and d3 are swapped.
std::array<size_t, kPartialFactorCount> mirrorRows() {
    std::array<size_t, kPartialFactorCount> rows{};
    for (size_t i = 0; i < kPartialFactorCount; ++i) {
        const PartialFactorRow& row = kPartialFactorTable[i];
        for (size_t j = 0; j < kPartialFactorCount; ++j) {
            const PartialFactorRow& other = kPartialFactorTable[j];
            if (other.formula == row.formula && other.surface == swapSides(row.surface) &&
                other.a == swapSides(row.a) && other.b == swapSides(row.b) && other.c == swapSides(row.c)) {
                rows[i] = j;
            }
        }
    }
    return rows;
}

}  // namespace

PartialFactors mirroredPartials(const PartialFactors& partials) {
    static const std::array<size_t, kPartialFactorCount> rows = mirrorRows();
    PartialFactors mirrored;
    for (size_t i = 0; i < kPartialFactorCount; ++i) mirrored[i] = partials[rows[i]];
    return mirrored;
}

float totalOf(float ceiling, float wall, float floor, float firstSide, float secondSide) {
    double sum = 0;
    for (float part : {ceiling, wall, floor, firstSide, secondSide}) sum += part;
    return toSingle(sum);
}

namespace {

void evaluate(const DistanceSource& source, Face face, FactorStore& store, const PartialCallback& onPartial,
              WallFactors& result) {
    const auto read = [&source](Distance d) {
        const Result<float> reading = source(d);
        if (reading.errorCode) throw CalcError(*reading.errorCode);
        return reading.value;
    };
    WallGeometry readings;
    for (int i = 0; i < kPartialFactorCount; ++i) {
        const PartialFactorRow& row = kPartialFactorTable[static_cast<size_t>(i)];
        const float a = read(row.a);
        const float b = read(row.b);
        const float c = read(row.c);
        distanceOf(readings, row.a) = a;
        distanceOf(readings, row.b) = b;
        distanceOf(readings, row.c) = c;
        const float value = partialFactor(row, a, b, c);
        result.partials[static_cast<size_t>(i)] = value;
        if (onPartial) onPartial(i, value);
    }

    const FaceSums sums = faceSums(result.partials);

    // Facing the back wall, the viewer's left is the room's right.
    const bool mirrored = face == Face::Back;
    const FactorSet filed{.wall = sums.wall,
                          .ceiling = sums.ceiling,
                          .floor = sums.floor,
                          .left = mirrored ? sums.viewerRight : sums.viewerLeft,
                          .right = mirrored ? sums.viewerLeft : sums.viewerRight};
    const float total = totalOf(filed.ceiling, filed.wall, filed.floor, filed.left, filed.right);

    result.wall = sums.wall;
    result.ceiling = sums.ceiling;
    result.floor = sums.floor;
    result.viewerLeft = sums.viewerLeft;
    result.viewerRight = sums.viewerRight;
    result.filed = filed;
    result.total = total;
    factorsOf(store, face) = filed;
    (face == Face::Front ? store.geometryFront : store.geometryBack) = readings;
    store.backComputedLast = face == Face::Back;
}

}  // namespace

WallFactors computeWallFactors(const DistanceSource& source, Face face, FactorStore& store,
                               const PartialCallback& onPartial) {
    WallFactors result;
    result.errorCode = trapCalcError([&] { evaluate(source, face, store, onPartial, result); });
    return result;
}

}  // namespace core
