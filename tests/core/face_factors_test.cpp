// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <utility>

#include "core/internal/wall_factors.h"
#include "core/wall_factors.h"
#include "error_code.h"

using namespace core;

namespace {

// Checks that different routes to the wall factors of one geometry end in identical numbers. The
// partials and face sums are compared with what computeWallFactors produces, then with reordered
// partials of mirrored and flipped rooms, and last with a row by row calculation over random
// geometries. No tolerance is allowed anywhere, so a change in the order of floating-point
// operations on one route can fail these tests.
const WallGeometry kRooms[] = {
    {1, 1, 1, 1, 1},           {1.6f, 1, 3, 1.1f, 2},        {2.5f, 0.1f, 4, 0.5f, 0.3f},
    {150, 300, 700, 110, 250}, {1.5f, 0.8f, 1.2f, 1.5f, 30},
};

TEST(FaceFactors, AreTheViewFactorWindowsNumbersBitForBit) {
    for (const WallGeometry& room : kRooms) {
        FactorStore store;
        // The store is new for each room, so the comparison cannot depend on a room handled
        // earlier.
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
        // Exchanging d2 and d3 must equal a pure reordering of the partials, with no
        // recalculation. Applying the reordering twice has to restore the original.
        std::swap(mirrored.d2, mirrored.d3);
        EXPECT_EQ(mirroredPartials(partialFactors(room)), partialFactors(mirrored));
        EXPECT_EQ(mirroredPartials(mirroredPartials(partialFactors(room))), partialFactors(room));

        WallGeometry flipped = room;
        std::swap(flipped.d1, flipped.d4);
        EXPECT_EQ(flippedPartials(partialFactors(room)), partialFactors(flipped));
        EXPECT_EQ(flippedPartials(flippedPartials(partialFactors(room))), partialFactors(room));
    }
}

// Distances over many magnitudes, with zeros and the ends of the single range among them.
WallGeometry randomGeometry(std::mt19937& random) {
    // Drawing the exponent evenly spreads the distances from 0.0001 to 10000 evenly over the
    // magnitudes.
    std::uniform_real_distribution<float> exponent(-4, 4);
    // Both ends are included, so each of the three special distances comes up once in 41 draws on
    // average.
    std::uniform_int_distribution<int> pick(0, 40);
    const auto distance = [&] {
        switch (pick(random)) {
            case 0: return 0.0f;
            case 1: return 3e38f;
            case 2: return 1e-38f;
            default: return std::pow(10.0f, exponent(random));
        }
    };
    return {distance(), distance(), distance(), distance(), distance()};
}

TEST(FaceFactors, SharedTermsGiveWhatTheRowsOneByOneGiveBitForBit) {
    // A fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(20261224);
    int failed = 0;
    for (int i = 0; i < 20000; ++i) {
        const WallGeometry room = randomGeometry(random);
        PartialFactors shared{}, byRow{};
        // The assignment is skipped when partialFactors raises, so shared then stays all zero and
        // the loop moves on without comparing bytes.
        const int code = testing_errors::errorCodeOf([&] { shared = partialFactors(room); });
        EXPECT_EQ(code, testing_errors::errorCodeOf([&] { byRow = partialFactorsByRow(room); }));
        if (code != 0) {
            ++failed;
            continue;
        }
        // Comparing bytes is stricter than ==, which would accept 0.0 against -0.0.
        EXPECT_EQ(std::memcmp(shared.data(), byRow.data(), sizeof shared), 0)
            << room.d1 << ' ' << room.d2 << ' ' << room.d3 << ' ' << room.d4 << ' ' << room.d5;
    }
    EXPECT_GT(failed, 0);  // the failures were met too
}

}  // namespace
