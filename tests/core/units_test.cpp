// SPDX-License-Identifier: GPL-3.0-or-later
// SI and IP: the conversions against known points and the public tables' IP rows, every limit
// judged on the value as shown in either system, and typed texts converted back and forth.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/adaptive_ashrae.h"
#include "core/adaptive_en.h"
#include "core/local_discomfort.h"
#include "core/numeric.h"
#include "core/radiant_asymmetry.h"
#include "core/seat_assessment.h"
#include "core/study_run.h"
#include "core/thermal_comfort.h"
#include "core/units.h"
#include "test_locales.h"
#include "validation_table.h"

using namespace core;

namespace {

constexpr UnitSystem SI = UnitSystem::SI;
constexpr UnitSystem IP = UnitSystem::IP;
// Kept apart from DT because a temperature is scaled by 1.8 and shifted by 32, while a difference
// is only scaled: 5 °C is 41 °F, but 5 K is 9 °F. Using the wrong one puts a result off by 32.
constexpr Quantity T = Quantity::Temperature;
constexpr Quantity DT = Quantity::TemperatureDifference;
constexpr Quantity V = Quantity::AirSpeed;

bool inchPound(const nlohmann::json& in) {
    // A row that names no units counts as SI, so the tests of the IP rows pass over it.
    const std::string units = in.value("units", std::string("si"));
    return units == "ip" || units == "IP";
}

// The tables' IP speeds are in ft/s; the program's in ft/min.
double metresPerSecond(double feetPerSecond) { return toSi(V, feetPerSecond * 60, IP); }

}  // namespace

TEST(Units, ConvertsKnownPoints) {
    // The points include -40, where both scales agree, and 0.00508 m/s, which is exactly 1 ft/min.
    // The negative difference checks that no offset creeps in.
    const struct {
        Quantity quantity;
        double si, ip;
    } rows[] = {
        {T, 0, 32},          {T, 100, 212},   {T, -40, -40},        {T, 37, 98.6},
        {T, 25, 77},         {DT, 1, 1.8},    {DT, 14, 25.2},       {DT, -5, -9},
        {V, 1, 196.8503937}, {V, 0.00508, 1}, {V, 0.2, 39.3700787}, {V, 0.3048 / 60 * 40, 40},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.si);
        // Looser than the check on the way back because some speeds in the table are written with
        // just seven decimals.
        EXPECT_NEAR(toUnits(row.quantity, row.si, IP), row.ip, 1e-7);
        EXPECT_NEAR(toSi(row.quantity, row.ip, IP), row.si, 1e-9);
        // Converting SI to SI has to return the same double, not one that went through a
        // calculation, so these two compare exactly.
        EXPECT_EQ(toUnits(row.quantity, row.si, SI), row.si);
        EXPECT_EQ(toSi(row.quantity, row.si, SI), row.si);
    }
    EXPECT_EQ(unitSymbol(T, SI), "\u00B0C");
    EXPECT_EQ(unitSymbol(DT, SI), "K");
    EXPECT_EQ(unitSymbol(V, SI), "m/s");
    EXPECT_EQ(unitSymbol(T, IP), "\u00B0F");
    // In IP a temperature and a difference share one symbol, so the quantity cannot be told from
    // the unit text.
    EXPECT_EQ(unitSymbol(DT, IP), "\u00B0F");
    EXPECT_EQ(unitSymbol(V, IP), "ft/min");
    // Checks that each key leads back to its system without fixing how it is spelled. Matching is
    // strict: the lower-case "ip" found in the public tables is not a key of the program.
    EXPECT_EQ(unitSystemOf(unitSystemKey(IP)), IP);
    EXPECT_EQ(unitSystemOf(unitSystemKey(SI)), SI);
    EXPECT_EQ(unitSystemOf("ip"), std::nullopt);
}

// Every IP row of the public tables, its inputs taken into SI and its outputs out of it by the
// program's conversions, within the table's tolerance.
TEST(Units, ReproduceThePublicTablesIpRows) {
    // Counts the rows really compared. Without it, a table whose rows no longer matched the filter
    // would pass with nothing tested.
    int rows = 0;
    {
        const validation::Table table = validation::load("ts_cooling_effect.json");
        const double tolerance = table.tolerance.at("ce").get<double>();
        for (std::size_t i = 0; i < table.inputs.size(); ++i) {
            const nlohmann::json& in = table.inputs[i];
            if (!inchPound(in)) continue;
            SCOPED_TRACE(in.dump());
            const std::optional<double> ce =
                coolingEffect(toSi(T, in.at("tdb"), IP), toSi(T, in.at("tr"), IP), metresPerSecond(in.at("vr")),
                              in.at("rh"), in.at("met"), in.at("clo"), Posture::Standing);
            ASSERT_TRUE(ce);
            // The effect is a temperature difference, so it converts as DT; as T it would gain 32.
            EXPECT_NEAR(toUnits(DT, *ce, IP), table.outputs[i].at("ce").get<double>(), tolerance);
            ++rows;
        }
    }
    {
        const validation::Table table = validation::load("ts_pmv_ppd.json");
        const double pmvTolerance = table.tolerance.at("pmv").get<double>();
        const double ppdTolerance = table.tolerance.at("ppd").get<double>();
        for (std::size_t i = 0; i < table.inputs.size(); ++i) {
            const nlohmann::json& in = table.inputs[i];
            // Rows whose PMV is null are skipped, because reading a JSON null as a number throws.
            if (!inchPound(in) || table.outputs[i].at("pmv").is_null()) continue;
            SCOPED_TRACE(in.dump());
            const double ta = toSi(T, in.at("tdb"), IP), tr = toSi(T, in.at("tr"), IP);
            const double v = metresPerSecond(in.at("vr"));
            // under ASHRAE 55 above 0,1 m/s the PMV of the temperatures less the cooling effect
            double ce = 0;
            // At 0.1 m/s or less the effect stays 0 and the temperatures go in unchanged.
            if (v > 0.1) {
                const std::optional<double> effect =
                    coolingEffect(ta, tr, v, in.at("rh"), in.at("met"), in.at("clo"), Posture::Standing);
                ASSERT_TRUE(effect);
                ce = *effect;
            }
            // The speed is capped at 0.1 because the effect already stands for the rest. A row at
            // 0.3 m/s is computed at 0.1 with lowered temperatures; one at 0.05 keeps its own
            // speed.
            const std::optional<double> pmv =
                fangerPmv(ta - ce, tr - ce, std::min(v, 0.1), in.at("rh"), in.at("met"), in.at("clo"));
            ASSERT_TRUE(pmv);
            EXPECT_NEAR(*pmv, table.outputs[i].at("pmv").get<double>(), pmvTolerance);
            EXPECT_NEAR(predictedPercentDissatisfied(*pmv), table.outputs[i].at("ppd").get<double>(), ppdTolerance);
            ++rows;
        }
    }
    {
        const validation::Table table = validation::load("ts_adaptive_ashrae.json");
        const double tolerance = table.tolerance.at("tmp_cmf").get<double>();
        for (std::size_t i = 0; i < table.inputs.size(); ++i) {
            const nlohmann::json& in = table.inputs[i];
            if (!inchPound(in) || table.outputs[i].at("tmp_cmf").is_null()) continue;
            SCOPED_TRACE(in.dump());
            const double v = metresPerSecond(in.at("v"));
            // The adaptive model takes one operative temperature, so air and radiant are combined
            // first. The speed has to be in m/s by then, since it selects the weight of the air.
            const double to =
                operativeTemperature(toSi(T, in.at("tdb"), IP), toSi(T, in.at("tr"), IP), v, ComfortMethod::Ashrae55);
            const AshraeAdaptiveResult result =
                assessAdaptiveAshrae(toSi(T, in.at("t_running_mean"), IP), to, v, 1.2, 0.7);
            ASSERT_TRUE(result.value);
            // The comfort temperature is a point on the scale, so it converts as T, unlike the
            // cooling effect above.
            EXPECT_NEAR(toUnits(T, result.value->comfort, IP), table.outputs[i].at("tmp_cmf").get<double>(), tolerance);
            ++rows;
        }
    }
    {
        const validation::Table table = validation::load("ts_ankle_draft.json");
        const double tolerance = table.tolerance.at("ppd_ad").get<double>();
        for (std::size_t i = 0; i < table.inputs.size(); ++i) {
            const nlohmann::json& in = table.inputs[i];
            if (!inchPound(in)) continue;
            SCOPED_TRACE(in.dump());
            // Here the PMV is taken at the row's own speed, with no cooling effect. The speed at
            // the ankles is a separate input and enters only in the next step.
            const std::optional<double> sensation =
                fangerPmv(toSi(T, in.at("tdb"), IP), toSi(T, in.at("tr"), IP), metresPerSecond(in.at("vr")),
                          in.at("rh"), in.at("met"), in.at("clo"));
            ASSERT_TRUE(sensation);
            EXPECT_NEAR(ankleDraftDissatisfied(*sensation, metresPerSecond(in.at("v_ankle"))),
                        table.outputs[i].at("ppd_ad").get<double>(), tolerance);
            ++rows;
        }
    }
    // the cooling effect's row, the PMV's eleven, the adaptive comfort's two and the ankle draft's
    EXPECT_EQ(rows, 15);
}

// At each limit, in either system, the verdict is that of the number shown against the limit
// shown: 4,9972 K shows as 5,00 K (at the limit, not met) and as 8,99 °F (below 9,00 °F, met).
TEST(Units, JudgesEachLimitOnTheValueAsShown) {
    // Both numbers are rounded to two decimals before they are compared. 4.9944 K shows as 4.99 K
    // and 8.99 °F, below both limits. 4.9975 K shows as 5.00 K and, from 8.9955, as 9.00 °F, so it
    // fails in both. The negative value checks that an asymmetry just below zero still meets.
    const struct {
        AsymmetryKind kind;
        double kelvins;
        bool meetsSi, meetsIp;
    } asymmetries[] = {
        {AsymmetryKind::WarmCeiling, 4.9, true, true},     {AsymmetryKind::WarmCeiling, 4.9944, true, true},
        {AsymmetryKind::WarmCeiling, 4.9972, false, true}, {AsymmetryKind::WarmCeiling, 4.9975, false, false},
        {AsymmetryKind::WarmCeiling, 5, false, false},     {AsymmetryKind::CoolWall, 9.9972, false, true},
        {AsymmetryKind::CoolCeiling, 13.997, false, true}, {AsymmetryKind::CoolCeiling, 13.998, false, false},
        {AsymmetryKind::WarmWall, 22.997, false, true},    {AsymmetryKind::WarmWall, 22.9944, true, true},
        {AsymmetryKind::WarmWall, 23.004, false, false},   {AsymmetryKind::CoolWall, -0.002, true, true},
    };
    for (const auto& row : asymmetries) {
        SCOPED_TRACE(row.kelvins);
        EXPECT_EQ(judgeAsymmetry(row.kind, row.kelvins, SI).meetsLimit, row.meetsSi);
        EXPECT_EQ(judgeAsymmetry(row.kind, row.kelvins, IP).meetsLimit, row.meetsIp);
        // meetsLimitAsShown gives just the verdict, without the rest of judgeAsymmetry. Both are
        // held to the same columns so that they cannot drift apart.
        EXPECT_EQ(meetsLimitAsShown(row.kind, row.kelvins, SI), row.meetsSi);
        EXPECT_EQ(meetsLimitAsShown(row.kind, row.kelvins, IP), row.meetsIp);
        // The same kind is tried on two different axes with the same expected result: the limit
        // goes with what causes the asymmetry, not with the direction in which it is measured.
        for (LocalItem item : {LocalItem::FrontBack, LocalItem::Vertical}) {
            EXPECT_EQ(meetsAshraeLimit(item, row.kelvins, row.kind, Posture::Seated, SI), row.meetsSi);
            EXPECT_EQ(meetsAshraeLimit(item, row.kelvins, row.kind, Posture::Seated, IP), row.meetsIp);
        }
    }

    // For a warm ceiling, categories A and B both end at 5 K, so 4.9972 K jumps from C in SI to A
    // in IP with no B between. The last row is so close to 13 K that it reaches the bound in both
    // systems, as 13.00 K and 23.40 °F.
    const struct {
        AsymmetryKind kind;
        double kelvins;
        ComfortCategory si, ip;
    } asymmetryCategories[] = {
        {AsymmetryKind::WarmCeiling, 6.9972, ComfortCategory::None, ComfortCategory::C},  // 7,00 K; 12,59 °F < 12,60
        {AsymmetryKind::WarmCeiling, 4.9972, ComfortCategory::C, ComfortCategory::A},
        {AsymmetryKind::CoolCeiling, 17.997, ComfortCategory::None, ComfortCategory::C},  // 18,00 K; 32,39 °F
        {AsymmetryKind::CoolWall, 12.9999, ComfortCategory::None, ComfortCategory::None},
    };
    for (const auto& row : asymmetryCategories) {
        SCOPED_TRACE(row.kelvins);
        EXPECT_EQ(asymmetryCategory(row.kind, row.kelvins, SI), row.si);
        EXPECT_EQ(asymmetryCategory(row.kind, row.kelvins, IP), row.ip);
    }

    // the vertical air difference (bounds 2, 3, 4 K: 3,6, 5,4, 7,2 °F; ASHRAE 55 seated 3 K,
    // standing 4 K) and the floor (19-29 °C: 66,2-84,2 °F; C 17-31 °C: 62,6-87,8 °F)
    const struct {
        // The vertical difference has to stay below its bound, while the floor's range includes
        // its ends. So 2.9972 K, shown as 3.00 K and 5.39 °F, is C in SI and B in IP. A floor at
        // 18.997 °C shows as 19.00 °C, still A, but as 66.19 °F it is under 66.20 and drops to C,
        // because A and B share one range.
        LocalItem item;
        double value;
        ComfortCategory si, ip;
        bool seatedSi, seatedIp, standingSi, standingIp;
    } items[] = {
        {LocalItem::VerticalAir, 1.9972, ComfortCategory::B, ComfortCategory::A, true, true, true, true},
        {LocalItem::VerticalAir, 2.9972, ComfortCategory::C, ComfortCategory::B, false, true, true, true},
        {LocalItem::VerticalAir, 3.9972, ComfortCategory::None, ComfortCategory::C, false, false, false, true},
        {LocalItem::VerticalAir, 3.9975, ComfortCategory::None, ComfortCategory::None, false, false, false, false},
        {LocalItem::Floor, 18.997, ComfortCategory::A, ComfortCategory::C, true, false, true, false},
        {LocalItem::Floor, 18.998, ComfortCategory::A, ComfortCategory::A, true, true, true, true},
        {LocalItem::Floor, 29.003, ComfortCategory::A, ComfortCategory::C, true, false, true, false},
        {LocalItem::Floor, 29.002, ComfortCategory::A, ComfortCategory::A, true, true, true, true},
        {LocalItem::Floor, 31.003, ComfortCategory::C, ComfortCategory::None, false, false, false, false},
        {LocalItem::Floor, 16.997, ComfortCategory::C, ComfortCategory::None, false, false, false, false},
    };
    for (const auto& row : items) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(localCategory(row.item, row.value, SI), row.si);
        EXPECT_EQ(localCategory(row.item, row.value, IP), row.ip);
        // The function asks for a kind of asymmetry whatever the item. The rows for floor and
        // vertical air name none, so one fixed value serves them all.
        const AsymmetryKind any = AsymmetryKind::CoolWall;
        EXPECT_EQ(meetsAshraeLimit(row.item, row.value, any, Posture::Seated, SI), row.seatedSi);
        EXPECT_EQ(meetsAshraeLimit(row.item, row.value, any, Posture::Seated, IP), row.seatedIp);
        EXPECT_EQ(meetsAshraeLimit(row.item, row.value, any, Posture::Standing, SI), row.standingSi);
        EXPECT_EQ(meetsAshraeLimit(row.item, row.value, any, Posture::Standing, IP), row.standingIp);
    }
}

// Near every asymmetry limit the quick judgement agrees with the full one, and the verdict's
// value, shown in the units, is the number the judgement compared.
TEST(Units, AsymmetryVerdictsAgreeWithTheNumberShown) {
    for (AsymmetryKind kind :
         {AsymmetryKind::WarmCeiling, AsymmetryKind::CoolWall, AsymmetryKind::CoolCeiling, AsymmetryKind::WarmWall}) {
        const double limit = asymmetryLimit(kind);
        for (UnitSystem units : {SI, IP}) {
            // Covers 0.04 K on each side of the limit in steps of 0.0001, a hundredth of the last
            // digit shown. The sweep therefore crosses several rounding edges in both systems, not
            // just the one at the limit.
            for (int step = -400; step <= 400; ++step) {
                // Computed afresh from the integer step, so rounding errors do not add up over the
                // 801 values.
                const double kelvins = limit + step * 0.0001;
                const AsymmetryVerdict verdict = judgeAsymmetry(kind, kelvins, units);
                SCOPED_TRACE(kelvins);
                EXPECT_EQ(meetsLimitAsShown(kind, kelvins, units), verdict.meetsLimit);
                // Compared after rounding for display: the verdict may carry a slightly different
                // number than the one passed in, as long as the user sees the same.
                EXPECT_EQ(shownIn(DT, verdict.asymmetry, units), shownIn(DT, kelvins, units));
                // The limit goes through the same conversion and rounding as the value. Comparing
                // a rounded value with an unrounded limit could disagree with what is on screen.
                EXPECT_EQ(verdict.meetsLimit, shownIn(DT, verdict.asymmetry, units) < shownIn(DT, limit, units));
            }
        }
    }
}

TEST(Units, ConvertsTypedTexts) {
    using testing_locales::kComma;
    using testing_locales::kPoint;
    // The result has as few decimals as still lead back to the typed number within a hundredth of
    // its last digit. For "70" °F, 21.1 °C gives 69.98, which is too far off, while 21.11 gives
    // 69.998. For "0,15" m/s, 29.5 is not close enough but 29.53 is. Grouping marks are accepted
    // in the input, as in "1.234,5", and are not written in the output.
    const struct {
        const char* text;
        Quantity quantity;
        UnitSystem from, to;
        // A strict box reads the whole text by its locale. A lenient one reads the number at the
        // start, with a point as the decimal mark, and keeps what follows: " 24abc" becomes
        // "75.2abc". The comma therefore ends the number in "22,5", and the rest, ",5", is put
        // back behind 71.6.
        BoxReading reading;
        NumberLocale locale;
        // Empty when the text has no number to convert, as with "abc". The caller then has no new
        // text to put in the box.
        std::optional<std::string> converted;
    } rows[] = {
        {"20", T, SI, IP, BoxReading::Strict, kComma, "68"},
        {"23,3", T, SI, IP, BoxReading::Strict, kComma, "73,94"},
        {"21", T, SI, IP, BoxReading::Strict, kComma, "69,8"},
        {"70", T, IP, SI, BoxReading::Strict, kComma, "21,11"},  // 69,998 °F
        {"0,15", V, SI, IP, BoxReading::Strict, kComma, "29,53"},
        {"73,94", T, IP, SI, BoxReading::Strict, kComma, "23,3"},
        {"1.234,5", T, SI, IP, BoxReading::Strict, kComma, "2254,1"},
        {" 22.5 ", T, SI, IP, BoxReading::Strict, kPoint, "72.5"},
        {"22.5", T, SI, IP, BoxReading::Lenient, kComma, "72.5"},    // a lenient box keeps its point
        {"22,5", T, SI, IP, BoxReading::Lenient, kComma, "71.6,5"},  // read as 22: its number converted
        {"71.6,5", T, IP, SI, BoxReading::Lenient, kComma, "22,5"},
        {" 24abc", T, SI, IP, BoxReading::Lenient, kComma, "75.2abc"},
        {"abc", T, SI, IP, BoxReading::Lenient, kComma, std::nullopt},
        {"", T, SI, IP, BoxReading::Lenient, kComma, std::nullopt},
        {"", T, SI, IP, BoxReading::Strict, kComma, std::nullopt},
        {"abc", T, SI, IP, BoxReading::Strict, kComma, std::nullopt},
        {"2", DT, SI, IP, BoxReading::Strict, kComma, "3,6"},
        {"-0,01", T, SI, IP, BoxReading::Strict, kComma, "31,982"},
        {"40", V, IP, SI, BoxReading::Strict, kComma, "0,2032"},
        {"0,2032", V, SI, IP, BoxReading::Strict, kComma, "40"},
        {"22,5", T, SI, SI, BoxReading::Strict, kComma, "22,5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // With the same system on both sides the text comes back as typed, as in the last row.
        EXPECT_EQ(convertTypedText(row.text, row.quantity, row.from, row.to, row.reading, row.locale), row.converted);
    }
}

// Whatever is typed in SI, switching to IP and back gives the text typed (when typed as the
// program writes numbers); typed in IP, switching to SI and back gives the number within a
// hundredth of its last digit.
TEST(Units, TypedTextsComeBackAsTyped) {
    // Each value is an integer divided by the scale, so {T, -500, 600, 10} runs from -50 to 60 in
    // tenths. Dividing gives the double nearest to the typed decimal, which repeated adding of 0.1
    // would not.
    const struct {
        Quantity quantity;
        int from, to, scale;  // the integers from..to divided by scale
    } ranges[] = {{T, -500, 600, 10}, {T, -2000, 5000, 100}, {DT, -100, 1000, 100}, {DT, 0, 200, 1},
                  {V, 0, 500, 100},   {V, 0, 2000, 1000},    {V, 0, 1000, 1},       {V, 0, 5000, 10}};
    for (const auto& range : ranges) {
        for (int n = range.from; n <= range.to; ++n) {
            for (BoxReading reading : {BoxReading::Strict, BoxReading::Lenient}) {
                // The text has to be in a form its box can read. A lenient box stops at a comma,
                // so it gets numbers with a point and no grouping; the strict one gets the comma
                // locale with its grouping marks.
                const NumberLocale locale =
                    reading == BoxReading::Strict ? testing_locales::kComma : testing_locales::kUngrouped;
                const double value = static_cast<double>(n) / range.scale;
                const std::string text = formatNumber(value, locale);
                SCOPED_TRACE(text);
                const auto inIp = convertTypedText(text, range.quantity, SI, IP, reading, locale);
                ASSERT_TRUE(inIp);
                // The text itself has to return, not just an equal number: a user who switches
                // units and back must not find extra digits in the box.
                EXPECT_EQ(convertTypedText(*inIp, range.quantity, IP, SI, reading, locale), text)
                    << "through " << *inIp;

                // Now the same text is taken as IP. This direction promises only a close number,
                // so the comparison below is numeric.
                const auto inSi = convertTypedText(text, range.quantity, IP, SI, reading, locale);
                ASSERT_TRUE(inSi);
                const auto back = convertTypedText(*inSi, range.quantity, SI, IP, reading, locale);
                ASSERT_TRUE(back);
                // Brings the text into the notation with a point and no grouping that parseLenient
                // reads, so that one parser serves both kinds of box.
                const auto number = [&](const std::string& typed) {
                    return parseLenient(convertNotation(typed, locale, testing_locales::kUngrouped).value_or(""));
                };
                // One unit in the last decimal of the value: 21.5 has one decimal, so the step is
                // 0.1 and the allowed error 0.001. The extra 1e-9 absorbs floating-point error
                // when the difference lies right at that bound.
                const double step = std::pow(10.0, -shownDecimals(value).value_or(0));
                EXPECT_NEAR(number(*back), value, step / 100 + 1e-9) << "through " << *inSi;
            }
        }
    }
}

// The seat's assessment judges its local items in the occupant's units.
TEST(Units, TheSeatIsJudgedInItsUnits) {
    Occupant occupant;
    occupant.airTemperature = 22;
    occupant.verticalDifference = 2.9972;  // 3,00 K, 5,39 °F
    occupant.method = ComfortMethod::Ashrae55;
    // All six directions see the same temperature, so there is no radiant asymmetry and the
    // verdicts below depend on the floor and the vertical air difference alone.
    const std::array<float, kDirectionCount> planeRadiant{22, 22, 22, 22, 22, 22};
    for (UnitSystem units : {SI, IP}) {
        occupant.units = units;
        const SeatAssessmentResult seat = assessSeat(occupant, planeRadiant, 18.997);  // 19,00 °C, 66,19 °F
        ASSERT_TRUE(seat.value);
        const auto& floor = seat.value->local[static_cast<std::size_t>(LocalItem::Floor)];
        const auto& vertical = seat.value->local[static_cast<std::size_t>(LocalItem::VerticalAir)];
        // Each local item is optional, so both have to be present before they are dereferenced
        // below.
        ASSERT_TRUE(floor && vertical);
        EXPECT_EQ(floor->category, units == SI ? ComfortCategory::A : ComfortCategory::C);
        // The two items turn opposite ways: the floor meets its limit only in SI, the vertical
        // difference only in IP. An assessment that ignored the occupant's units would fail in one
        // of the two passes.
        EXPECT_EQ(floor->meetsLimit, units == SI);
        EXPECT_EQ(vertical->category, units == SI ? ComfortCategory::C : ComfortCategory::B);
        EXPECT_EQ(vertical->meetsLimit, units == IP);
    }
}

// The worked study typed in IP computes what it computes in SI, and shows it in IP.
TEST(Units, AStudyTypedInIpRunsAsInSi) {
    const NumberLocale comma = testing_locales::kComma;
    StudyTexts si{
        .front = {"1,6", "1", "3", "1,1", "2"},
        .backFacing = "2,5",
        .temperatures = {.back = "20", .front = "30", .right = "21", .left = "19", .floor = "18", .ceiling = "24"}};
    // Starts as a copy, so the room's distances stay the same texts in both studies and only the
    // temperatures are retyped.
    StudyTexts ip = si;
    // The back temperature is converted as a strict box and the other five as lenient ones, so the
    // study gets "68" in one notation and texts like "69.8" in the other. Mixing up the two
    // readings would leave a text its box misreads.
    ip.temperatures.back = *convertTypedText(si.temperatures.back, T, SI, IP, BoxReading::Strict, comma);
    for (std::string* text : {&ip.temperatures.front, &ip.temperatures.right, &ip.temperatures.left,
                              &ip.temperatures.floor, &ip.temperatures.ceiling}) {
        *text = *convertTypedText(*text, T, SI, IP, BoxReading::Lenient, comma);
    }
    EXPECT_EQ(ip.temperatures.right, "69.8");
    const StudyRun inSi = runStudy(si, comma);
    const StudyRun inIp = runStudy(ip, comma, IP);
    ASSERT_TRUE(inSi.succeeded() && inIp.succeeded());
    // Exact equality is possible because the six temperatures convert without loss: 20, 30, 21,
    // 19, 18 and 24 °C are 68, 86, 69.8, 66.2, 64.4 and 75.2 °F.
    EXPECT_EQ(inIp.store.temperatures, inSi.store.temperatures);
    EXPECT_EQ(*inIp.temperatures->asymmetry, *inSi.temperatures->asymmetry);
    const ResultCaptions captions = resultCaptions(inIp, comma, nullptr, IP);
    // The expected captions are built from the SI run, so they also confirm that both runs lead to
    // the same display. The front is converted as a temperature, the asymmetry as a difference.
    EXPECT_EQ(captions.front, formatNumber(shownIn(T, *inSi.temperatures->front, IP), comma));
    EXPECT_EQ(captions.difference, formatNumber(shownIn(DT, *inSi.temperatures->asymmetry, IP), comma));
    // Guards against captions that ignore the units: without the conversion both runs would show
    // the same difference.
    EXPECT_NE(captions.difference, resultCaptions(inSi, comma).difference);
}

// The adaptive models judge the operative temperature as shown against their limits as shown, in
// either system: 27,503 °C is 27,50 °C, within ASHRAE 55's 80 % limit of 27,5 °C at 20 °C outdoors,
// and 81,51 °F, beyond its 81,5 °F.
TEST(Units, AdaptiveLimitsAreJudgedAsShown) {
    // The lower limit at 20 °C outdoors is 20.5 °C, or 68.9 °F. An operative 20.497 °C shows as
    // 20.50 and is accepted in SI, but as 68.89 °F it falls short. 27.49 and 20.52 are inside in
    // both systems, and 27.51 is outside in both.
    const struct {
        double operative;
        bool si80, ip80;
    } ashrae[] = {
        {27.503, true, false}, {27.49, true, true}, {20.497, true, false}, {20.52, true, true}, {27.51, false, false}};
    for (const auto& row : ashrae) {
        SCOPED_TRACE(row.operative);
        const AshraeAdaptiveResult si = assessAdaptiveAshrae(20, row.operative, 0.1, 1.2, 0.7, SI);
        const AshraeAdaptiveResult ip = assessAdaptiveAshrae(20, row.operative, 0.1, 1.2, 0.7, IP);
        ASSERT_TRUE(si.value && ip.value);
        EXPECT_EQ(si.value->acceptable80, row.si80);
        EXPECT_EQ(ip.value->acceptable80, row.ip80);
        // Rounded to one decimal first, because 27.5 x 1.8 + 32 need not come out as exactly 81.5
        // in floating point.
        EXPECT_DOUBLE_EQ(roundHalfEven(toUnits(T, ip.value->high80, IP), 1), 81.5);
    }
    // EN 16798-1 at 20 °C: category I up to 27,4 °C, shown in IP as 81,3 °F
    const EnAdaptiveResult si = assessAdaptiveEn(20, 27.395, SI), ip = assessAdaptiveEn(20, 27.395, IP);
    ASSERT_TRUE(si.value && ip.value);
    EXPECT_EQ(si.value->category, EnCategory::I);
    // 27.395 °C shows as 27.40 °C, which is still at the limit, but as 81.31 °F, which is above
    // 81.3. The same temperature thus falls into the next category in IP.
    EXPECT_EQ(ip.value->category, EnCategory::II);
    // 50 °F outdoors is the models' lower end in IP, not a hair below it
    EXPECT_TRUE(assessAdaptiveEn(toSi(T, 50, IP), 22, IP).value->outdoorInRange);
    // 50 °F is 10 °C, but the converted value can be a rounding error away from it. The ASHRAE
    // model has to accept it just as the EN model does above.
    EXPECT_TRUE(assessAdaptiveAshrae(toSi(T, 50, IP), 22, 0.1, 1.2, 0.7, IP).value->outdoorInRange);
}
