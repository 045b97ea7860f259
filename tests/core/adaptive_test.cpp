// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/adaptive_ashrae.h"
#include "core/adaptive_en.h"
#include "core/adaptive_seat.h"
#include "core/thermal_comfort.h"
#include "validation_table.h"

using namespace core;

namespace {

using validation::Units;
using validation::unitsOf;

// A limit in the table: null where the model does not apply.
void expectTemperature(const nlohmann::json& out, const char* key, bool applies, double value, const Units& units,
                       double tolerance) {
    // A row need not carry each output, so an absent key checks nothing; the table decides what is
    // compared.
    if (!out.contains(key)) return;
    SCOPED_TRACE(key);
    if (out.at(key).is_null()) {
        // Null must agree with the range flag the caller passes in `applies`. The return that
        // follows matters, because reading null as a double would throw.
        EXPECT_FALSE(applies);
        return;
    }
    EXPECT_TRUE(applies);
    // The computed value goes through the row's own units first, so difference and tolerance are
    // both taken on the number as the table gives it.
    EXPECT_NEAR(units.shown(value), out.at(key).get<double>(), tolerance);
}

}  // namespace

// The public ASHRAE 55 adaptive table, within its tolerance; the limits, which it gives no
// tolerance of their own, within the comfort temperature's.
TEST(AdaptiveAshrae, ReproducesTheValidationTable) {
    const validation::Table table = validation::load("ts_adaptive_ashrae.json");
    // With no rows the loop below would run zero times and the test would pass without checking a
    // thing.
    ASSERT_FALSE(table.inputs.empty());
    const double tolerance = table.tolerance.at("tmp_cmf").get<double>();
    for (std::size_t i = 0; i < table.inputs.size(); ++i) {
        const nlohmann::json& in = table.inputs[i];
        const nlohmann::json& out = table.outputs[i];
        SCOPED_TRACE(in.dump());
        const Units units = unitsOf(in);
        // The calculation works in °C and takes both temperatures converted; the speed and the
        // running mean are converted the same way before use.
        const double ta = units.celsius(in.at("tdb").get<double>()), tr = units.celsius(in.at("tr").get<double>());
        const double v = units.speed(in.at("v").get<double>());
        const double to = operativeTemperature(ta, tr, v, ComfortMethod::Ashrae55);
        // Metabolic rate and clothing are held at 1.2 and 0.7, inside the ranges of 1.0 to 1.3 and
        // 0.5 to 1.0 that ApplicabilityLimits checks, so only the outdoor temperature decides
        // whether the limits apply.
        const AshraeAdaptiveResult result =
            assessAdaptiveAshrae(units.celsius(in.at("t_running_mean").get<double>()), to, v, 1.2, 0.7);
        // An assertion rather than an expectation, since the next line dereferences the value.
        ASSERT_TRUE(result.value);
        const AshraeAdaptive& a = *result.value;
        expectTemperature(out, "tmp_cmf", a.outdoorInRange, a.comfort, units, tolerance);
        expectTemperature(out, "tmp_cmf_80_low", a.outdoorInRange, a.low80, units, tolerance);
        expectTemperature(out, "tmp_cmf_80_up", a.outdoorInRange, a.high80, units, tolerance);
        expectTemperature(out, "tmp_cmf_90_low", a.outdoorInRange, a.low90, units, tolerance);
        expectTemperature(out, "tmp_cmf_90_up", a.outdoorInRange, a.high90, units, tolerance);
        if (out.contains("acceptability_80")) {
            EXPECT_EQ(a.acceptable80, out.at("acceptability_80").get<bool>());
        }
        if (out.contains("acceptability_90")) {
            EXPECT_EQ(a.acceptable90, out.at("acceptability_90").get<bool>());
        }
    }
}

// Table 5.4.2.4 raises only the upper limits, only above 25 °C operative, by the row at or below
// the speed; the limits and the operative temperature are judged as shown.
TEST(AdaptiveAshrae, ElevatedAirSpeedRaisesTheUpperLimitsAbove25) {
    // At 24 °C outdoors the comfort temperature is 0.31 * 24 + 17.8 = 25.24; adding 3.5 and 2.5
    // gives 28.74 and 27.74, shown as 28.7 and 27.7. At 0.6 m/s the increase of 1.2 lifts them to
    // 29.9 and 28.9, so 28.5 becomes acceptable at 90 % as well. At 10 °C the base is 20.9 and the
    // limits 24.4 and 23.4.
    const struct {
        double outdoor, to, v, increase, high80, high90;
        bool acceptable80, acceptable90;
    } rows[] = {
        {24, 28.5, 0.3, 0, 28.7, 27.7, true, false},   // t_cmf 25,24: 80 % to 28,74 -> 28,7, 90 % 27,7
        {24, 28.5, 0.6, 1.2, 29.9, 28.9, true, true},  // 1,2 K from 0,6 m/s
        {24, 28.5, 0.89, 1.2, 29.9, 28.9, true, true},
        {24, 28.5, 0.9, 1.8, 30.5, 29.5, true, true},
        {24, 30.5, 1.2, 2.2, 30.9, 29.9, true, false},
        {24, 30.5, 2.0, 2.2, 30.9, 29.9, true, false},   // beyond the table: its last row
        {10, 25.0, 1.2, 0, 24.4, 23.4, false, false},    // 25,00 is not above 25
        {10, 25.004, 1.2, 0, 24.4, 23.4, false, false},  // shown as 25,00 too
        {10, 25.006, 1.2, 2.2, 26.6, 25.6, true, true},  // 25,01: above
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.outdoor << " " << r.to << " " << r.v);
        const AshraeAdaptiveResult result = assessAdaptiveAshrae(r.outdoor, r.to, r.v, 1.1, 0.6);
        ASSERT_TRUE(result.value);
        EXPECT_DOUBLE_EQ(result.value->airSpeedIncrease, r.increase);
        // The limits come back already rounded to one decimal, so they are compared as exact
        // doubles and not within a tolerance: 29.94 has to arrive as 29.9.
        EXPECT_DOUBLE_EQ(result.value->high80, r.high80);
        EXPECT_DOUBLE_EQ(result.value->high90, r.high90);
        EXPECT_EQ(result.value->acceptable80, r.acceptable80);
        EXPECT_EQ(result.value->acceptable90, r.acceptable90);
    }
}

// §5.4.1 and §5.4.2: each range inclusive, each reported on its own; only the outdoor temperature's
// takes the verdict away.
TEST(AdaptiveAshrae, ApplicabilityLimits) {
    // The first two rows put all three inputs on their lower and then their upper ends at once.
    // Each later row moves a single input 0.01 beyond one end, so a flag that reacts to the wrong
    // input shows up.
    const struct {
        double outdoor, met, clo;
        bool outdoor_, met_, clo_;
    } rows[] = {
        {10, 1.0, 0.5, true, true, true},     {33.5, 1.3, 1.0, true, true, true}, {9.99, 1.2, 0.7, false, true, true},
        {33.51, 1.2, 0.7, false, true, true}, {20, 0.99, 0.7, true, false, true}, {20, 1.31, 0.7, true, false, true},
        {20, 1.2, 0.49, true, true, false},   {20, 1.2, 1.01, true, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.outdoor << " " << r.met << " " << r.clo);
        const AshraeAdaptiveResult result = assessAdaptiveAshrae(r.outdoor, 24, 0.1, r.met, r.clo);
        // Being out of range is no error: a value is still returned and its flags tell which input
        // lies outside.
        ASSERT_TRUE(result.value);
        EXPECT_EQ(result.value->outdoorInRange, r.outdoor_);
        EXPECT_EQ(result.value->metabolicInRange, r.met_);
        EXPECT_EQ(result.value->clothingInRange, r.clo_);
        if (!r.outdoor_) {
            EXPECT_FALSE(result.value->acceptable80 || result.value->acceptable90);
        }
    }
    // Input that is not finite, or a negative speed, is refused with an error code instead of
    // being reported as out of range.
    EXPECT_EQ(assessAdaptiveAshrae(NAN, 24, 0.1, 1.2, 0.7).errorCode, kInvalidArgument);
    EXPECT_EQ(assessAdaptiveAshrae(20, 24, -0.1, 1.2, 0.7).errorCode, kInvalidArgument);
    EXPECT_EQ(assessAdaptiveAshrae(20, INFINITY, 0.1, 1.2, 0.7).errorCode, kInvalidArgument);
}

// The public EN 16798-1 adaptive table, within its tolerance.
TEST(AdaptiveEn, ReproducesTheValidationTable) {
    const validation::Table table = validation::load("ts_adaptive_en.json");
    ASSERT_FALSE(table.inputs.empty());
    const double tolerance = table.tolerance.at("tmp_cmf").get<double>();
    const char* names[3] = {"i", "ii", "iii"};
    for (std::size_t i = 0; i < table.inputs.size(); ++i) {
        const nlohmann::json& in = table.inputs[i];
        const nlohmann::json& out = table.outputs[i];
        SCOPED_TRACE(in.dump());
        const Units units = unitsOf(in);
        const double ta = in.at("tdb").get<double>(), tr = in.at("tr").get<double>();
        // This model weighs air and radiant temperature by the ISO 7730 method, where the ASHRAE
        // test above uses the Ashrae55 one; swapping them would shift the operative temperature
        // and with it the categories.
        const double to = operativeTemperature(ta, tr, in.at("v").get<double>(), ComfortMethod::Iso7730);
        const EnAdaptiveResult result = assessAdaptiveEn(in.at("t_running_mean").get<double>(), to);
        ASSERT_TRUE(result.value);
        const EnAdaptive& a = *result.value;
        expectTemperature(out, "tmp_cmf", a.outdoorInRange, a.comfort, units, tolerance);
        for (int c = 0; c < 3; ++c) {
            const std::string name = names[c];
            expectTemperature(out, ("tmp_cmf_cat_" + name + "_up").c_str(), a.outdoorInRange, a.upper[c], units,
                              tolerance);
            // The lower limits are expected wherever the outdoor temperature is in range;
            // `lowerLimitsInRange`, which is already false at 14.9 °C, plays no part here.
            expectTemperature(out, ("tmp_cmf_cat_" + name + "_low").c_str(), a.outdoorInRange, a.lower[c], units,
                              tolerance);
            const std::string key = "acceptability_cat_" + name;
            if (out.contains(key)) {
                EXPECT_EQ(a.category <= static_cast<EnCategory>(c), out.at(key).get<bool>()) << key;
            }
        }
    }
}

// The categories nest, the best that holds wins, each limit inclusive as shown; the lower limits'
// own range starts at 15 °C.
TEST(AdaptiveEn, CategoriesAndRanges) {
    // θ_rm 20: θ_c 25,4; I 22,4-27,4, II 21,4-28,4, III 20,4-29,4.
    const struct {
        // The bands are lopsided, +2/-3, +3/-4 and +4/-5 K around 25.4. An operative temperature
        // of 27.404 is judged as 27.40 and stays in I, while 27.406 becomes 27.41 and falls to II.
        // In the rows at 9.9 and 30.1 outdoors the category is None only because the outdoor
        // temperature is out of range: 28.7 is almost the comfort temperature there.
        double outdoor, to;
        EnCategory category;
        bool inRange, lowerInRange;
    } rows[] = {
        {20, 25.4, EnCategory::I, true, true},     {20, 27.4, EnCategory::I, true, true},
        {20, 27.404, EnCategory::I, true, true},   {20, 27.406, EnCategory::II, true, true},
        {20, 22.4, EnCategory::I, true, true},     {20, 22.39, EnCategory::II, true, true},
        {20, 29.4, EnCategory::III, true, true},   {20, 29.41, EnCategory::None, true, true},
        {20, 20.39, EnCategory::None, true, true}, {14.9, 22, EnCategory::I, true, false},
        {10, 22, EnCategory::I, true, false},      {9.9, 22, EnCategory::None, false, false},
        {30, 28.7, EnCategory::I, true, true},     {30.1, 28.7, EnCategory::None, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.outdoor << " " << r.to);
        const EnAdaptiveResult result = assessAdaptiveEn(r.outdoor, r.to);
        ASSERT_TRUE(result.value);
        EXPECT_EQ(result.value->category, r.category);
        EXPECT_EQ(result.value->outdoorInRange, r.inRange);
        EXPECT_EQ(result.value->lowerLimitsInRange, r.lowerInRange);
    }
    EXPECT_EQ(assessAdaptiveEn(NAN, 24).errorCode, kInvalidArgument);
    EXPECT_EQ(assessAdaptiveEn(20, -INFINITY).errorCode, kInvalidArgument);
}

TEST(AdaptiveEn, RunningMeanWeighsTheLastSevenDays) {
    // Equal days must return their own value, which holds only if the weights add up to the
    // divisor.
    const double constant[7] = {18, 18, 18, 18, 18, 18, 18};
    EXPECT_NEAR(enRunningMean(constant), 18, 1e-12);
    // Index 0 is yesterday, with weight 1. The divisor is 3.8, so a lone 3.8 there gives 1, and
    // the same value at index 6, a week ago, gives its weight of 0.2.
    const double yesterdayOnly[7] = {3.8, 0, 0, 0, 0, 0, 0};
    EXPECT_NEAR(enRunningMean(yesterdayOnly), 1, 1e-12);
    const double weekAgoOnly[7] = {0, 0, 0, 0, 0, 0, 3.8};
    EXPECT_NEAR(enRunningMean(weekAgoOnly), 0.2, 1e-12);
}

// The seat under its model: the operative temperature each standard weighs, nothing to judge
// without a model or the outdoor temperature, and the occupant's checks.
TEST(AdaptiveSeat, JudgesTheSeatsOperativeTemperatureByItsModel) {
    // One occupant is changed step by step through the test, so each check depends on the
    // assignments before it.
    Occupant o;
    o.airTemperature = 26;
    o.airSpeed = 0.3;
    o.metabolicRate = 1.1;
    o.clothing = 0.6;
    o.outdoorTemperature = 20;
    EXPECT_FALSE(assessAdaptiveSeat(o, 22).value);  // no model
    o.adaptive = AdaptiveModel::Ashrae55;
    AdaptiveSeatResult seat = assessAdaptiveSeat(o, 22);
    // The model's own result is tested together with the value, since the checks below dereference
    // both.
    ASSERT_TRUE(seat.value && seat.value->ashrae);
    // 15.6 + 8.8 = 24.4, against a comfort temperature of 6.2 + 17.8 = 24.0: well within the 2.5 K
    // of the 90 % band.
    EXPECT_DOUBLE_EQ(seat.value->operative, 0.6 * 26 + 0.4 * 22);  // Appendix A, 0,2-0,6 m/s
    EXPECT_DOUBLE_EQ(seat.value->ashrae->comfort, 0.31 * 20 + 17.8);
    EXPECT_TRUE(seat.value->ashrae->acceptable90);
    o.adaptive = AdaptiveModel::En16798;
    seat = assessAdaptiveSeat(o, 22);
    ASSERT_TRUE(seat.value && seat.value->en);
    // The air temperature is weighted by the square root of ten times the speed, here 10 * 0.3 =
    // 3. That gives about 24.54, inside category I's 22.4 to 27.4 for 20 °C outdoors.
    EXPECT_NEAR(seat.value->operative, (26 * std::sqrt(3.0) + 22) / (1 + std::sqrt(3.0)), 1e-12);  // ISO 7726
    EXPECT_EQ(seat.value->en->category, EnCategory::I);
    o.outdoorTemperature.reset();
    // A missing outdoor temperature means nothing to judge: neither a value nor an error. A NaN,
    // tried next, is bad input and does set the error code.
    EXPECT_FALSE(assessAdaptiveSeat(o, 22).value);
    EXPECT_FALSE(assessAdaptiveSeat(o, 22).errorCode);
    o.outdoorTemperature = NAN;
    EXPECT_EQ(assessAdaptiveSeat(o, 22).errorCode, kInvalidArgument);
    // Made valid again, so that the infinite radiant temperature is the only thing left to refuse.
    o.outdoorTemperature = 20;
    EXPECT_EQ(assessAdaptiveSeat(o, INFINITY).errorCode, kInvalidArgument);
}
