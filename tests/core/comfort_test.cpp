// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "core/comfort.h"

using namespace core;

TEST(Comfort, PercentDissatisfiedAlongEachCurve) {
    // An empty `pd` marks a difference the curve does not cover: a negative one, or one at or past
    // its end. The end itself is excluded, as the warm ceiling shows with 70.35 % at 22.9 and
    // nothing at 23.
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
        // Once both are known to be present or absent together, testing `pd` alone is enough to
        // dereference the two of them.
        ASSERT_EQ(pd.has_value(), c.pd.has_value());
        if (pd) {
            EXPECT_NEAR(*pd, *c.pd, 0.005);
        }
    }
}

TEST(Comfort, AValueAtTheLimitFails) {
    // The limit is strict: a warm ceiling passes at 4.99 and fails at 5.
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
        // For the cool wall this is 15, where the curve above gives no percentage; the limit must
        // still be judged, and failed.
        EXPECT_FALSE(meetsAsymmetryLimit(l.kind, l.limit + 5));
        EXPECT_EQ(asymmetryLimit(l.kind), l.limit);
    }
}

TEST(Comfort, TheVerdictJudgesTheValueAsShown) {
    // The difference is rounded to two decimals before it is judged, so 9.996 counts as 10 and
    // fails although it lies below the limit. It is rounded once: 22.9949 gives 22.99 and passes,
    // where going through 22.995 would end at 23.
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
        // The percentage must come from the rounded difference as well, so 9.996 gets exactly the
        // percentage of 10; the comparison has no tolerance and also covers an empty result.
        EXPECT_EQ(verdict.percentDissatisfied, percentDissatisfied(c.kind, c.shown));
    }
}
