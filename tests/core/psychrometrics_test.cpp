// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/psychrometrics.h"

using namespace core;

// ASHRAE Handbook Fundamentals 2017, chapter 1, Table 3: saturation pressure over ice below 0 °C
// and over water from 0 °C.
TEST(Psychrometrics, SaturationPressureFollowsTheHandbookTable) {
    const struct {
        double t, kilopascals;
    } rows[] = {{-20, 0.10326}, {-10, 0.25990}, {0, 0.61121}, {10, 1.2280},
                {20, 2.3389},   {30, 4.2460},   {40, 7.3838}, {100, 101.42}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.t);
        EXPECT_NEAR(saturationPressure(r.t) / 1000, r.kilopascals, r.kilopascals * 2e-4);
    }
    // The two equations meet at 0 °C within 0,1 Pa, a step no chart shows.
    EXPECT_NEAR(saturationPressure(-1e-9), saturationPressure(0), 0.1);
}

// W = 0,621945 p_w / (p - p_w), and back; the dew point is where W saturates.
TEST(Psychrometrics, HumidityRatioRelativeHumidityAndDewPointAgree) {
    EXPECT_NEAR(humidityRatio(20, 100), 0.621945 * 2338.8 / (101325 - 2338.8), 1e-6);
    EXPECT_DOUBLE_EQ(humidityRatio(25, 0), 0);
    for (double t : {-5.0, 10.0, 24.0, 35.0}) {
        for (double rh : {5.0, 50.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << t << " " << rh);
            const double w = humidityRatio(t, rh);
            EXPECT_NEAR(relativeHumidity(t, w), rh, 1e-9);
            EXPECT_NEAR(relativeHumidity(dewPoint(w), w), 100, 1e-6);
            EXPECT_LE(dewPoint(w), t + 1e-9);
        }
    }
    // Another pressure moves the same vapour to another ratio.
    EXPECT_GT(humidityRatio(20, 50, 80000), humidityRatio(20, 50));
    EXPECT_EQ(dewPoint(0), -100);
}
