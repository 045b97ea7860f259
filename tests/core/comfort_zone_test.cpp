// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/comfort_zone.h"
#include "core/numeric.h"
#include "core/psychrometrics.h"
#include "core/thermal_comfort.h"

using namespace core;

namespace {

Occupant occupant(ComfortMethod method, double v, double met, double clo) {
    Occupant o;
    o.airTemperature = 24;
    o.airSpeed = v;
    o.metabolicRate = met;
    o.clothing = clo;
    o.method = method;
    return o;
}

// The PMV as shown at air temperature `t` and humidity ratio `w`, by the method's own path.
double shownPmvAt(Occupant o, double meanRadiant, double t, double w) {
    o.airTemperature = t;
    o.relativeHumidity = std::min(relativeHumidity(t, w), 100.0);
    if (o.method == ComfortMethod::Iso7730) {
        const std::optional<double> pmv =
            fangerPmv(t, meanRadiant, o.airSpeed, o.relativeHumidity, o.metabolicRate, o.clothing);
        return pmv ? roundHalfEven(*pmv, 2) : NAN;
    }
    const WholeBodyResult body = assessWholeBody(o, meanRadiant);
    return body.value && !body.value->gap ? roundHalfEven(body.value->pmv, 2) : NAN;
}

constexpr double kStep = 2 * kZoneEdgePrecision;

}  // namespace

// Just inside each edge the PMV meets the bound, just outside it does not, unless the edge is the
// chart's end or the saturation curve; the last slice ends on the saturation curve.
TEST(ComfortZone, PsychrometricEdgesAreWherePmvCrossesTheBound) {
    const struct {
        ComfortMethod method;
        ComfortCategory category;
        double bound, v, met, clo, meanRadiant;
    } cases[] = {
        {ComfortMethod::Iso7730, ComfortCategory::A, 0.2, 0.1, 1.2, 0.5, 24},
        {ComfortMethod::Iso7730, ComfortCategory::B, 0.5, 0.1, 1.1, 1.0, 20},
        {ComfortMethod::Iso7730, ComfortCategory::C, 0.7, 0.3, 1.4, 0.6, 26},
        {ComfortMethod::Ashrae55, ComfortCategory::B, 0.5, 0.1, 1.2, 0.5, 24},
        {ComfortMethod::Ashrae55, ComfortCategory::A, 0.5, 0.6, 1.2, 0.5, 27},  // with a cooling effect
    };
    const ZoneGrid grid{.levelStep = 0.004};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.bound << " " << c.v);
        const Occupant o = occupant(c.method, c.v, c.met, c.clo);
        const ComfortZoneResult zone = psychrometricZone(o, c.meanRadiant, c.category, grid);
        ASSERT_TRUE(zone.value);
        ASSERT_GE(zone.value->slices.size(), 3u);
        for (const ZoneSlice& s : zone.value->slices) {
            SCOPED_TRACE(testing::Message() << s.level << ": " << s.cool << " - " << s.warm);
            EXPECT_LT(std::fabs(shownPmvAt(o, c.meanRadiant, s.cool, s.level)), c.bound);
            EXPECT_LT(std::fabs(shownPmvAt(o, c.meanRadiant, s.warm, s.level)), c.bound);
            if (s.warm - s.cool > 2 * kStep) {
                EXPECT_LT(std::fabs(shownPmvAt(o, c.meanRadiant, s.cool + kStep, s.level)), c.bound);
                EXPECT_LT(std::fabs(shownPmvAt(o, c.meanRadiant, s.warm - kStep, s.level)), c.bound);
            }
            if (s.cool > grid.temperatureLow && s.cool > dewPoint(s.level) + kStep) {
                EXPECT_LE(shownPmvAt(o, c.meanRadiant, s.cool - kStep, s.level), -c.bound);
            }
            if (s.warm < grid.temperatureHigh) {
                EXPECT_GE(shownPmvAt(o, c.meanRadiant, s.warm + kStep, s.level), c.bound);
            }
            EXPECT_GE(relativeHumidity(s.cool, s.level), 0);
            EXPECT_LE(relativeHumidity(s.cool, s.level), 100 + 1e-6);
        }
        const ZoneSlice& top = zone.value->slices.back();
        EXPECT_NEAR(dewPoint(top.level), top.warm, 0.05);
        // The seat's own point is judged by the zone as by the seat's verdict.
        const std::optional<ZoneSlice> at = psychrometricSlice(o, c.meanRadiant, c.category, humidityRatio(24, 50));
        const std::optional<bool> holds = zoneCriterionHolds(o, c.meanRadiant, c.category);
        ASSERT_TRUE(holds);
        EXPECT_EQ(*holds, at && at->cool <= 24 && 24 <= at->warm);
    }
}

// Moving air cools: the warm edge rises with the speed. Each edge checked against the PMV with the
// cooling effect, its operative temperature turned back into the air temperature it came from.
TEST(ComfortZone, AirSpeedZoneWidensToWarmerOperativeTemperatures) {
    const double meanRadiant = 26;
    const Occupant o = occupant(ComfortMethod::Ashrae55, 0.1, 1.1, 0.5);
    const ZoneGrid grid{.levelLow = 0, .levelHigh = 1.2, .levelStep = 0.3};
    const ComfortZoneResult zone = airSpeedZone(o, meanRadiant, grid);
    ASSERT_TRUE(zone.value);
    ASSERT_EQ(zone.value->slices.size(), 5u);
    const auto pmvAt = [&](double to, double v) {
        const double a = v < 0.2 ? 0.5 : v < 0.6 ? 0.6 : 0.7;
        Occupant at = o;
        at.airSpeed = v;
        at.airTemperature = (to - (1 - a) * meanRadiant) / a;
        const WholeBodyResult body = assessWholeBody(at, meanRadiant);
        return body.value && !body.value->gap ? roundHalfEven(body.value->pmv, 2) : NAN;
    };
    double previousWarm = -INFINITY;
    for (const ZoneSlice& s : zone.value->slices) {
        SCOPED_TRACE(testing::Message() << s.level << ": " << s.cool << " - " << s.warm);
        EXPECT_GT(s.warm, previousWarm);
        previousWarm = s.warm;
        EXPECT_LT(std::fabs(pmvAt(s.cool + kStep, s.level)), 0.5);
        EXPECT_LT(std::fabs(pmvAt(s.warm - kStep, s.level)), 0.5);
        EXPECT_LE(pmvAt(s.cool - kStep, s.level), -0.5);
        EXPECT_GE(pmvAt(s.warm + kStep, s.level), 0.5);
    }
}

TEST(ComfortZone, RefusesWhatNoBodyHas) {
    Occupant o = occupant(ComfortMethod::Iso7730, 0.1, 1.2, 0.5);
    EXPECT_EQ(psychrometricZone(o, NAN, ComfortCategory::B).errorCode, kInvalidArgument);
    EXPECT_EQ(psychrometricZone(o, 24, ComfortCategory::B, ZoneGrid{.levelStep = 0}).errorCode, kInvalidArgument);
    EXPECT_EQ(airSpeedZone(o, 24, ZoneGrid{.temperatureLow = 30, .temperatureHigh = 20}).errorCode, kInvalidArgument);
    o.clothing = -1;
    EXPECT_EQ(psychrometricZone(o, 24, ComfortCategory::B).errorCode, kInvalidArgument);
    o.clothing = 0.5;
    o.airTemperature.reset();
    EXPECT_EQ(airSpeedZone(o, 24).errorCode, kInvalidArgument);
    // A person the zone leaves no room for: nothing to draw, no error.
    Occupant hot = occupant(ComfortMethod::Iso7730, 0.1, 4, 2);
    const ComfortZoneResult none = psychrometricZone(hot, 40, ComfortCategory::A);
    ASSERT_TRUE(none.value);
    EXPECT_TRUE(none.value->slices.empty());
}
