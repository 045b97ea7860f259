// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/occupant.h"

#include <gtest/gtest.h>

#include "test_locales.h"

namespace {

using study::OccupantBox;
using testing_locales::kComma;
using testing_locales::kPoint;

// One box typed over the defaults, read in the user's notation: the value the core gets, or the
// boxes the reader refuses.
TEST(OccupantReader, ReadsEachBoxAsTypedOrNamesTheBadOnes) {
    // Each row changes a single box, so a refusal can be pinned to that box; the expected value
    // doubles as the verdict, nullopt meaning refused.
    const struct Case {
        const char* what;
        OccupantBox box;
        const char* text;
        core::NumberLocale locale;
        std::optional<double> value;  // of the box in the occupant; nullopt: refused
    } cases[] = {
        {"a decimal as typed, not as its float", OccupantBox::AirSpeed, "0,1", kComma, 0.1},
        {"the other notation", OccupantBox::AirSpeed, "0.15", kPoint, 0.15},
        {"a point under a comma locale", OccupantBox::AirSpeed, "0.1", kComma, std::nullopt},
        {"a grouped number", OccupantBox::Humidity, "1.000", kComma, std::nullopt},
        {"humidity at its bound", OccupantBox::Humidity, "100", kComma, 100.0},
        {"humidity past it", OccupantBox::Humidity, "100,5", kComma, std::nullopt},
        {"no activity", OccupantBox::MetabolicRate, "0", kComma, std::nullopt},
        {"negative clothing", OccupantBox::Clothing, "-0,1", kComma, std::nullopt},
        {"an empty number box", OccupantBox::Clothing, "", kComma, std::nullopt},
        {"below absolute zero", OccupantBox::OutdoorTemperature, "-273,15", kComma, std::nullopt},
        {"a negative vertical difference", OccupantBox::VerticalDifference, "-1,5", kComma, -1.5},
        {"too large", OccupantBox::AirTemperature, "10000000000000000000000000000000000000000", kPoint, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The defaults are written in the same notation they are read back in. Otherwise the
        // untouched boxes could be refused too, and the check for exactly one bad box would fail.
        study::OccupantTexts texts = study::defaultOccupantTexts(c.locale);
        texts.text(c.box) = c.text;
        const std::optional<core::Occupant> occupant = study::occupantOf(texts, c.locale);
        const std::vector<OccupantBox> bad = study::badOccupantBoxes(texts, c.locale);
        // Three ways of asking must agree: the whole occupant, the list of bad boxes and the
        // single box read alone. For humidity "100,5" there is no occupant, the list is not empty
        // and the box reports a problem; for "100" all three turn round.
        EXPECT_EQ(occupant.has_value(), c.value.has_value());
        EXPECT_EQ(bad.empty(), c.value.has_value());
        EXPECT_EQ(study::readOccupantBox(c.box, c.text, c.locale).problem.has_value(), !c.value.has_value());
        if (!occupant) {
            // The list must hold the typed box once and no neighbour. The loop then moves on, as
            // there is no occupant to dereference below.
            EXPECT_EQ(bad, std::vector<OccupantBox>{c.box});
            continue;
        }
        // Picks the field that belongs to the typed box, so a value stored in the wrong field
        // shows up as a mismatch. A box without a case here falls through to nullopt and fails
        // against the expected number.
        const std::optional<double> read = [&]() -> std::optional<double> {
            switch (c.box) {
                case OccupantBox::AirTemperature: return occupant->airTemperature;
                case OccupantBox::Humidity: return occupant->relativeHumidity;
                case OccupantBox::AirSpeed: return occupant->airSpeed;
                case OccupantBox::MetabolicRate: return occupant->metabolicRate;
                case OccupantBox::Clothing: return occupant->clothing;
                case OccupantBox::Turbulence: return occupant->turbulenceIntensity;
                case OccupantBox::VerticalDifference: return occupant->verticalDifference;
                case OccupantBox::AnkleAirSpeed: return occupant->ankleAirSpeed;
                case OccupantBox::OutdoorTemperature: return occupant->outdoorTemperature;
            }
            return std::nullopt;
        }();
        // Compared exactly, without a tolerance: "0,1" has to give the double 0.1, and a value
        // that passed through float, about 0.1000000015, would fail.
        EXPECT_EQ(read, c.value);
    }
}

// The defaults are the core's own occupant, whatever the notation; the optional boxes empty, or
// blanks of any kind, are not given.
TEST(OccupantReader, TheDefaultsAndBlankBoxesAreTheCoresDefaultOccupant) {
    for (const core::NumberLocale& locale : {kComma, kPoint}) {
        study::OccupantTexts texts = study::defaultOccupantTexts(locale);
        // The whole occupant is compared, so each default must survive being written as text and
        // read back unchanged.
        EXPECT_EQ(study::occupantOf(texts, locale), core::Occupant{});
        // A blank air temperature counts as not given, unlike the empty clothing box refused in
        // the test above. The no-break space below is a blank outside ASCII, so trimming only
        // ASCII spaces would not pass.
        texts.text(OccupantBox::AirTemperature) = " \n";
        texts.text(OccupantBox::VerticalDifference) = "\u00a0";
        texts.text(OccupantBox::AnkleAirSpeed) = "\t";
        EXPECT_EQ(study::occupantOf(texts, locale), core::Occupant{});
    }
    study::OccupantTexts texts = study::defaultOccupantTexts(kComma);
    texts.posture = core::Posture::Standing;
    texts.method = core::ComfortMethod::Iso7730;
    texts.adaptive = core::AdaptiveModel::En16798;
    const std::optional<core::Occupant> occupant = study::occupantOf(texts, kComma);
    // Stops the test here if nothing was read, before the occupant is dereferenced.
    ASSERT_TRUE(occupant);
    EXPECT_EQ(occupant->posture, core::Posture::Standing);
    EXPECT_EQ(occupant->adaptive, core::AdaptiveModel::En16798);
    // The name is looked up with the texts as well as the box; with En16798 chosen above, the
    // outdoor box has to be named as a running mean.
    EXPECT_EQ(study::occupantBoxName(OccupantBox::OutdoorTemperature, texts),
              QString("Temperatura externa média móvel (°C)"));
}

}  // namespace
