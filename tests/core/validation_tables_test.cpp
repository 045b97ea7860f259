// SPDX-License-Identifier: GPL-3.0-or-later
// The two-node model against the public validation tables (tests/data, MIT), each row within the
// table's own tolerance, and the fast cooling effect against the slow bracketing one as shown.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "core/internal/thermal_comfort.h"
#include "core/local_discomfort.h"
#include "core/numeric.h"
#include "core/thermal_comfort.h"

using namespace core;
using nlohmann::json;

namespace {

json table(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name);
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

constexpr Posture kPostures[] = {Posture::Seated, Posture::Standing};

// The inputs of a row in SI units; the table's IP rows are in °F and ft/s.
struct Row {
    double ta, tr, v, rh, met, clo;
    bool ip;
};

Row rowOf(const json& inputs, const char* speedKey) {
    const std::string units = inputs.value("units", std::string("si"));
    const bool ip = units == "ip" || units == "IP";
    const auto celsius = [ip](double t) { return ip ? (t - 32) / 1.8 : t; };
    return {.ta = celsius(inputs["tdb"].get<double>()),
            .tr = celsius(inputs["tr"].get<double>()),
            .v = inputs[speedKey].get<double>() * (ip ? 0.3048 : 1.0),
            .rh = inputs["rh"].get<double>(),
            .met = inputs["met"].get<double>(),
            .clo = inputs["clo"].get<double>(),
            .ip = ip};
}

}  // namespace

// Every row of the SET table, for either radiating area: the ASHRAE 55 rows (2 to 4 met among
// them) by the SET shown, counting the activity's own convection; the rows marked for the cooling
// effect by the SET it compares, which leaves it out.
TEST(ValidationTables, SetMatchesEveryRowOfTheTable) {
    const json set = table("ts_set.json");
    ASSERT_FALSE(set.is_discarded());
    const double tolerance = set["tolerance"]["set"];
    int ashrae = 0, cooling = 0;
    for (const json& row : set["data"]) {
        const Row r = rowOf(row["inputs"], "v");
        const bool forCooling = row["inputs"].value("calculate_ce", false);
        for (Posture posture : kPostures) {
            SCOPED_TRACE(row["inputs"].dump());
            const double value = forCooling
                                     ? internal::standardEffectiveTemperature(r.ta, r.tr, r.v, r.rh, r.met, r.clo,
                                                                              posture, Activity::Omitted, 1e-9)
                                     : standardEffectiveTemperature(r.ta, r.tr, r.v, r.rh, r.met, r.clo, posture);
            EXPECT_NEAR(value, row["outputs"]["set"].get<double>(), tolerance);
        }
        ++(forCooling ? cooling : ashrae);
    }
    EXPECT_EQ(ashrae, 38);
    EXPECT_EQ(cooling, 14);
}

// Every row of the cooling-effect table, standing as its reference person is, within its
// tolerance but one: 0 °C air under 80 °C radiant at 5 m/s and 3 met, where the table gives 0.
// There still air at no temperature up to 40 K cooler gives the moving air's SET: there is no
// cooling effect to give, and 0 would claim the moving air cools nothing.
TEST(ValidationTables, CoolingEffectMatchesTheTableButTheRowJudgedWrong) {
    const json ce = table("ts_cooling_effect.json");
    ASSERT_FALSE(ce.is_discarded());
    const double tolerance = ce["tolerance"]["ce"];
    int matched = 0, judged = 0;
    for (const json& row : ce["data"]) {
        const Row r = rowOf(row["inputs"], "vr");
        SCOPED_TRACE(row["inputs"].dump());
        const std::optional<double> value = coolingEffect(r.ta, r.tr, r.v, r.rh, r.met, r.clo, Posture::Standing);
        if (r.ta == 0 && r.tr == 80) {
            EXPECT_FALSE(value);
            ++judged;
            continue;
        }
        ASSERT_TRUE(value);
        const double expected = row["outputs"]["ce"].get<double>() / (r.ip ? 1.8 : 1.0);
        EXPECT_NEAR(*value, expected, tolerance);
        ++matched;
    }
    EXPECT_EQ(judged, 1);
    EXPECT_EQ(matched, 53);
}

// The fast search gives, as shown, what the slow bracketing gives: over the tables' rows and a
// seeded sample of occupants in ASHRAE 55's range, the cooling effect and the PMV it gives.
TEST(ValidationTables, FastCoolingEffectShowsTheDigitsOfTheBracketingOne) {
    struct Case {
        double ta, tr, v, rh, met, clo;
    };
    std::vector<Case> cases;
    for (const char* name : {"ts_cooling_effect.json", "ts_set.json"}) {
        const json t = table(name);
        for (const json& row : t["data"]) {
            const Row r = rowOf(row["inputs"], row["inputs"].contains("vr") ? "vr" : "v");
            cases.push_back({r.ta, r.tr, r.v, r.rh, r.met, r.clo});
        }
    }
    std::mt19937 random(2027);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 300; ++i) {
        const double ta = 18 + 12 * unit(random);
        cases.push_back({ta, ta + 10 * (unit(random) - 0.5), 0.1 + 0.9 * unit(random), 30 + 40 * unit(random),
                         1 + 0.5 * unit(random), 0.3 + 0.7 * unit(random)});
    }
    for (const Case& c : cases) {
        for (Posture posture : kPostures) {
            SCOPED_TRACE(testing::Message()
                         << c.ta << " " << c.tr << " " << c.v << " " << c.rh << " " << c.met << " " << c.clo);
            const std::optional<double> fast = coolingEffect(c.ta, c.tr, c.v, c.rh, c.met, c.clo, posture);
            const std::optional<double> slow =
                internal::coolingEffectByBracketing(c.ta, c.tr, c.v, c.rh, c.met, c.clo, posture);
            ASSERT_EQ(fast.has_value(), slow.has_value());
            if (!fast) continue;
            EXPECT_EQ(roundHalfEven(*fast, 2), roundHalfEven(*slow, 2));
            const auto pmv = [&](double ce) {
                return fangerPmv(c.ta - ce, c.tr - ce, ce > 0 ? 0.1 : c.v, c.rh, c.met, c.clo);
            };
            const std::optional<double> fastPmv = pmv(*fast), slowPmv = pmv(*slow);
            ASSERT_EQ(fastPmv.has_value(), slowPmv.has_value());
            if (fastPmv) {
                EXPECT_EQ(roundHalfEven(*fastPmv, 2), roundHalfEven(*slowPmv, 2));
            }
        }
    }
}

// The ankle draft table: its thermal sensation the PMV at the table's relative speed, without a
// cooling effect.
TEST(ValidationTables, AnkleDraftMatchesTheTable) {
    const json ankle = table("ts_ankle_draft.json");
    ASSERT_FALSE(ankle.is_discarded());
    const double tolerance = ankle["tolerance"]["ppd_ad"];
    int rows = 0;
    for (const json& row : ankle["data"]) {
        const Row r = rowOf(row["inputs"], "vr");
        SCOPED_TRACE(row["inputs"].dump());
        const double vAnkle = row["inputs"]["v_ankle"].get<double>() * (r.ip ? 0.3048 : 1.0);
        const std::optional<double> sensation = fangerPmv(r.ta, r.tr, r.v, r.rh, r.met, r.clo);
        ASSERT_TRUE(sensation);
        EXPECT_NEAR(ankleDraftDissatisfied(*sensation, vAnkle), row["outputs"]["ppd_ad"].get<double>(), tolerance);
        ++rows;
    }
    EXPECT_EQ(rows, 2);
}
