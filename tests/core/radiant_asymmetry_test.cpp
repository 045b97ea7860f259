// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/radiant_asymmetry.h"

using namespace core;

// Checks the radiant asymmetry rules for warm and cool ceilings and walls: the percentage
// dissatisfied along each curve, the limit on the asymmetry, and the verdict that joins the two.
// The curve gives no value for a negative asymmetry or from its upper end on, as at 23 K for a
// warm ceiling. The verdict first rounds the asymmetry to two decimals, then takes both the limit
// check and the percentage from the rounded number. The last test holds the separate as-shown
// limit check to that same verdict.
TEST(Comfort, PercentDissatisfiedAlongEachCurve) {
    const struct {
        AsymmetryKind kind;
        double dt;
        std::optional<double> pd;
    } cases[] = {
        {AsymmetryKind::WarmCeiling, 0, 0.0202},     {AsymmetryKind::WarmCeiling, 5, 6.74},
        {AsymmetryKind::WarmCeiling, 22.9, 70.35},   {AsymmetryKind::WarmCeiling, 23, std::nullopt},
        {AsymmetryKind::CoolWall, 0, 0.1345},        {AsymmetryKind::CoolWall, 5.66, 0.94},
        {AsymmetryKind::CoolWall, 10, 4.07},         {AsymmetryKind::CoolWall, 15, std::nullopt},
        {AsymmetryKind::CoolCeiling, 0, 0.0049},     {AsymmetryKind::CoolCeiling, 14, 5.07},
        {AsymmetryKind::CoolCeiling, 14.9, 7.73},    {AsymmetryKind::CoolCeiling, 15.5, std::nullopt},
        {AsymmetryKind::WarmWall, 0, 0.0},  // the fitted curve dips below zero: clamped
        {AsymmetryKind::WarmWall, 23, 3.92},         {AsymmetryKind::WarmWall, 34.9, 9.45},
        {AsymmetryKind::WarmWall, 35, std::nullopt}, {AsymmetryKind::CoolWall, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.dt);
        const std::optional<double> pd = percentDissatisfied(c.kind, c.dt);
        ASSERT_EQ(pd.has_value(), c.pd.has_value());
        if (pd) {
            EXPECT_NEAR(*pd, *c.pd, 0.005);
        }
    }
}

// The limit itself is excluded: a warm ceiling passes at 4.99 K and fails at 5 K. This check takes
// its value unrounded, so callers that judge shown values must round first.
TEST(Comfort, AValueAtTheLimitFails) {
    const struct {
        AsymmetryKind kind;
        double limit;
    } limits[] = {{AsymmetryKind::WarmCeiling, 5},
                  {AsymmetryKind::CoolWall, 10},
                  {AsymmetryKind::CoolCeiling, 14},
                  {AsymmetryKind::WarmWall, 23}};
    for (const auto& l : limits) {
        EXPECT_TRUE(meetsAsymmetryLimit(l.kind, 0));
        EXPECT_TRUE(meetsAsymmetryLimit(l.kind, l.limit - 0.01));
        EXPECT_FALSE(meetsAsymmetryLimit(l.kind, l.limit));
        EXPECT_FALSE(meetsAsymmetryLimit(l.kind, l.limit + 5));
        EXPECT_EQ(asymmetryLimit(l.kind), l.limit);
    }
}

// A cool wall at 9.996 K is shown as 10 and fails, though the raw value lies below the limit;
// 9.994 K is shown as 9.99 and passes.
TEST(Comfort, TheVerdictJudgesTheValueAsShown) {
    const struct {
        AsymmetryKind kind;
        double dt;
        double shown;
        bool meets;
    } cases[] = {
        {AsymmetryKind::CoolWall, 9.994, 9.99, true},    {AsymmetryKind::CoolWall, 9.996, 10, false},
        {AsymmetryKind::CoolWall, 10.004, 10, false},    {AsymmetryKind::WarmCeiling, 4.995, 5, false},
        {AsymmetryKind::WarmWall, 22.9949, 22.99, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.dt);
        const AsymmetryVerdict verdict = judgeAsymmetry(c.kind, c.dt);
        EXPECT_DOUBLE_EQ(verdict.asymmetry, c.shown);
        EXPECT_EQ(verdict.meetsLimit, c.meets);
        // Compared exactly, so the percentage must come from the rounded asymmetry; one taken from
        // the raw value would differ in its last digits.
        EXPECT_EQ(verdict.percentDissatisfied, percentDissatisfied(c.kind, c.shown));
    }
}

TEST(Comfort, TheLimitAsShownIsTheVerdictsForEveryValueNearIt) {
    for (AsymmetryKind kind :
         {AsymmetryKind::WarmCeiling, AsymmetryKind::CoolWall, AsymmetryKind::CoolCeiling, AsymmetryKind::WarmWall}) {
        const double limit = asymmetryLimit(kind);
        // Negative values, negative zero, NaN and a huge value have no outcome written here; the
        // two functions only have to agree on them.
        std::vector<double> values{0, -0.0, -0.001, -0.006, std::numeric_limits<double>::quiet_NaN(), 1e9};
        for (int step = -300; step <= 300; ++step) values.push_back(limit + step * 1e-4);
        // The shown value turns into the limit at limit - 0.005, for example 4.995 for 5.
        // Agreement is most easily lost there, so the four nearest doubles on either side of each
        // edge are tried.
        for (double edge : {limit - 0.01, limit - 0.005, limit + 0.005, limit + 0.01}) {
            for (double at = edge, below = edge, i = 0; i < 4; ++i) {
                values.push_back(at = std::nextafter(at, 1e9));
                values.push_back(below = std::nextafter(below, -1e9));
            }
            // An edge rounded to float and widened again lies slightly off the double, as a value
            // computed in floats would.
            values.push_back(static_cast<float>(edge));
        }
        for (double value : values) {
            EXPECT_EQ(meetsLimitAsShown(kind, value), judgeAsymmetry(kind, value).meetsLimit)
                << static_cast<int>(kind) << " at " << value;
        }
    }
}
