// SPDX-License-Identifier: GPL-3.0-or-later
// Any value and number of places: the shown text is plain (no "-0", no trailing zeros, no group
// separator) and reads back through the strict reader as the same float whenever seven
// significant digits can tell that float apart, and otherwise as the float nearest its seven-digit
// rounding.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/numeric.h"

namespace {

const core::NumberLocale kLocales[] = {{",", "."}, {".", ","}};

int shortestDigits(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    for (const char* p = buffer; p < result.ptr && *p != 'e'; ++p) digits += (*p >= '0' && *p <= '9');
    return digits;
}

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(double) + 1) return 0;
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    const int places = data[sizeof x] % 7;
    if (!std::isfinite(x)) return 0;

    const double rounded = core::roundHalfEven(x, places);
    check(std::isfinite(rounded));
    const float single = static_cast<float>(rounded);  // as toSingle stores it
    if (std::isinf(single)) return 0;

    for (const core::NumberLocale& locale : kLocales) {
        const std::string text = core::formatNumber(rounded, locale);
        check(text != "-0" && text.find(locale.groupSeparator) == std::string::npos);  // both are non-empty
        const size_t separator = text.find(locale.decimalSeparator);
        if (separator != std::string::npos) {
            const size_t end = std::min(text.find('E'), text.size());
            check(text[end - 1] != '0');
        }
        const core::Result<float> read = core::parseStrict(text, locale);
        check(!read.errorCode);
        const float back = read.value;
        if (shortestDigits(single) <= 7) {
            check(back == single);
        } else {
            // half a unit of the seventh digit, then the float nearest to that text
            const float magnitude = std::fabs(single);
            const double ulp = std::nextafter(magnitude, FLT_MAX) - magnitude;
            check(std::fabs(static_cast<double>(back) - single) <= 5e-7 * magnitude + ulp);
        }
    }
    return 0;
}
