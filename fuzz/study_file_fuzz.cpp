// SPDX-License-Identifier: GPL-3.0-or-later
// The study file's reader on any bytes: it refuses or reads, never crashes; what it reads writes
// back to the same document, and each strict text it would convert keeps its value.

#include <cstdint>
#include <cstdlib>

#include "studyfile/study_file.h"

namespace {

const core::NumberLocale kTargets[] = {{".", ","}, {",", "."}, {",", "\u202F"}, {".", "\u2019"}, {".", ""}};

void checkConversion(const std::string& text, const core::NumberLocale& from) {
    for (const core::NumberLocale& to : kTargets) {
        const auto converted = core::convertNotation(text, from, to);
        if (!converted) continue;
        const core::Result<float> before = core::parseStrict(text, from);
        const core::Result<float> after = core::parseStrict(*converted, to);
        if (before.errorCode != after.errorCode || (!before.errorCode && before.value != after.value)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const studyfile::ReadResult read = studyfile::parseStudy(bytes, "fuzz");
    if (read.error == std::nullopt) {
        const studyfile::StudyDocument& document = *read.document;
        const studyfile::ReadResult again = studyfile::parseStudy(studyfile::serializeStudy(document, "0"), "fuzz");
        if (again.error || !(*again.document == document)) std::abort();
        for (const std::string& text : document.texts.front) checkConversion(text, document.notation);
        checkConversion(document.texts.backFacing, document.notation);
        checkConversion(document.texts.temperatures.back, document.notation);
        core::runStudy(studyfile::inNotation(document, kTargets[0]).texts, kTargets[0]);
    } else if (read.error->message.isEmpty() || read.document) {
        std::abort();
    }
    return 0;
}
