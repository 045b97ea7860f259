// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/view_factors.h"
#include "error_code.h"

using namespace core;

namespace {

using testing_errors::errorCodeOf;

// Checks the two view-factor formulas for rectangles, parallel and perpendicular, and the
// single-precision quotient ratio. Known values come first, then limits such as zero sides and
// very large ones, then the divisions that must fail with an error code instead of yielding
// infinity or NaN. The tests share no state.
TEST(ViewFactors, UnitRectangles) {
    EXPECT_NEAR(parallelFactor(1, 1, 1), 0.1385, 5e-5);
    EXPECT_NEAR(perpendicularFactor(1, 1, 1), 0.0557, 5e-5);
}

// Compared exactly, not within a tolerance: swapping the sides may not change even the last bit.
TEST(ViewFactors, ParallelIsSymmetricInItsSides) { EXPECT_EQ(parallelFactor(2, 1.5f, 3), parallelFactor(1.5f, 2, 3)); }

TEST(ViewFactors, DegenerateRectanglesSeeNothing) {
    EXPECT_EQ(parallelFactor(0, 2, 1), 0.0f);
    EXPECT_EQ(parallelFactor(2, 0, 1), 0.0f);
}

TEST(ViewFactors, InfiniteRectanglesSeeAQuarter) {
    EXPECT_NEAR(parallelFactor(1e6f, 1e6f, 1), 0.25, 1e-6);
    EXPECT_NEAR(perpendicularFactor(1e6f, 1e6f, 1), 0.25, 1e-6);
}

TEST(ViewFactors, NegativeLengthsFlowThrough) { EXPECT_EQ(parallelFactor(-1, 1, 1), -parallelFactor(1, 1, 1)); }

TEST(ViewFactors, DivisionFailuresCarryTheirCode) {
    // In these cases a nonzero value over zero gives kDivisionByZero, while zero over zero gives
    // kOverflow. So does a quotient beyond the float range: 3e38 / 1e-3 is 3e41, above about
    // 3.4e38.
    const struct {
        const char* what;
        int (*run)();
        int code;
    } cases[] = {
        {"parallel, c = 0", [] { return errorCodeOf([] { parallelFactor(1, 1, 0); }); }, kDivisionByZero},
        {"parallel, a = c = 0", [] { return errorCodeOf([] { parallelFactor(0, 1, 0); }); }, kOverflow},
        {"perpendicular, c = 0", [] { return errorCodeOf([] { perpendicularFactor(1, 1, 0); }); }, kDivisionByZero},
        {"perpendicular, b = 0", [] { return errorCodeOf([] { perpendicularFactor(1, 0, 1); }); }, kDivisionByZero},
        {"perpendicular, a = b = 0", [] { return errorCodeOf([] { perpendicularFactor(0, 0, 1); }); }, kOverflow},
        {"ratio overflow", [] { return errorCodeOf([] { ratio(3e38f, 1e-3f); }); }, kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.run(), c.code);
    }
}

TEST(ViewFactors, RatioIsASingleQuotient) {
    EXPECT_EQ(ratio(1, 3), 1.0f / 3.0f);
    EXPECT_EQ(ratio(0, 5), 0.0f);
}

}  // namespace
