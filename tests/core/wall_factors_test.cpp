// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/internal/calc_error.h"
#include "core/wall_factors.h"
#include "test_locales.h"

using namespace core;

namespace {

// Checks how computeWallFactors turns five distances into twelve partial factors, sums them by
// surface and files the result in a FactorStore. Distances come either as numbers, through
// geometrySource, or as text, through TypedDistances, which also records the order of requests.
// The room cases check values, filing and the total; the failure cases check which error is
// reported, how many partials were handed over before it and that the store keeps its earlier
// contents. Tests build their own store, so none depends on another.
constexpr double kFourDecimals = 5e-5;

struct RoomCase {
    const char* name;
    WallGeometry geometry;
    Face face;
    std::vector<double> partials;  // empty: not checked
    double wall, ceiling, floor, viewerLeft, viewerRight;

    // GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
    // instead of raw bytes.
    friend void PrintTo(const RoomCase& room, std::ostream* out) { *out << room.name; }
};

class WallFactorsRooms : public testing::TestWithParam<RoomCase> {};

TEST_P(WallFactorsRooms, PartialsSumsFilingAndTotal) {
    const RoomCase& room = GetParam();
    FactorStore store;
    // Collects the index the callback gets with each partial; the list must come out as 0 to 11,
    // each once and in order.
    std::vector<int> order;
    const WallFactors result =
        computeWallFactors(geometrySource(room.geometry), room.face, store, [&](int i, float) { order.push_back(i); });

    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    for (size_t i = 0; i < room.partials.size(); ++i) {
        EXPECT_NEAR(result.partials[i], room.partials[i], kFourDecimals) << "partial " << i;
    }
    EXPECT_NEAR(result.wall, room.wall, kFourDecimals);
    EXPECT_NEAR(result.ceiling, room.ceiling, kFourDecimals);
    EXPECT_NEAR(result.floor, room.floor, kFourDecimals);
    EXPECT_NEAR(result.viewerLeft, room.viewerLeft, kFourDecimals);
    EXPECT_NEAR(result.viewerRight, room.viewerRight, kFourDecimals);
    // The surfaces together fill the element's whole view, so the factors add up to 1, checked far
    // more tightly than the four decimals above.
    EXPECT_NEAR(result.total, 1.0, 1e-6);

    const bool back = room.face == Face::Back;
    const FactorSet& filed = back ? store.factorsBack : store.factorsFront;
    const FactorSet& untouched = back ? store.factorsFront : store.factorsBack;
    EXPECT_EQ(filed.wall, result.wall);
    EXPECT_EQ(filed.ceiling, result.ceiling);
    EXPECT_EQ(filed.floor, result.floor);
    // Left and right swap for the back face: in typical_back, viewerLeft 0.0528 is filed as right
    // and viewerRight 0.2391 as left.
    EXPECT_EQ(filed.left, back ? result.viewerRight : result.viewerLeft);
    EXPECT_EQ(filed.right, back ? result.viewerLeft : result.viewerRight);
    // Computing one face may not write the other face's set, whose wall is still the initial 0.
    EXPECT_EQ(untouched.wall, 0.0f);
}

// In the symmetric room d2 equals d3, so left and right agree, and the first four partials give
// the wall: 2 × 0.0731 + 2 × 0.0611 = 0.2684. The cube's ceiling is 0.1115, not 2 × 0.0557 =
// 0.1114, because the partials are summed before rounding.
INSTANTIATE_TEST_SUITE_P(
    ExampleRooms, WallFactorsRooms,
    testing::Values(
        RoomCase{"symmetric",
                 {1.5f, 2, 2, 1.2f, 3},
                 Face::Front,
                 {0.0731, 0.0731, 0.0611, 0.0611, 0.1093, 0.1093, 0.1312, 0.1312, 0.0676, 0.0576, 0.0676, 0.0576},
                 0.2684,
                 0.2186,
                 0.2625,
                 0.1253,
                 0.1253},
        RoomCase{"typical_front", {1.6f, 1, 3, 1.1f, 2}, Face::Front, {}, 0.3965, 0.138, 0.2092, 0.2169, 0.0394},
        RoomCase{"typical_back", {1.6f, 3, 1, 1.1f, 2.5f}, Face::Back, {}, 0.3073, 0.1652, 0.2357, 0.0528, 0.2391},
        RoomCase{"cube",
                 {1, 1, 1, 1, 1},
                 Face::Front,
                 {0.1385, 0.1385, 0.1385, 0.1385, 0.0557, 0.0557, 0.0557, 0.0557, 0.0557, 0.0557, 0.0557, 0.0557},
                 0.5541,
                 0.1115,
                 0.1115,
                 0.1115,
                 0.1115}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WallFactors, BackFaceFilesTheTypicalRoomMirrored) {
    FactorStore store;
    computeWallFactors(geometrySource({1.6f, 3, 1, 1.1f, 2.5f}), Face::Back, store);
    EXPECT_NEAR(store.factorsBack.right, 0.0528, kFourDecimals);
    EXPECT_NEAR(store.factorsBack.left, 0.2391, kFourDecimals);
}

// Distances as typed; each request is recorded so the order of conversions can be checked.
struct TypedDistances {
    std::array<std::string, 5> texts;
    std::vector<Distance> requests;

    // The source captures this and returns views into texts, so the object must stay in place and
    // outlive the source.
    DistanceSource source() {
        return textSource(
            [this](Distance d) -> std::string_view {
                requests.push_back(d);
                return texts[static_cast<size_t>(d)];
            },
            testing_locales::kComma);
    }
};

struct FailureCase {
    const char* name;
    std::array<std::string, 5> texts;
    int code;
    // Partials completed before the failure, which is also the index of the one that fails.
    int partialsHandedOver;

    friend void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }
};

class WallFactorsFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(WallFactorsFailures, StopAtTheFailingFactorAndLeaveTheStore) {
    const FailureCase& c = GetParam();
    FactorStore store;
    // Nonzero values already in the store make an unwanted overwrite visible.
    store.factorsFront = {0.5f, 0.1f, 0.1f, 0.1f, 0.2f};
    const FactorSet before = store.factorsFront;
    TypedDistances distances{c.texts, {}};
    int handedOver = 0;
    const WallFactors result =
        computeWallFactors(distances.source(), Face::Front, store, [&](int, float) { ++handedOver; });
    EXPECT_EQ(result.errorCode, c.code);
    EXPECT_EQ(handedOver, c.partialsHandedOver);
    // From the failing partial on, the result must still hold zeros.
    for (size_t i = static_cast<size_t>(c.partialsHandedOver); i < result.partials.size(); ++i) {
        EXPECT_EQ(result.partials[i], 0.0f) << "partial " << i;
    }
    EXPECT_EQ(store.factorsFront.wall, before.wall);
    EXPECT_EQ(store.factorsFront.right, before.right);
}

// The count shows when a distance is first needed: an empty d4 lets two partials through, a d3 of
// 1E+39, beyond single precision, lets one through. A zero d1 converts without error and fails
// only in the fifth partial. With d5 and d2 both zero the first partial divides 0 by 0, hence
// kOverflow instead of kDivisionByZero.
INSTANTIATE_TEST_SUITE_P(Failures, WallFactorsFailures,
                         testing::Values(FailureCase{"empty_d4", {"1,6", "1", "3", "", "2"}, kTypeMismatch, 2},
                                         FailureCase{"d5_zero", {"1", "1", "1", "1", "0"}, kDivisionByZero, 0},
                                         FailureCase{"d5_and_d2_zero", {"1", "0", "1", "1", "0"}, kOverflow, 0},
                                         FailureCase{"d1_zero", {"0", "1", "1", "1", "1"}, kDivisionByZero, 4},
                                         FailureCase{"d3_beyond_single", {"1", "1", "1E+39", "1", "1"}, kOverflow, 1},
                                         FailureCase{"d2_text", {"1", "abc", "1", "1", "1"}, kTypeMismatch, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WallFactors, ConvertsEachDistanceOnceWhenTheFirstRowNeedingItReadsABC) {
    // The expected order is derived from the table itself: each row is read a, b, c, and a
    // distance counts only at its first appearance.
    std::vector<Distance> firstNeeded;
    for (const PartialFactorRow& row : kPartialFactorTable) {
        for (Distance d : {row.a, row.b, row.c}) {
            if (std::find(firstNeeded.begin(), firstNeeded.end(), d) == firstNeeded.end()) firstNeeded.push_back(d);
        }
    }
    ASSERT_EQ(firstNeeded.size(), 5u);
    TypedDistances distances{{"1", "1", "1", "1", "1"}, {}};
    FactorStore store;
    computeWallFactors(distances.source(), Face::Front, store);
    EXPECT_EQ(distances.requests, firstNeeded);

    // d4 is the last of the five to be needed, so a run that fails on it has still asked for each
    // of them once, and nothing is requested after the failure.
    TypedDistances failing{{"1", "1", "1", "", "1"}, {}};
    computeWallFactors(failing.source(), Face::Front, store);
    EXPECT_EQ(failing.requests, firstNeeded);
}

TEST(WallFactors, FirstFailingConversionIsTheOneReported) {
    // #1 reads d2 (empty: 13) before d5 (beyond the range: 6).
    TypedDistances distances{{"1", "", "1", "1", "1E+39"}, {}};
    FactorStore store;
    EXPECT_EQ(computeWallFactors(distances.source(), Face::Front, store).errorCode, kTypeMismatch);
}

}  // namespace

namespace {

TEST(WallFactors, FilesTheDistancesReadOnlyWhenTheFaceIsComputed) {
    FactorStore store;
    TypedDistances typed{{"1,6", "1", "3", "1,1", "2"}, {}};
    computeWallFactors(typed.source(), Face::Front, store);
    EXPECT_EQ(store.geometryFront, (WallGeometry{1.6f, 1, 3, 1.1f, 2}));
    EXPECT_FALSE(store.geometryBack);

    // The same room with d4 left empty: the geometry filed by the first run, with its 1.1, must
    // survive the failure.
    TypedDistances failing{{"1,6", "1", "3", "", "2"}, {}};
    EXPECT_TRUE(computeWallFactors(failing.source(), Face::Front, store).errorCode);
    EXPECT_EQ(store.geometryFront, (WallGeometry{1.6f, 1, 3, 1.1f, 2}));
}

TEST(WallFactors, EachSurfaceSumsItsOwnPieces) {
    // 4 + 4 × 2 makes the twelve pieces, so one row moved to another surface changes two counts.
    std::map<FaceSurface, int> pieces;
    for (const PartialFactorRow& row : kPartialFactorTable) ++pieces[row.surface];
    EXPECT_EQ(pieces, (std::map<FaceSurface, int>{{FaceSurface::FacingWall, 4},
                                                  {FaceSurface::Ceiling, 2},
                                                  {FaceSurface::Floor, 2},
                                                  {FaceSurface::ViewerLeft, 2},
                                                  {FaceSurface::ViewerRight, 2}}));
}

}  // namespace
