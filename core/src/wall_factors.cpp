#include "core/wall_factors.h"

#include <string>
#include <utility>

#include "core/view_factors.h"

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

DistanceSource geometrySource(const WallGeometry& geometry) {
    return [geometry](Distance d) {
        const std::array values{geometry.d1, geometry.d2, geometry.d3, geometry.d4, geometry.d5};
        return values[static_cast<size_t>(d)];
    };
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

namespace {

float sumOf(std::initializer_list<float> parts) {
    double sum = 0;
    for (float part : parts) sum += part;
    return toSingle(sum);
}

void setDistance(WallGeometry& geometry, Distance d, float value) {
    float* const fields[] = {&geometry.d1, &geometry.d2, &geometry.d3, &geometry.d4, &geometry.d5};
    *fields[static_cast<size_t>(d)] = value;
}

void evaluate(const DistanceSource& source, Face face, FactorStore& store, const PartialCallback& onPartial,
              WallFactors& result) {
    WallGeometry read;
    std::array<double, kFaceSurfaceCount> sums{};
    for (int i = 0; i < kPartialFactorCount; ++i) {
        const PartialFactorRow& row = kPartialFactorTable[static_cast<size_t>(i)];
        const float a = source(row.a);
        const float b = source(row.b);
        const float c = source(row.c);
        setDistance(read, row.a, a);
        setDistance(read, row.b, b);
        setDistance(read, row.c, c);
        const float value = row.formula == Formula::Parallel ? parallelFactor(a, b, c) : perpendicularFactor(a, b, c);
        result.partials[static_cast<size_t>(i)] = value;
        sums[static_cast<size_t>(row.surface)] += value;
        if (onPartial) onPartial(i, value);
    }

    const auto sumFor = [&sums](FaceSurface surface) { return toSingle(sums[static_cast<size_t>(surface)]); };
    const float wall = sumFor(FaceSurface::FacingWall);
    const float ceiling = sumFor(FaceSurface::Ceiling);
    const float floor = sumFor(FaceSurface::Floor);
    const float viewerLeft = sumFor(FaceSurface::ViewerLeft);
    const float viewerRight = sumFor(FaceSurface::ViewerRight);

    // Facing the back wall, the viewer's left is the room's right.
    const bool mirrored = face == Face::Back;
    const FactorSet filed{wall, ceiling, floor, mirrored ? viewerRight : viewerLeft,
                          mirrored ? viewerLeft : viewerRight};
    const float total = sumOf({filed.ceiling, filed.wall, filed.floor, filed.left, filed.right});

    result.wall = wall;
    result.ceiling = ceiling;
    result.floor = floor;
    result.viewerLeft = viewerLeft;
    result.viewerRight = viewerRight;
    result.filed = filed;
    result.total = total;
    factorsOf(store, face) = filed;
    (face == Face::Front ? store.geometryFront : store.geometryBack) = read;
}

}  // namespace

WallFactors computeWallFactors(const DistanceSource& source, Face face, FactorStore& store,
                               const PartialCallback& onPartial) {
    WallFactors result;
    result.errorCode = trapCalcError([&] { evaluate(source, face, store, onPartial, result); });
    return result;
}

}  // namespace core
