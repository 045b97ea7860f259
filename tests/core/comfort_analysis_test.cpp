// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/comfort_analysis.h"
#include "core/internal/calc_error.h"
#include "core/internal/comfort_analysis.h"
#include "core/radiant_temperature.h"
#include "core/wall_factors.h"
#include "test_locales.h"

using namespace core;
using testing_locales::kComma;

namespace {

// Checks the comfort analysis of a room against worked values, limits and the main window's own
// result. The typed texts go through the main window's steps in kelvinsOf to become surfaces in
// kelvin, and analyseComfort takes these with a Room to give the mean radiant temperatures and,
// for each axis, an asymmetry with its verdicts. Values are compared as rounded text where a
// worked figure is given, and exactly where two routes must agree.
std::string shown(double value) { return formatNumber(roundHalfEven(value, 2), kComma); }

size_t at(AsymmetryAxis axis) { return static_cast<size_t>(axis); }

// The surfaces as the main window reads them, through a whole study of the room.
SurfaceKelvins kelvinsOf(const Room& room, const SurfaceTemperatureTexts& texts, PlaneRadiantTemperatures* main) {
    // The factors of both faces go into the store before the temperatures are computed from it,
    // and that last step leaves the surfaces in the store. Pass null for main when the plane
    // temperatures are not wanted. The result is a copy, as the store ends with the function.
    FactorStore store;
    computeWallFactors(geometrySource(localGeometry(room, Direction::Front)), Face::Front, store);
    computeWallFactors(geometrySource(localGeometry(room, Direction::Back)), Face::Back, store);
    const PlaneRadiantTemperatures result = computePlaneRadiantTemperatures(texts, store, kComma);
    if (main) *main = result;
    return *store.temperatures;
}

// Distances from the point to the six surfaces, all 1: the point is the centre of a 2 by 2 by 2
// room, so opposite surfaces at one temperature give no asymmetry.
const Room kCube{1, 1, 1, 1, 1, 1};

TEST(ComfortAnalysis, WorkedValuesOfACube) {
    // A null entry is not compared, but the warmer side is checked in each case. First means
    // front, left or up, and Second the opposite: a left wall at 12 against a right one at 22
    // gives Second.
    const struct {
        const char* name;
        SurfaceTemperatureTexts texts;  // back, front, right, left, floor, ceiling
        const char* seated;
        const char* standing;
        std::array<const char*, kAsymmetryAxisCount> asymmetries;  // front-back, left-right, vertical
        std::array<WarmerSide, kAsymmetryAxisCount> warmer;
    } cases[] = {
        {"warm_front_wall",
         {"20", "30", "20", "20", "20", "20"},
         "21,88",
         "22,05",
         {"5,66", "0", "0"},
         {WarmerSide::First, WarmerSide::Neither, WarmerSide::Neither}},
        {"warm_ceiling",
         {"20", "20", "20", "20", "20", "35"},
         nullptr,
         nullptr,
         {"0", "0", "8,59"},
         {WarmerSide::Neither, WarmerSide::Neither, WarmerSide::First}},
        {"cool_left_wall_and_ceiling",
         {"22", "22", "22", "12", "22", "15"},
         nullptr,
         nullptr,
         {nullptr, nullptr, nullptr},
         {WarmerSide::Neither, WarmerSide::Second, WarmerSide::Second}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ComfortAnalysis analysis = analyseComfort(kCube, kelvinsOf(kCube, c.texts, nullptr));
        ASSERT_FALSE(analysis.errorCode);
        if (c.seated) {
            EXPECT_EQ(shown(*analysis.meanRadiantSeated), c.seated);
        }
        if (c.standing) {
            EXPECT_EQ(shown(*analysis.meanRadiantStanding), c.standing);
        }
        for (size_t axis = 0; axis < kAsymmetryAxisCount; ++axis) {
            ASSERT_TRUE(analysis.asymmetries[axis]);
            const Asymmetry& asymmetry = analysis.asymmetries[axis]->asymmetry;
            if (c.asymmetries[axis]) {
                EXPECT_EQ(shown(asymmetry.value), c.asymmetries[axis]) << axis;
            }
            EXPECT_EQ(asymmetry.warmer, c.warmer[axis]) << axis;
        }
    }
}

TEST(ComfortAnalysis, VerdictsByAxisAndWarmerSide) {
    // A wall axis gets two verdicts on one difference, warm wall then cool wall; with a wall at 50
    // against 20 it meets the first limit and exceeds the second. The vertical axis gets one: warm
    // ceiling when the upward side is warmer, cool ceiling otherwise, which takes in a warm floor
    // and a uniform room.
    const struct {
        const char* name;
        SurfaceTemperatureTexts texts;
        AsymmetryAxis axis;
        std::vector<AsymmetryKind> kinds;
        std::vector<bool> meets;
    } cases[] = {
        // 8,59 K under a warm ceiling: beyond ASHRAE 55's 5 K
        {"warm_ceiling",
         {"20", "20", "20", "20", "20", "35"},
         AsymmetryAxis::Vertical,
         {AsymmetryKind::WarmCeiling},
         {false}},
        // the same difference under a cool ceiling is well within its 14 K
        {"cool_ceiling",
         {"20", "20", "20", "20", "20", "5"},
         AsymmetryAxis::Vertical,
         {AsymmetryKind::CoolCeiling},
         {true}},
        {"warm_floor",
         {"20", "20", "20", "20", "35", "20"},
         AsymmetryAxis::Vertical,
         {AsymmetryKind::CoolCeiling},
         {true}},
        {"uniform",
         {"20", "20", "20", "20", "20", "20"},
         AsymmetryAxis::Vertical,
         {AsymmetryKind::CoolCeiling},
         {true}},
        {"hot_front_wall",
         {"20", "50", "20", "20", "20", "20"},
         AsymmetryAxis::FrontBack,
         {AsymmetryKind::WarmWall, AsymmetryKind::CoolWall},
         {true, false}},
        {"hot_right_wall",
         {"20", "20", "50", "20", "20", "20"},
         AsymmetryAxis::LeftRight,
         {AsymmetryKind::WarmWall, AsymmetryKind::CoolWall},
         {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ComfortAnalysis analysis = analyseComfort(kCube, kelvinsOf(kCube, c.texts, nullptr));
        ASSERT_TRUE(analysis.asymmetries[at(c.axis)]);
        const AxisAsymmetry& entry = *analysis.asymmetries[at(c.axis)];
        ASSERT_EQ(entry.verdicts.size(), c.kinds.size());
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(entry.verdicts[i].kind, c.kinds[i]);
            EXPECT_EQ(entry.verdicts[i].meetsLimit, c.meets[i]);
            // The verdict carries the difference rounded to two decimals, not the raw float.
            EXPECT_EQ(entry.verdicts[i].asymmetry, roundHalfEven(entry.asymmetry.value, 2));
        }
        // For a wall axis the limiting kind is the cool wall whichever side is warmer; for the
        // vertical one it depends on the side.
        EXPECT_EQ(limitingKind(c.axis, entry.asymmetry.warmer),
                  c.axis == AsymmetryAxis::Vertical ? c.kinds[0] : AsymmetryKind::CoolWall);
    }
}

TEST(ComfortAnalysis, FrontBackIsTheMainWindowsAsymmetry) {
    const Room rooms[] = {kCube,
                          {.ceiling = 1.6f, .left = 1, .right = 3, .floor = 1.1f, .front = 2, .back = 2.5f},
                          {.ceiling = 2.5f, .left = 0.1f, .right = 4, .floor = 0.5f, .front = 0.3f, .back = 6}};
    for (const Room& room : rooms) {
        PlaneRadiantTemperatures main;
        const SurfaceKelvins kelvins = kelvinsOf(room, {"18", "27,5", "21", "19", "18", "24"}, &main);
        const ComfortAnalysis analysis = analyseComfort(room, kelvins);
        ASSERT_TRUE(analysis.asymmetries[at(AsymmetryAxis::FrontBack)]);
        // Compared without tolerance: both windows show this quantity, so the two routes must give
        // the same float.
        EXPECT_EQ(analysis.asymmetries[at(AsymmetryAxis::FrontBack)]->asymmetry.value, *main.asymmetry);
    }
}

TEST(ComfortAnalysis, MeanRadiantTemperatureWeighsOppositePairsByProjectedArea) {
    // front, back, left, right, up, down
    const std::array<float, kDirectionCount> uniform{22, 22, 22, 22, 22, 22};
    // One face at 100 and the rest at 0 isolates a single weight. The result is the weighted sum
    // of the faces over twice the sum of the three weights: for onlyUp seated, 100 × 0.18 / 1.4,
    // about 12.86.
    const std::array<float, kDirectionCount> onlyUp{0, 0, 0, 0, 100, 0};
    const std::array<float, kDirectionCount> onlyFront{100, 0, 0, 0, 0, 0};
    for (Posture posture : {Posture::Seated, Posture::Standing}) {
        const ProjectedAreaFactors f = projectedAreaFactors(posture);
        const double sum = f.upDown + f.leftRight + f.frontBack;
        EXPECT_FLOAT_EQ(meanRadiantTemperature(uniform, posture), 22);
        EXPECT_FLOAT_EQ(meanRadiantTemperature(onlyUp, posture), static_cast<float>(100 * f.upDown / (2 * sum)));
        EXPECT_FLOAT_EQ(meanRadiantTemperature(onlyFront, posture), static_cast<float>(100 * f.frontBack / (2 * sum)));
    }
    // The loop takes its weights from the code under test, so a wrong weight would pass there;
    // these literals catch it.
    EXPECT_FLOAT_EQ(meanRadiantTemperature(onlyUp, Posture::Seated), static_cast<float>(100 * 0.18 / 1.4));
    EXPECT_FLOAT_EQ(meanRadiantTemperature(onlyFront, Posture::Standing), static_cast<float>(100 * 0.35 / 1.32));
}

TEST(ComfortAnalysis, AFailingFaceLeavesEverythingAfterItEmpty) {
    // A distance of 0 puts the point on the back wall. The surfaces come from the cube, so the
    // zero enters only through analyseComfort.
    const Room onTheBackWall{.ceiling = 1, .left = 1, .right = 1, .floor = 1, .front = 1, .back = 0};
    const ComfortAnalysis analysis =
        analyseComfort(onTheBackWall, kelvinsOf(kCube, {"20", "30", "20", "20", "20", "20"}, nullptr));
    EXPECT_EQ(analysis.errorCode, kDivisionByZero);
    // The front is computed before the back fails, and it is kept. The failure arrives as a code
    // in the result, not as an exception.
    EXPECT_TRUE(analysis.directions.planeRadiant[0]);
    EXPECT_FALSE(analysis.meanRadiantSeated || analysis.meanRadiantStanding);
    for (const auto& asymmetry : analysis.asymmetries) EXPECT_FALSE(asymmetry);
}

}  // namespace
