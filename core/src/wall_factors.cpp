#include "core/wall_factors.h"

#include <string>
#include <utility>

#include "core/view_factors.h"

namespace core {

using enum Distance;
constexpr Formula kParallel = Formula::Parallel;
constexpr Formula kPerpendicular = Formula::Perpendicular;

const std::array<PartialFactorRow, kPartialFactorCount> kPartialFactorTable{{
    {"lb_frontal_I", kParallel, ViewerLeft, Up, FacingWall},
    {"lb_frontal_II", kParallel, ViewerRight, Up, FacingWall},
    {"lb_frontal_III", kParallel, ViewerLeft, Down, FacingWall},
    {"lb_frontal_IV", kParallel, ViewerRight, Down, FacingWall},
    {"lb_teto_I", kPerpendicular, FacingWall, ViewerLeft, Up},
    {"lb_teto_II", kPerpendicular, FacingWall, ViewerRight, Up},
    {"lb_piso_I", kPerpendicular, FacingWall, ViewerLeft, Down},
    {"lb_piso_II", kPerpendicular, FacingWall, ViewerRight, Down},
    {"lb_esq_I", kPerpendicular, FacingWall, Up, ViewerLeft},
    {"lb_esq_II", kPerpendicular, FacingWall, Down, ViewerLeft},
    {"lb_dir_I", kPerpendicular, FacingWall, Up, ViewerRight},
    {"lb_dir_II", kPerpendicular, FacingWall, Down, ViewerRight},
}};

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

}  // namespace

WallFactors computeWallFactors(const DistanceSource& source, Face face, FactorStore& store,
                               const PartialCallback& onPartial) {
    WallFactors result;
    for (int i = 0; i < kPartialFactorCount; ++i) {
        const PartialFactorRow& row = kPartialFactorTable[static_cast<size_t>(i)];
        const float a = source(row.a);
        const float b = source(row.b);
        const float c = source(row.c);
        const float value = row.formula == Formula::Parallel ? parallelFactor(a, b, c) : perpendicularFactor(a, b, c);
        result.partials[static_cast<size_t>(i)] = value;
        if (onPartial) onPartial(i, value);
    }

    const PartialFactors& p = result.partials;
    result.wall = sumOf({p[0], p[1], p[2], p[3]});
    result.ceiling = sumOf({p[4], p[5]});
    result.floor = sumOf({p[6], p[7]});
    result.viewerLeft = sumOf({p[8], p[9]});
    result.viewerRight = sumOf({p[10], p[11]});

    // Facing the back wall, the viewer's left is the room's right.
    const bool mirrored = face == Face::Back;
    FactorSet& filed = factorsOf(store, face);
    filed = FactorSet{result.wall, result.ceiling, result.floor, mirrored ? result.viewerRight : result.viewerLeft,
                      mirrored ? result.viewerLeft : result.viewerRight};
    result.filed = filed;
    result.total = sumOf({filed.ceiling, filed.wall, filed.floor, filed.left, filed.right});
    return result;
}

}  // namespace core
