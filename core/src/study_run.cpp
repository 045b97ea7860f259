// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/study_run.h"

#include "core/messages.h"
#include "core/room.h"

namespace core {
namespace {

// Runs a thermal study in three stages, front wall factors, back wall factors and plane radiant
// temperatures, then words the outcome for display. The stages share one StudyRun: each hands its
// store to the calculation and overwrites errorCode and failedStep, so these two describe only the
// latest stage. The captions, report lines, comfort analysis and failure messages are derived from
// that run and do not change it. A separate helper rewrites a typed number from one locale's
// separators to another's.
constexpr const char* kNotComputed = CORE_TR_NOOP("StudyRun", "N/D");

std::string shown(const std::optional<float>& value, Quantity quantity, const NumberLocale& locale, UnitSystem units,
                  TextTranslator translate) {
    return value ? formatNumber(shownIn(quantity, *value, units), locale)
                 : translatedText(translate, "StudyRun", kNotComputed);
}

// The bytes of the one code point at the start of a UTF-8 text.
size_t codePointLength(std::string_view text) {
    // A plain char may be signed, and bytes from 0x80 up would then compare as negative and count
    // as ASCII. The text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut short at the end of the text must not carry the caller past it. A no-break
    // space, C2 A0, gives 2.
    return std::min(length, text.size());
}

bool isNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E'; }

}  // namespace

std::array<std::string, kDistanceCount> backDistanceTexts(const StudyTexts& texts) {
    std::array<std::string, kDistanceCount> back;
    // The back wall has no distances of its own except the facing wall: the others are the front's
    // texts, moved to their mirrored positions.
    for (const MirroredDistance& pair : kBackFromFront) {
        back[static_cast<size_t>(pair.back)] = texts.front[static_cast<size_t>(pair.front)];
    }
    back[static_cast<size_t>(Distance::FacingWall)] = texts.backFacing;
    return back;
}

void runFactors(StudyRun& run, Face face, const std::array<std::string, kDistanceCount>& distances,
                const NumberLocale& locale, const PartialCallback& onPartial) {
    FaceRun& shown = face == Face::Front ? run.front : run.back;
    const auto textOf = [&distances](Distance d) -> std::string_view { return distances[static_cast<size_t>(d)]; };
    const auto handOver = [&shown, &onPartial](int index, float value) {
        // Stored before the callback runs, so a listener that reads the run already finds this
        // value there.
        shown.partials[static_cast<size_t>(index)] = value;
        if (onPartial) onPartial(index, value);
    };
    const WallFactors result = computeWallFactors(textSource(textOf, locale), face, run.store, handOver);
    run.errorCode = result.errorCode;
    run.failedStep.reset();
    if (result.errorCode) {
        run.failedStep = face == Face::Front ? StudyStep::FrontFactors : StudyStep::BackFactors;
    } else {
        // Replaced only on success: after a failure the factors of an earlier calculation stay,
        // next to the new error code.
        shown.factors = result;
    }
}

void runPlaneRadiantTemperatures(StudyRun& run, const SurfaceTemperatureTexts& texts, const NumberLocale& locale,
                                 UnitSystem units) {
    const PlaneRadiantTemperatures result = computePlaneRadiantTemperatures(texts, run.store, locale, units);
    // An existing result is updated in place, so a value the new calculation did not reach keeps
    // its former content, while the error state is always the new one.
    PlaneRadiantTemperatures& shown = run.temperatures ? *run.temperatures : run.temperatures.emplace();
    shown.viewFactorsMissing = result.viewFactorsMissing;
    shown.errorCode = result.errorCode;
    if (result.kelvins) shown.kelvins = result.kelvins;
    if (result.front) shown.front = result.front;
    if (result.back) shown.back = result.back;
    if (result.asymmetry) shown.asymmetry = result.asymmetry;
    run.errorCode = result.errorCode;
    run.failedStep.reset();
    // Missing view factors count as a failure even without an error code; failureMessage then
    // gives its own text for them.
    if (result.viewFactorsMissing || result.errorCode) run.failedStep = StudyStep::PlaneRadiantTemperatures;
}

// Stops at the first stage that does not succeed, leaving errorCode and failedStep as that stage
// set them.
StudyRun runStudy(const StudyTexts& texts, const NumberLocale& locale, UnitSystem units) {
    StudyRun run;
    runFactors(run, Face::Front, texts.front, locale);
    if (!run.succeeded()) return run;
    runFactors(run, Face::Back, backDistanceTexts(texts), locale);
    if (!run.succeeded()) return run;
    runPlaneRadiantTemperatures(run, texts.temperatures, locale, units);
    return run;
}

ResultCaptions resultCaptions(const StudyRun& run, const NumberLocale& locale, TextTranslator translate,
                              UnitSystem units) {
    if (!run.temperatures) {
        const std::string none = translatedText(translate, "StudyRun", kNotComputed);
        return {none, none, none};
    }
    const PlaneRadiantTemperatures& t = *run.temperatures;
    // The asymmetry is a difference, so converting it must not add a scale's zero offset: 10 K
    // apart is 18 °F apart, while 10 °C is 50 °F.
    return {shown(t.front, Quantity::Temperature, locale, units, translate),
            shown(t.back, Quantity::Temperature, locale, units, translate),
            shown(t.asymmetry, Quantity::TemperatureDifference, locale, units, translate)};
}

std::vector<std::string> reportLines(const StudyRun& run, const StudyTexts& texts, const NumberLocale& locale,
                                     TextTranslator translate, UnitSystem units) {
    return reportLines(run.store, texts.temperatures, resultCaptions(run, locale, translate, units), locale, translate);
}

std::optional<ComfortAnalysis> comfortAnalysisOf(const StudyRun& run, UnitSystem units) {
    const StudyRoom room = studyRoomOf(run.store);
    // Tested first because the analysis dereferences both the room and its temperatures.
    if (!room.ready() || room.mismatched()) return std::nullopt;
    return analyseComfort(*room.room, *room.temperatures, units);
}

// Returns the untranslated source text; failureMessage passes it through the translator.
const char* stepName(StudyStep step) {
    switch (step) {
        case StudyStep::FrontFactors: return CORE_TR_NOOP("StudyRun", "“Calcular” da parede frontal");
        case StudyStep::BackFactors: return CORE_TR_NOOP("StudyRun", "“Calcular” da parede posterior");
        case StudyStep::PlaneRadiantTemperatures: return CORE_TR_NOOP("StudyRun", "“Calcular” da janela principal");
    }
    return "";
}

std::string failureMessage(const StudyRun& run, TextTranslator translate) {
    // Without a failed step the message is empty.
    return run.failedStep ? failureMessage(*run.failedStep, run.errorCode, translate) : std::string();
}

std::string failureMessage(StudyStep step, std::optional<ErrorCode> code, TextTranslator translate) {
    const std::string why =
        code ? calcErrorMessage(*code, translate).text : translatedText(translate, "StudyRun", kViewFactorsMissingText);
    return translatedText(translate, "StudyRun", CORE_TR_NOOP("StudyRun", "O estudo parou no ")) +
           translatedText(translate, "StudyRun", stepName(step)) + ": " + why;
}

// Rewrites a number piece by piece without reformatting it, so the digits stay as typed: "1.234,5"
// becomes "1,234.5" when point and comma swap roles. Returns nothing for text that does not read
// as a number in the first locale.
std::optional<std::string> convertNotation(std::string_view text, const NumberLocale& from, const NumberLocale& to) {
    if (parseStrict(text, from).errorCode == kTypeMismatch) return std::nullopt;
    std::string converted;
    size_t i = 0;
    // the blanks at the ends stay as typed; a blank inside can only be a group separator
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) converted += text[i++];
    // Stopping at i keeps a text of blanks alone from being copied twice.
    size_t end = text.size();
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    while (i < end) {
        const std::string_view rest = text.substr(i, end - i);
        // Digits, signs and exponent letters are the same in both notations.
        if (isNumberCharacter(rest[0])) {
            converted += rest[0];
            ++i;
        } else if (rest.starts_with(from.decimalSeparator)) {
            converted += to.decimalSeparator;
            i += from.decimalSeparator.size();
        } else {
            // text that reads whole has nothing else: one code point spelling the group separator
            converted += to.groupSeparator;
            // Every text starts with an empty separator, which would advance i by 0 and loop
            // forever; hence the emptiness test. Otherwise the whole code point is skipped, so
            // none of its bytes is taken for a further separator.
            i += !from.groupSeparator.empty() && rest.starts_with(from.groupSeparator) ? from.groupSeparator.size()
                                                                                       : codePointLength(rest);
        }
    }
    converted += text.substr(end);
    return converted;
}

}  // namespace core
