// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>

#include "core/internal/wall_factors.h"
#include "core/wall_factors.h"

using namespace core;

namespace {

const WallGeometry kRooms[] = {
    {1, 1, 1, 1, 1},           {1.6f, 1, 3, 1.1f, 2},        {2.5f, 0.1f, 4, 0.5f, 0.3f},
    {150, 300, 700, 110, 250}, {1.5f, 0.8f, 1.2f, 1.5f, 30},
};

TEST(FaceFactors, AreTheViewFactorWindowsNumbersBitForBit) {
    for (const WallGeometry& room : kRooms) {
        FactorStore store;
        const WallFactors window = computeWallFactors(geometrySource(room), Face::Front, store);
        EXPECT_EQ(partialFactors(room), window.partials);
        const FaceSums sums = faceFactors(room);
        EXPECT_EQ(sums.wall, window.wall);
        EXPECT_EQ(sums.ceiling, window.ceiling);
        EXPECT_EQ(sums.floor, window.floor);
        EXPECT_EQ(sums.viewerLeft, window.viewerLeft);
        EXPECT_EQ(sums.viewerRight, window.viewerRight);
    }
}

TEST(FaceFactors, TheMirrorImagesPartialsAreTheSameNumbersReordered) {
    for (const WallGeometry& room : kRooms) {
        WallGeometry mirrored = room;
        std::swap(mirrored.d2, mirrored.d3);
        EXPECT_EQ(mirroredPartials(partialFactors(room)), partialFactors(mirrored));
        EXPECT_EQ(mirroredPartials(mirroredPartials(partialFactors(room))), partialFactors(room));
    }
}

}  // namespace
