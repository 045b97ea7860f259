// SPDX-License-Identifier: GPL-3.0-or-later
// PMV and PPD against the published tables, read from tests/data with the tolerances they carry.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/thermal_comfort.h"
#include "validation_table.h"

using namespace core;

namespace {

struct Inputs {
    double ta, tr, vr, rh, met, clo;
    ComfortMethod method;
};

Inputs inputsOf(const nlohmann::json& in) {
    const validation::Units units = validation::unitsOf(in);
    const bool ashrae =
        in.contains("standard") && in.at("standard").is_string() && in.at("standard").get<std::string>() == "ASHRAE";
    return {.ta = units.celsius(in.at("tdb").get<double>()),
            .tr = units.celsius(in.at("tr").get<double>()),
            .vr = units.speed(in.at("vr").get<double>()),
            .rh = in.at("rh").get<double>(),
            .met = in.at("met").get<double>(),
            .clo = in.at("clo").get<double>(),
            .method = ashrae ? ComfortMethod::Ashrae55 : ComfortMethod::Iso7730};
}

// The PMV of the table's inputs, which give the speed relative to the body and the clothing as
// worn: Fanger's, and under ASHRAE 55 above 0,1 m/s that of the temperatures lowered by the
// cooling effect (of a standing person, as the table's tools take it).
std::optional<double> pmvOf(const Inputs& i) {
    if (i.method == ComfortMethod::Ashrae55 && i.vr > 0.1) {
        const std::optional<double> ce = coolingEffect(i.ta, i.tr, i.vr, i.rh, i.met, i.clo, Posture::Standing);
        if (!ce) return std::nullopt;
        return fangerPmv(i.ta - *ce, i.tr - *ce, 0.1, i.rh, i.met, i.clo);
    }
    return fangerPmv(i.ta, i.tr, i.vr, i.rh, i.met, i.clo);
}

// Whether every input lies within the method's range of application.
bool withinRange(const Inputs& i) {
    const std::array<std::pair<RangeItem, double>, 5> items{{{RangeItem::AirTemperature, i.ta},
                                                             {RangeItem::MeanRadiant, i.tr},
                                                             {RangeItem::AirSpeed, i.vr},
                                                             {RangeItem::MetabolicRate, i.met},
                                                             {RangeItem::Clothing, i.clo}}};
    for (const auto& [item, value] : items) {
        const std::optional<ApplicationRange> range = applicationRange(i.method, item);
        if (range && (value < range->low || value > range->high)) return false;
    }
    return true;
}

}  // namespace

// ISO 7730:2005 Table D.1; the window's path under ISO 7730 gives the same PMV.
TEST(PmvPpdValidation, ReproducesIso7730TableD1) {
    const validation::Table table = validation::load("iso7730_table_d1.json");
    ASSERT_EQ(table.inputs.size(), 13u);
    const double pmvTolerance = table.tolerance.at("pmv").get<double>();
    const double ppdTolerance = table.tolerance.at("ppd").get<double>();
    for (std::size_t row = 0; row < table.inputs.size(); ++row) {
        SCOPED_TRACE(table.inputs[row].dump());
        const Inputs i = inputsOf(table.inputs[row]);
        const std::optional<double> pmv = fangerPmv(i.ta, i.tr, i.vr, i.rh, i.met, i.clo);
        ASSERT_TRUE(pmv);
        EXPECT_NEAR(*pmv, table.outputs[row].at("pmv").get<double>(), pmvTolerance);
        EXPECT_NEAR(predictedPercentDissatisfied(*pmv), table.outputs[row].at("ppd").get<double>(), ppdTolerance);

        Occupant occupant;
        occupant.airTemperature = i.ta;
        occupant.relativeHumidity = i.rh;
        occupant.airSpeed = i.vr;
        occupant.metabolicRate = i.met;
        occupant.clothing = i.clo;
        occupant.method = ComfortMethod::Iso7730;
        const WholeBodyResult body = assessWholeBody(occupant, i.tr);
        ASSERT_TRUE(body.value);
        EXPECT_EQ(body.value->pmv, *pmv);
    }
    EXPECT_DOUBLE_EQ(predictedPercentDissatisfied(0), 5);
}

// The public PMV/PPD validation table. Where it gives no number the inputs lie outside the
// method's range of application, which the program says while still giving numbers; the rows
// that ask for the range not to be applied are computed all the same. The rows for an ASHRAE 55
// room without control of the air speed are left out: the program has no such input.
TEST(PmvPpdValidation, ReproducesThePublicValidationTable) {
    const validation::Table table = validation::load("ts_pmv_ppd.json");
    ASSERT_FALSE(table.inputs.empty());
    const double pmvTolerance = table.tolerance.at("pmv").get<double>();
    const double ppdTolerance = table.tolerance.at("ppd").get<double>();
    int compared = 0, outOfRange = 0;
    for (std::size_t row = 0; row < table.inputs.size(); ++row) {
        const nlohmann::json& in = table.inputs[row];
        const nlohmann::json& out = table.outputs[row];
        if (in.contains("airspeed_control")) continue;
        SCOPED_TRACE(in.dump());
        const Inputs i = inputsOf(in);
        if (out.at("pmv").is_null()) {
            EXPECT_FALSE(withinRange(i));
            ++outOfRange;
            continue;
        }
        if (in.value("limit_inputs", true)) {
            EXPECT_TRUE(withinRange(i));
        }
        const std::optional<double> pmv = pmvOf(i);
        ASSERT_TRUE(pmv);
        EXPECT_NEAR(*pmv, out.at("pmv").get<double>(), pmvTolerance);
        EXPECT_NEAR(predictedPercentDissatisfied(*pmv), out.at("ppd").get<double>(), ppdTolerance);
        ++compared;
    }
    // both kinds of row were read
    EXPECT_GT(compared, 0);
    EXPECT_GT(outOfRange, 0);
}
