// SPDX-License-Identifier: GPL-3.0-or-later
// Any text a user may type: the strict reader gives a finite float or code 13 / 6 and nothing
// else; the lenient reader never fails and never gives NaN, readLenient gives parseLenient's value
// bit for bit, and the part it says it read reads alone as the same value. Where a locale's group
// separator has other accepted spellings, each of them in its place reads alike.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/numeric.h"

namespace {

const core::NumberLocale kLocales[] = {{",", "."}, {".", ","}, {",", "\u202F"}, {".", ""}};

// The other ways each of these locales' group separator may be typed.
struct Spellings {
    core::NumberLocale locale;
    std::string_view others[2];
};
const Spellings kSpellings[] = {
    {{",", "\u202F"}, {"\u00A0", " "}},  // as fr_FR
    {{",", "\u00A0"}, {"\u202F", " "}},
    {{".", "\u2019"}, {"'"}},  // as de_CH
};

// The fuzzer would seldom find a separator's UTF-8 bytes on its own, so '_' stands for it.
constexpr char kSeparatorMark = '_';

void check(bool condition) {
    if (!condition) std::abort();
}

uint64_t bitsOf(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct Outcome {
    int code = 0;  // 0 when it parses
    float value = 0;
    bool operator==(const Outcome& other) const {
        return code == other.code && std::memcmp(&value, &other.value, sizeof value) == 0;
    }
};

Outcome readStrict(std::string_view text, const core::NumberLocale& locale) {
    const core::Result<float> read = core::parseStrict(text, locale);
    Outcome outcome;
    if (read.errorCode) {
        check(*read.errorCode == core::kTypeMismatch || *read.errorCode == core::kOverflow);
        outcome.code = *read.errorCode;
    } else {
        outcome.value = read.value;
        check(std::isfinite(outcome.value));
    }
    return outcome;
}

std::string withSeparator(std::string_view text, std::string_view separator) {
    std::string result;
    for (char c : text) {
        if (c == kSeparatorMark) {
            result += separator;
        } else {
            result += c;
        }
    }
    return result;
}

void checkLenient(std::string_view text) {
    const core::LenientReading reading = core::readLenient(text);
    check(!std::isnan(reading.value));
    check(bitsOf(reading.value) == bitsOf(core::parseLenient(text)));
    check(reading.unreadFrom <= text.size() && reading.whole == (reading.unreadFrom == text.size()));
    if (!reading.whole) {
        const char stop = text[reading.unreadFrom];
        check(stop != ' ' && stop != '\t' && stop != '\n');
    }
    const core::LenientReading readPart = core::readLenient(text.substr(0, reading.unreadFrom));
    check(readPart.whole && bitsOf(readPart.value) == bitsOf(reading.value));

    if (const std::optional<std::string> spelled = core::pointSpelling(text)) {
        check(!reading.whole && core::readLenient(*spelled).whole);
        check(spelled->find_first_of(" \t\n,") == std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const core::NumberLocale& locale : kLocales) readStrict(text, locale);
    checkLenient(text);

    for (const Spellings& entry : kSpellings) {
        const Outcome asTheLocaleWrites = readStrict(withSeparator(text, entry.locale.groupSeparator), entry.locale);
        for (std::string_view other : entry.others) {
            if (other.empty()) continue;
            const Outcome typed = readStrict(withSeparator(text, other), entry.locale);
            // A space at either end is a trimmed blank, not a separator, so it may rescue a text
            // the separator spoils ("1_"); between digits it must read alike.
            if (other == " " && asTheLocaleWrites.code != 0) continue;
            check(typed == asTheLocaleWrites);
        }
    }
    return 0;
}
