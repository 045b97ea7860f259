// SPDX-License-Identifier: GPL-3.0-or-later
// The study model: a typed text enters it once, the windows' steps and a whole run give the same
// results, and a failure keeps what it did not reach.

#include <gtest/gtest.h>

#include <QObject>

#include "core/study_run.h"
#include "study/study.h"

namespace {

using core::Distance;
using core::Face;
using core::StudyStep;

const core::NumberLocale kComma{",", "."};

core::StudyTexts workedStudy() {
    return {.front = {"1,6", "1", "3", "1,1", "2"},
            .backFacing = "2,5",
            .temperatures = {.back = "20", .front = "30", .right = "21", .left = "19", .floor = "18", .ceiling = "24"}};
}

// The study as a user types it, box by box, then the three buttons in their order, each only
// when the one before succeeded.
void typeAndPress(study::Study& model, const core::StudyTexts& texts) {
    for (Distance distance : core::kDistances) {
        model.setDistanceText(Face::Front, distance,
                              QString::fromStdString(texts.front[static_cast<size_t>(distance)]));
    }
    model.copyFrontToBack();
    model.setDistanceText(Face::Back, Distance::FacingWall, QString::fromStdString(texts.backFacing));
    model.setTemperatureTexts(texts.temperatures);
    if (!model.computeFactors(Face::Front, kComma)) return;
    if (!model.computeFactors(Face::Back, kComma)) return;
    model.computePlaneRadiantTemperatures(kComma);
}

void expectSameResults(const core::StudyRun& a, const core::StudyRun& b) {
    EXPECT_EQ(a.failedStep, b.failedStep);
    EXPECT_EQ(a.errorCode, b.errorCode);
    EXPECT_EQ(a.front.partials, b.front.partials);
    EXPECT_EQ(a.back.partials, b.back.partials);
    EXPECT_EQ(a.front.factors.has_value(), b.front.factors.has_value());
    EXPECT_EQ(a.back.factors.has_value(), b.back.factors.has_value());
    EXPECT_EQ(a.store.factorsFront.wall, b.store.factorsFront.wall);
    EXPECT_EQ(a.store.factorsBack.right, b.store.factorsBack.right);
    EXPECT_EQ(a.store.temperatures, b.store.temperatures);
    ASSERT_EQ(a.temperatures.has_value(), b.temperatures.has_value());
    if (a.temperatures) {
        EXPECT_EQ(a.temperatures->front, b.temperatures->front);
        EXPECT_EQ(a.temperatures->back, b.temperatures->back);
        EXPECT_EQ(a.temperatures->asymmetry, b.temperatures->asymmetry);
    }
}

}  // namespace

// The buttons one by one, the run of an opened file and the core's whole run of a batch are one
// code path: they cannot disagree, nor can the report built from them.
TEST(StudyModel, ButtonsAndAWholeRunGiveTheSameResults) {
    struct Case {
        const char* what;
        void (*spoil)(core::StudyTexts&);
        std::optional<StudyStep> failed;
    };
    const Case cases[] = {
        {"worked study", [](core::StudyTexts&) {}, std::nullopt},
        {"empty front d4", [](core::StudyTexts& t) { t.front[3] = ""; }, StudyStep::FrontFactors},
        {"back d5 not a number", [](core::StudyTexts& t) { t.backFacing = "2.5"; }, StudyStep::BackFactors},
        {"back wall overflows", [](core::StudyTexts& t) { t.temperatures.back = "1E+30"; },
         StudyStep::PlaneRadiantTemperatures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::StudyTexts texts = workedStudy();
        c.spoil(texts);
        study::Study pressed;
        typeAndPress(pressed, texts);
        study::Study opened;
        opened.setTexts(texts);
        const std::optional<std::string> failure = opened.recompute(kComma);
        const core::StudyRun batch = core::runStudy(texts, kComma);

        EXPECT_EQ(pressed.texts(), texts);
        EXPECT_EQ(pressed.results().failedStep, c.failed);
        expectSameResults(pressed.results(), opened.results());
        expectSameResults(opened.results(), batch);
        EXPECT_EQ(failure.value_or(std::string()), core::failureMessage(batch));
        EXPECT_EQ(core::reportLines(pressed.results(), pressed.texts(), kComma),
                  core::reportLines(batch, texts, kComma));
    }
}

// The back window's d1..d4 are the front's as of the last copy; only its d5 is typed.
TEST(StudyModel, TheBackTakesTheFrontsRoomOnlyByTheCopy) {
    study::Study model;
    int changes = 0;
    QObject::connect(&model, &study::Study::textsChanged, [&changes] { ++changes; });
    model.setDistanceText(Face::Front, Distance::ViewerLeft, "1");
    model.setDistanceText(Face::Front, Distance::ViewerLeft, "1");  // the same text: no change
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.backDistances()[static_cast<size_t>(Distance::ViewerRight)], "");

    model.copyFrontToBack();
    EXPECT_EQ(model.backDistances()[static_cast<size_t>(Distance::ViewerRight)], "1");  // mirrored
    model.setDistanceText(Face::Front, Distance::ViewerLeft, "2");
    EXPECT_EQ(model.backDistances()[static_cast<size_t>(Distance::ViewerRight)], "1");

    model.setDistanceText(Face::Back, Distance::Up, "9");  // a copied box takes nothing typed
    EXPECT_EQ(model.backDistances()[static_cast<size_t>(Distance::Up)], "");
    model.setDistanceText(Face::Back, Distance::FacingWall, "2,5");
    EXPECT_EQ(model.texts().backFacing, "2,5");
    EXPECT_EQ(model.distances(Face::Back)[static_cast<size_t>(Distance::FacingWall)], "2,5");
    EXPECT_EQ(changes, 4);
}

// A "Calcular" that fails keeps what it did not reach, as its window keeps its captions; each
// partial factor is told as it is known, up to the failure.
TEST(StudyModel, AFailureKeepsWhatItDidNotReach) {
    study::Study model;
    typeAndPress(model, workedStudy());
    ASSERT_TRUE(model.results().succeeded());
    const core::PlaneRadiantTemperatures before = *model.results().temperatures;

    core::SurfaceTemperatureTexts temperatures = workedStudy().temperatures;
    temperatures.front = "22";
    temperatures.back = "1E+30";  // the front face is computed, the back overflows
    model.setTemperatureTexts(temperatures);
    EXPECT_FALSE(model.computePlaneRadiantTemperatures(kComma));
    EXPECT_EQ(model.results().failedStep, StudyStep::PlaneRadiantTemperatures);
    EXPECT_NE(model.results().temperatures->front, before.front);
    EXPECT_EQ(model.results().temperatures->back, before.back);
    EXPECT_EQ(model.results().temperatures->asymmetry, before.asymmetry);

    std::vector<int> told;
    QObject::connect(&model, &study::Study::partialComputed,
                     [&told](Face, int index, float) { told.push_back(index); });
    const core::FactorSet filed = model.results().store.factorsFront;
    model.setDistanceText(Face::Front, Distance::Down, "");  // d4 is first needed by the third partial
    const study::StepOutcome outcome = model.computeFactors(Face::Front, kComma);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.errorCode, core::kTypeMismatch);
    EXPECT_EQ(told, (std::vector<int>{0, 1}));
    EXPECT_EQ(model.results().store.factorsFront.wall, filed.wall);
    EXPECT_TRUE(model.results().front.factors.has_value());  // the sums shown before stay
}

TEST(StudyModel, AResetForgetsTheRoomAndItsResults) {
    study::Study model;
    typeAndPress(model, workedStudy());
    int resets = 0;
    QObject::connect(&model, &study::Study::aboutToReset, [&resets, &model] {
        ++resets;
        EXPECT_FALSE(model.texts().front[0].empty());  // told before anything goes
    });
    model.reset({});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.texts(), core::StudyTexts{});
    EXPECT_EQ(model.backDistances(), (std::array<std::string, core::kDistanceCount>{}));
    EXPECT_FALSE(model.results().temperatures.has_value());
    EXPECT_EQ(model.results().store.factorsFront.wall, 0.0f);
}
