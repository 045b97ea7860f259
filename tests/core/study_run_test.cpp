// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/study_run.h"
#include "test_locales.h"

using namespace core;
using testing_locales::kComma;

namespace {

// The room of the front and back windows' worked examples, with a warm front wall.
StudyTexts workedStudy() {
    // The front texts are the distances to the ceiling, left, right, floor and front wall in that
    // order. The back needs just one text of its own, as its other four distances follow from
    // these.
    return {.front = {"1,6", "1", "3", "1,1", "2"},
            .backFacing = "2,5",
            .temperatures = {.back = "20", .front = "30", .right = "21", .left = "19", .floor = "18", .ceiling = "24"}};
}

// Counts the partial factors that hold a value, since has_value adds 1 or 0. In a face that failed
// midway this tells how far the computation came.
int handedOver(const FaceRun& face) {
    int count = 0;
    for (const auto& partial : face.partials) count += partial.has_value();
    return count;
}

}  // namespace

TEST(StudyRun, WorkedStudyGivesWhatTheWindowsShow) {
    const StudyTexts texts = workedStudy();
    const StudyRun run = runStudy(texts, kComma);
    ASSERT_TRUE(run.succeeded());
    // Turning round swaps left and right, so "1" and "3" change places, while ceiling and floor
    // stay and the last distance becomes that of the back wall.
    EXPECT_EQ(backDistanceTexts(texts), (std::array<std::string, kDistanceCount>{"1,6", "3", "1", "1,1", "2,5"}));
    EXPECT_EQ(handedOver(run.front), kPartialFactorCount);
    EXPECT_EQ(handedOver(run.back), kPartialFactorCount);
    // The windows show four decimals, so the stored factor is rounded the same way first. Both
    // sides are cast to float because EXPECT_FLOAT_EQ compares in single precision.
    EXPECT_FLOAT_EQ(static_cast<float>(roundHalfEven(run.store.factorsFront.wall, 4)), static_cast<float>(0.3965));
    EXPECT_FLOAT_EQ(static_cast<float>(roundHalfEven(run.store.factorsBack.right, 4)), static_cast<float>(0.0528));

    const ResultCaptions captions = resultCaptions(run, kComma);
    const auto lines = reportLines(run, texts, kComma);
    // Has to stop the test on a wrong size, because the fixed positions below, up to 29, would
    // otherwise read past the end.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[2], "Parede Frontal: 0,3965");
    EXPECT_EQ(lines[10], "Parede Posterior: 0,3073");
    EXPECT_EQ(lines[18], "Parede Frontal: 30");
    EXPECT_EQ(lines[27], "Temperatura Radiante Plana - Frontal: " + captions.front);
    // The label is matched to the letter, and this one has no space after its colon.
    EXPECT_EQ(lines[29], "Diferença entre as Temperaturas Radiantes:" + captions.difference);
    // The report lines above take their values from the same captions, so they would also match if
    // both said "N/D".
    EXPECT_NE(captions.front, "N/D");

    // the comfort window's front and back faces are the main window's
    const auto analysis = comfortAnalysisOf(run);
    ASSERT_TRUE(analysis && !analysis->errorCode);
    // Positions 0 and 1 are the front and back directions. The comparison is exact, so the two
    // windows cannot drift apart even by rounding.
    EXPECT_EQ(analysis->directions.planeRadiant[0], run.temperatures->front);
    EXPECT_EQ(analysis->directions.planeRadiant[1], run.temperatures->back);
}

// The steps run in a fixed order: front factors, back factors, temperatures. A failure must keep
// what earlier steps filed, name its own step and leave the later ones untouched.
TEST(StudyRun, StopsAtTheFirstStepThatFails) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(StudyTexts&);
        StudyStep step;
        ErrorCode code;
        int frontPartials, backPartials;
        bool frontFiled, backFiled;
    };
    // Each row spoils one text. An empty fourth distance is noticed after two partial factors, but
    // a fifth distance of 0 before any. "2.5" is no number with a decimal comma, and by then the
    // front is complete with its 12 partials. "1E+30" does fit a float, but its fourth power does
    // not, hence an overflow and not a type mismatch.
    const Case cases[] = {
        {"empty front d4", [](StudyTexts& t) { t.front[3] = ""; }, StudyStep::FrontFactors, kTypeMismatch, 2, 0, false,
         false},
        {"front d5 of 0", [](StudyTexts& t) { t.front[4] = "0"; }, StudyStep::FrontFactors, kDivisionByZero, 0, 0,
         false, false},
        {"back d5 not a number", [](StudyTexts& t) { t.backFacing = "2.5"; }, StudyStep::BackFactors, kTypeMismatch, 12,
         0, true, false},
        {"empty t_pos", [](StudyTexts& t) { t.temperatures.back = ""; }, StudyStep::PlaneRadiantTemperatures,
         kTypeMismatch, 12, 12, true, true},
        {"front wall overflows", [](StudyTexts& t) { t.temperatures.front = "1E+30"; },
         StudyStep::PlaneRadiantTemperatures, kOverflow, 12, 12, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so the damage of one row does not carry over to the next.
        StudyTexts texts = workedStudy();
        c.spoil(texts);
        const StudyRun run = runStudy(texts, kComma);
        EXPECT_EQ(run.failedStep, c.step);
        EXPECT_EQ(run.errorCode, c.code);
        EXPECT_EQ(handedOver(run.front), c.frontPartials);
        EXPECT_EQ(handedOver(run.back), c.backPartials);
        // Factors in a store that was never filed are 0, and a wall that is faced has a positive
        // share, so a nonzero value shows that the face was filed.
        EXPECT_EQ(run.store.factorsFront.wall != 0, c.frontFiled);
        EXPECT_EQ(run.store.factorsBack.wall != 0, c.backFiled);
        // nothing the main step did not reach is shown, and a front that failed shows nothing either
        EXPECT_EQ(resultCaptions(run, kComma).front, "N/D");
        EXPECT_EQ(comfortAnalysisOf(run).has_value(), false);
    }
}

// Only the separators are exchanged and the text is otherwise kept, so "2,50" becomes "2.50" with
// its last zero, and spaces around a number survive. A text that is not wholly a number in the
// first notation gives no result.
TEST(StudyRun, ConvertsATextThatReadsWholeSeparatorBySeparator) {
    using namespace testing_locales;
    struct Case {
        const char* text;
        // References suffice, because the locales are constants that live as long as the program.
        const NumberLocale& from;
        const NumberLocale& to;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"1.234,5", kComma, kPoint, "1,234.5"},
        {"2,50", kComma, kPoint, "2.50"},
        {" -1,5e3 ", kComma, kPoint, " -1.5e3 "},
        {"1E+39", kComma, kPoint, "1E+39"},  // a number, though beyond the single range
        {"1.234,5", kComma, kUngrouped, "1234.5"},
        {"1 234,5", kNarrowSpace, kPoint, "1,234.5"},  // an ordinary space spells the narrow one
        {"1\u202F234,5", kNarrowSpace, kApostrophe, "1\u2019234.5"},
        {"1'234.5", kApostrophe, kComma, "1.234,5"},
        {"1,234.5", kPoint, kNarrowSpace, "1\u202F234,5"},
        {"1.6", kComma, kPoint, std::nullopt},  // not a number in pt_BR: kept as typed
        {"22,5abc", kComma, kPoint, std::nullopt},
        {"", kComma, kPoint, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto converted = convertNotation(c.text, c.from, c.to);
        EXPECT_EQ(converted, c.expected);
        if (converted) {
            // The new text must mean in the new notation what the old one meant in its own. With
            // "1.234,5" and "1,234.5" both sides read 1234.5.
            EXPECT_EQ(parseStrict(*converted, c.to), parseStrict(c.text, c.from));
        }
    }
}
