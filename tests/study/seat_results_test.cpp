// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study.h"

#include <gtest/gtest.h>

#include "core/study_run.h"
#include "test_locales.h"

namespace {

using study::OccupantBox;
using testing_locales::kComma;
using testing_locales::kPoint;

const core::StudyTexts kWorkedRoom{
    .front = {"1,6", "1", "3", "1,1", "2"},
    .backFacing = "2,5",
    .temperatures = {.back = "20", .front = "30", .right = "21", .left = "19", .floor = "18", .ceiling = "22,5"}};

// The worked room typed into the model and computed, as a study opened from its file.
void computeWorkedRoom(study::Study& model) {
    model.setTexts(kWorkedRoom);
    EXPECT_EQ(model.recompute(kComma), std::nullopt);
}

// The seat's results follow the occupant held, assessed by the core in the room the steps left;
// every change of the occupant tells so once.
TEST(SeatResults, FollowTheOccupantInTheRoomTheStepsLeft) {
    study::Study model(study::defaultOccupantTexts(kComma));
    model.setNumberLocale([] { return kComma; });
    int seatChanges = 0;
    QObject::connect(&model, &study::Study::seatChanged, &model, [&seatChanges] { ++seatChanges; });
    // no room yet: the occupant is read, nothing is assessed
    EXPECT_FALSE(model.comfort().analysis);
    EXPECT_TRUE(model.comfort().seat.occupant);
    EXPECT_FALSE(model.comfort().seat.assessment);

    computeWorkedRoom(model);
    const core::StudyRoom room = core::studyRoomOf(model.results().store);
    EXPECT_TRUE(model.comfort().analysed());
    ASSERT_TRUE(model.comfort().seat.assessment);
    EXPECT_FALSE(model.comfort().seat.assessment->wholeBody);  // no air temperature
    EXPECT_EQ(seatChanges, 0);

    const struct Case {
        const char* what;
        OccupantBox box;
        const char* text;
        std::vector<OccupantBox> bad;
        bool wholeBody;
    } cases[] = {
        {"an air temperature", OccupantBox::AirTemperature, "22", {}, true},
        {"clothing that is no number", OccupantBox::Clothing, "x", {OccupantBox::Clothing}, false},
        {"a point under a comma", OccupantBox::AirSpeed, "0.2", {OccupantBox::AirSpeed}, false},
        {"an outdoor temperature below absolute zero",
         OccupantBox::OutdoorTemperature,
         "-300",
         {OccupantBox::OutdoorTemperature},
         false},
        {"the vertical difference", OccupantBox::VerticalDifference, "2,5", {}, true},
    };
    int expectedChanges = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        study::OccupantTexts texts = study::defaultOccupantTexts(kComma);
        texts.text(OccupantBox::AirTemperature) = "22";
        texts.text(c.box) = c.text;
        model.setOccupant(texts);
        model.setOccupant(texts);  // the same again changes nothing
        EXPECT_EQ(seatChanges, ++expectedChanges);
        const study::SeatResults& seat = model.comfort().seat;
        EXPECT_EQ(seat.badBoxes, c.bad);
        EXPECT_EQ(seat.assessment.has_value(), c.bad.empty());
        if (!seat.assessment) continue;
        ASSERT_EQ(seat.assessment->wholeBody.has_value(), c.wholeBody);
        const core::SeatAssessmentResult direct =
            core::assessSeat(*study::occupantOf(texts, kComma), *room.room, *room.temperatures);
        EXPECT_EQ(seat.assessment->wholeBody->pmv, direct.value->wholeBody->pmv);
        EXPECT_EQ(seat.assessment->meanRadiant, direct.value->meanRadiant);
    }

    // another notation reads the same texts again
    model.setNumberLocale([] { return kPoint; });
    EXPECT_EQ(model.comfort().seat.badBoxes, (std::vector{OccupantBox::AirSpeed, OccupantBox::MetabolicRate,
                                                          OccupantBox::Clothing, OccupantBox::VerticalDifference}));
    // a study started over has no room: no analysis and no assessment
    model.reset(study::defaultOccupantTexts(kComma));
    EXPECT_FALSE(model.comfort().analysis);
    EXPECT_FALSE(model.comfort().seat.assessment);
    // a failed step leaves what the steps before it computed
    core::StudyTexts badBack = kWorkedRoom;
    badBack.backFacing = "x";
    model.setTexts(badBack);
    EXPECT_NE(model.recompute(kComma), std::nullopt);
    EXPECT_TRUE(model.comfort().room.backMissing);
    EXPECT_FALSE(model.comfort().room.frontMissing);
    EXPECT_FALSE(model.comfort().analysis);
}

// The adaptive model's judgement comes with the seat, with the outdoor temperature.
TEST(SeatResults, AnAdaptiveMethodJudgesTheSeatByItsModel) {
    study::Study model(study::defaultOccupantTexts(kComma));
    model.setNumberLocale([] { return kComma; });
    computeWorkedRoom(model);
    study::OccupantTexts texts = study::defaultOccupantTexts(kComma);
    texts.text(OccupantBox::AirTemperature) = "25";
    texts.method = core::ComfortMethod::Iso7730;
    texts.adaptive = core::AdaptiveModel::En16798;
    model.setOccupant(texts);
    EXPECT_FALSE(model.comfort().seat.adaptive.value);  // without the outdoor temperature
    texts.text(OccupantBox::OutdoorTemperature) = "20";
    model.setOccupant(texts);
    ASSERT_TRUE(model.comfort().seat.adaptive.value);
    EXPECT_TRUE(model.comfort().seat.adaptive.value->en);
    EXPECT_FALSE(model.comfort().seat.adaptive.value->ashrae);
}

}  // namespace
