// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A study's steps from its typed texts: each window's "Calcular" on the results so far, and the
// whole run of the three (the front "Calcular" after the copy of its room into the back window,
// the back "Calcular", then the main "Calcular", stopping at the first step that fails). The
// windows, an opened study file and a batch run take the same steps, so they cannot disagree.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/comfort_analysis.h"
#include "core/factor_store.h"
#include "core/numeric.h"
#include "core/radiant_temperature.h"
#include "core/report.h"
#include "core/translatable.h"
#include "core/units.h"
#include "core/wall_factors.h"

namespace core {

inline bool operator==(const NumberLocale& a, const NumberLocale& b) {
    return a.decimalSeparator == b.decimalSeparator && a.groupSeparator == b.groupSeparator;
}
inline bool operator==(const SurfaceTemperatureTexts& a, const SurfaceTemperatureTexts& b) {
    return a.back == b.back && a.front == b.front && a.right == b.right && a.left == b.left && a.floor == b.floor &&
           a.ceiling == b.ceiling;
}

// Every box of a study as typed.
struct StudyTexts {
    std::array<std::string, kDistanceCount> front;  // the front window's d1..d5
    std::string backFacing;                         // the back window's own d5
    SurfaceTemperatureTexts temperatures;

    bool operator==(const StudyTexts&) const = default;
};

// The back window's d1..d5: the front's d1..d4 mirrored, then its own d5.
std::array<std::string, kDistanceCount> backDistanceTexts(const StudyTexts& texts);

enum class StudyStep { FrontFactors, BackFactors, PlaneRadiantTemperatures };

// What one view-factor window shows.
struct FaceRun {
    std::array<std::optional<float>, kPartialFactorCount> partials;  // those handed over, in table order
    std::optional<WallFactors> factors;                              // when all twelve and the sums were reached
};

struct StudyRun {
    FactorStore store;
    FaceRun front;
    FaceRun back;
    std::optional<PlaneRadiantTemperatures> temperatures;  // once the main "Calcular" was reached
    std::optional<StudyStep> failedStep;                   // of the step run last
    // The failed step's code; nothing for the main step's guard (a facing-wall factor of 0).
    std::optional<ErrorCode> errorCode;

    bool succeeded() const { return !failedStep; }
};

// One view-factor window's "Calcular" on `run`, with that window's d1..d5 as typed: hands each
// partial factor to `onPartial` as it is known, then files the face's factors. What a failure does
// not reach keeps its value of before, as the window keeps its captions.
void runFactors(StudyRun& run, Face face, const std::array<std::string, kDistanceCount>& distances,
                const NumberLocale& locale, const PartialCallback& onPartial = {});

// The main "Calcular" on `run`, the temperatures typed in `units`: the temperatures a failure does
// not reach keep their values; what the run holds is in °C and K whatever the units.
void runPlaneRadiantTemperatures(StudyRun& run, const SurfaceTemperatureTexts& texts, const NumberLocale& locale,
                                 UnitSystem units = UnitSystem::SI);

// The three steps on a fresh run, up to the first that fails.
StudyRun runStudy(const StudyTexts& texts, const NumberLocale& locale, UnitSystem units = UnitSystem::SI);

// The main window's three result captions after the run, shown in `units`: "N/D" where nothing
// was computed.
ResultCaptions resultCaptions(const StudyRun& run, const NumberLocale& locale, TextTranslator translate = nullptr,
                              UnitSystem units = UnitSystem::SI);

// The thirty report lines the report window lists after the run, the temperatures as typed and
// the results in `units`.
std::vector<std::string> reportLines(const StudyRun& run, const StudyTexts& texts, const NumberLocale& locale,
                                     TextTranslator translate = nullptr, UnitSystem units = UnitSystem::SI);

// The comfort window's analysis of the run's room, when the room and its temperatures are there
// and the two faces describe the same room; its verdicts judged as shown in `units`.
std::optional<ComfortAnalysis> comfortAnalysisOf(const StudyRun& run, UnitSystem units = UnitSystem::SI);

// What the main "Calcular" says when a facing-wall factor is 0.
inline constexpr const char* kViewFactorsMissingTitle = CORE_TR_NOOP("StudyRun", "Calcule os fatores de forma!");
inline constexpr const char* kViewFactorsMissingText = CORE_TR_NOOP(
    "StudyRun",
    "Você deve calcular os fatores de forma antes de solicitar o cálculo das temperaturas radiantes planas.");

// How the program names a step in a message, e.g. "“Calcular” da parede frontal".
const char* stepName(StudyStep step);

// One sentence naming the step that failed and its message with the code (the guard's when
// there is no code); empty after a success.
std::string failureMessage(const StudyRun& run, TextTranslator translate = nullptr);
std::string failureMessage(StudyStep step, std::optional<ErrorCode> code, TextTranslator translate = nullptr);

// A number typed in one notation, spelt in another: when the whole text reads in `from` (a
// number beyond the single range counts), each decimal separator and each group separator (as
// any spelling `from` accepts) is replaced by `to`'s and every other character kept ("1.234,5"
// from pt_BR is "1,234.5" in en_US). Nothing when the text does not read in `from`.
std::optional<std::string> convertNotation(std::string_view text, const NumberLocale& from, const NumberLocale& to);

}  // namespace core
