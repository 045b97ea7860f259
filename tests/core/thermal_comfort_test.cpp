// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/thermal_comfort.h"

using namespace core;

namespace {

// The five numbers share a type, so a swapped pair compiles without complaint. Their order is air
// temperature, humidity, speed, met and clo, whereas coolingEffect and fangerPmv take the speed
// before the humidity.
Occupant occupantAt(double ta, double rh, double v, double met, double clo, ComfortMethod method,
                    Posture posture = Posture::Seated) {
    Occupant o;
    o.airTemperature = ta;
    o.relativeHumidity = rh;
    o.airSpeed = v;
    o.metabolicRate = met;
    o.clothing = clo;
    o.method = method;
    o.posture = posture;
    return o;
}

}  // namespace

// Reference values of the ASHRAE 55-2020 method as the CBE tools compute it (standing person): the
// cooling effect, and the PMV at 0,1 m/s of air and radiant temperatures lowered by it.
TEST(ThermalComfort, ElevatedAirSpeedCoolsBySetAsAshrae55Says) {
    ASSERT_TRUE(coolingEffect(25, 25, 0.3, 50, 1.2, 0.5, Posture::Standing));
    EXPECT_NEAR(*coolingEffect(25, 25, 0.3, 50, 1.2, 0.5, Posture::Standing), 1.68, 0.01);
    // At 0.1 m/s and below the effect is zero and not empty: 0.1 is the still-air speed the effect
    // is measured against, and an empty result would mean that none was found.
    EXPECT_EQ(*coolingEffect(25, 25, 0.1, 50, 1.2, 0.5, Posture::Standing), 0);
    EXPECT_EQ(*coolingEffect(25, 25, 0.05, 50, 1.2, 0.5, Posture::Standing), 0);
    // The single temperature t serves as both air and mean radiant temperature, and pmv is the
    // expected result once the cooling effect has been taken off both.
    const struct {
        double t, v, met, clo, pmv;
    } rows[] = {
        {26, 0.9, 1.3, 0.7, -0.14}, {24, 0.6, 1.3, 0.7, -0.43}, {22, 0.3, 1.3, 0.7, -0.57}, {41, 2, 0.7, 2.1, 4.48}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.t << " at " << r.v);
        const std::optional<double> ce = coolingEffect(r.t, r.t, r.v, 50, r.met, r.clo, Posture::Standing);
        ASSERT_TRUE(ce);
        EXPECT_GT(*ce, 0);
        // The speed passed here is 0.1 and not r.v, because the lowered temperatures already carry
        // the cooling by moving air. Passing r.v would count it twice.
        EXPECT_NEAR(*fangerPmv(r.t - *ce, r.t - *ce, 0.1, 50, r.met, r.clo), r.pmv, 0.01);
    }
    // The whole path: relative speed 0,1 + 0,3 x 0,4 and dynamic clothing 0,5 (0,6 + 0,4 / 1,4).
    const WholeBodyResult body =
        assessWholeBody(occupantAt(25, 50, 0.1, 1.4, 0.5, ComfortMethod::Ashrae55, Posture::Standing), 25);
    ASSERT_TRUE(body.value);
    EXPECT_NEAR(body.value->relativeSpeed, 0.22, 1e-12);
    EXPECT_NEAR(body.value->clothing, 0.5 * (0.6 + 0.4 / 1.4), 1e-12);
    EXPECT_GT(body.value->coolingEffect, 0);
    EXPECT_NEAR(body.value->pmv, 0.0, 0.01);
    // The percentage dissatisfied is 100 - 95 exp(...), which has its minimum of 5 at a PMV of 0,
    // so this follows from the line above.
    EXPECT_NEAR(body.value->ppd, 5.0, 0.1);
    EXPECT_TRUE(body.value->ashraeCompliant);
}

TEST(ThermalComfort, RelativeSpeedAndDynamicClothingStartAboveRest) {
    // At 1 met the speed comes back unchanged, hence the exact comparison. Above it 0.3 m/s is
    // added per met: 0.1 + 0.3 x (2 - 1) = 0.4.
    EXPECT_EQ(relativeAirSpeed(0.1, 1.0), 0.1);
    EXPECT_NEAR(relativeAirSpeed(0.1, 2.0), 0.4, 1e-12);
    // Up to and including 1.2 met the clothing is returned as given. Above that it is scaled by
    // 0.6 + 0.4 / met, so 1.0 clo at 2 met becomes 0.8.
    EXPECT_EQ(dynamicClothing(0.5, 1.2), 0.5);
    EXPECT_NEAR(dynamicClothing(1.0, 2.0), 0.8, 1e-12);
}

TEST(ThermalComfort, OperativeTemperatureWeighsAirByMethod) {
    // ISO 7730 weighs the air by the square root of ten times the speed, against 1 for the radiant
    // temperature. ASHRAE 55 uses steps: 0.5 for the air below 0.2 m/s, 0.6 from 0.2 and 0.7 from
    // 0.6. At 0.2 that gives 0.6 x 22 + 0.4 x 26 = 23.6.
    const struct {
        double v;
        ComfortMethod method;
        double to;
    } cases[] = {
        {0.1, ComfortMethod::Iso7730, 24},            // sqrt(1) = 1: the plain mean
        {0.4, ComfortMethod::Iso7730, 22 + 4.0 / 3},  // sqrt(4) = 2: air twice radiant
        {0, ComfortMethod::Iso7730, 26},              // still air: radiant alone
        {0.19, ComfortMethod::Ashrae55, 24},
        {0.2, ComfortMethod::Ashrae55, 23.6},
        {0.6, ComfortMethod::Ashrae55, 23.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_NEAR(operativeTemperature(22, 26, c.v, c.method), c.to, 1e-12);
    }
}

TEST(ThermalComfort, WholeBodyCategoryIsJudgedAsShown) {
    // The PMV is rounded to two decimals before it is judged: 0.194 shows as 0.19 and stays in A,
    // 0.196 shows as 0.20 and falls to B. The bounds themselves are outside, so 0.5 is already C,
    // and the sign does not matter.
    const struct {
        double pmv;
        ComfortCategory category;
    } cases[] = {
        {0.0, ComfortCategory::A},    {0.194, ComfortCategory::A},   {0.196, ComfortCategory::B},
        {-0.49, ComfortCategory::B},  {0.5, ComfortCategory::C},     {-0.69, ComfortCategory::C},
        {0.7, ComfortCategory::None}, {-2.5, ComfortCategory::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pmv);
        EXPECT_EQ(wholeBodyCategory(c.pmv), c.category);
    }
}

TEST(ThermalComfort, InputsOutsideTheRangeStillGiveNumbersAndSaySo) {
    // Each expected mask has one bit per RangeItem, at the position of its enumerator. The limits
    // depend on the method: 31 °C air is flagged under ISO 7730, while 35 °C passes under ASHRAE
    // 55. In the humid case the temperature is fine, but 80 % at 29 °C is about 3.2 kPa of vapour,
    // above the 2.7 kPa limit.
    const struct {
        const char* name;
        Occupant occupant;
        double tr;
        unsigned outside;
    } cases[] = {
        {"inside", occupantAt(22, 50, 0.1, 1.2, 0.5, ComfortMethod::Iso7730), 22, 0},
        {"hot air", occupantAt(31, 50, 0.1, 1.2, 0.5, ComfortMethod::Iso7730), 31,
         1u << static_cast<int>(RangeItem::AirTemperature)},
        {"cold radiant, fast air", occupantAt(22, 50, 1.5, 1.2, 0.5, ComfortMethod::Iso7730), 5,
         (1u << static_cast<int>(RangeItem::MeanRadiant)) | (1u << static_cast<int>(RangeItem::AirSpeed)) |
             (1u << static_cast<int>(RangeItem::Pmv))},
        {"resting, heavy clothes", occupantAt(20, 50, 0.1, 0.7, 2.5, ComfortMethod::Iso7730), 20,
         (1u << static_cast<int>(RangeItem::MetabolicRate)) | (1u << static_cast<int>(RangeItem::Clothing))},
        {"humid", occupantAt(29, 80, 0.1, 1.2, 0.5, ComfortMethod::Iso7730), 29,
         1u << static_cast<int>(RangeItem::VapourPressure)},
        {"ashrae warmer air", occupantAt(35, 50, 0.1, 1.2, 0.5, ComfortMethod::Ashrae55), 25, 0},
        {"ashrae 2,5 met", occupantAt(22, 50, 0.1, 2.5, 0.5, ComfortMethod::Ashrae55), 22,
         1u << static_cast<int>(RangeItem::MetabolicRate)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WholeBodyResult body = assessWholeBody(c.occupant, c.tr);
        ASSERT_TRUE(body.value);
        EXPECT_FALSE(body.errorCode);
        EXPECT_TRUE(std::isfinite(body.value->pmv));
        // Compares the whole mask, so a flag raised without cause fails as well as a missing one.
        EXPECT_EQ(body.value->outOfRange, c.outside);
    }
}

TEST(ThermalComfort, InputsNoBodyHasAreInvalidAndAnEmptyAirTemperatureAssessesNothing) {
    // Starts from a valid occupant and changes one field, so each rejection below can come from
    // that field alone.
    const auto with = [](auto change) {
        Occupant o = occupantAt(22, 50, 0.1, 1.2, 0.5, ComfortMethod::Iso7730);
        change(o);
        return o;
    };
    const Occupant invalid[] = {
        with([](Occupant& o) { o.airSpeed = -0.1; }),          with([](Occupant& o) { o.relativeHumidity = 101; }),
        with([](Occupant& o) { o.metabolicRate = 0; }),        with([](Occupant& o) { o.clothing = -0.5; }),
        with([](Occupant& o) { o.turbulenceIntensity = -1; }), with([](Occupant& o) { o.airTemperature = -300; }),
        with([](Occupant& o) { o.airTemperature = NAN; }),
    };
    // NAN has a row of its own because every ordering comparison with it is false, so it can slip
    // through a check that only looks for values that are too small or too large.
    for (const Occupant& o : invalid) {
        const WholeBodyResult body = assessWholeBody(o, 22);
        EXPECT_EQ(body.errorCode, kInvalidArgument);
        EXPECT_FALSE(body.value);
    }
    Occupant noAir = occupantAt(22, 50, 0.1, 1.2, 0.5, ComfortMethod::Iso7730);
    // No air temperature means nothing to assess, which is not an error. Callers have to expect a
    // result with neither a value nor a code.
    noAir.airTemperature.reset();
    const WholeBodyResult body = assessWholeBody(noAir, 22);
    EXPECT_FALSE(body.errorCode);
    EXPECT_FALSE(body.value);
}
