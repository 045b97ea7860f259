// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raising steps of a face's view factors, for the core's own computations.

#include <array>

#include "core/factor_store.h"
#include "core/internal/numeric.h"
#include "core/wall_factors.h"

namespace core {

// One row's partial factor from its distances a, b, c. Raises CalcError.
float partialFactor(const PartialFactorRow& row, float a, float b, float c);

// Each surface's pieces added in table order in double, then rounded to single. Raises CalcError.
inline FaceSums faceSums(const PartialFactors& partials) {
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

// A face's twelve partials from its five distances at once (d1..d5 in its own frame), in table
// order: the numbers computeWallFactors gives for the same distances, with nothing allocated,
// called back or filed. Each ratio the rows share is worked out once; the bits and any failure are
// those of partialFactorsByRow. Safe on any thread. Raises CalcError.
PartialFactors partialFactors(const WallGeometry& local);

// The same, each row on its own by partialFactor, in table order. Raises CalcError.
PartialFactors partialFactorsByRow(const WallGeometry& local);

// faceSums(partialFactors(local)). Raises CalcError.
FaceSums faceFactors(const WallGeometry& local);

// The total of a face's factors as a face's computation reports it: ceiling, facing wall, floor,
// then the two side walls in the given order. Raises CalcError.
float totalOf(float ceiling, float wall, float floor, float firstSide, float secondSide);

}  // namespace core
