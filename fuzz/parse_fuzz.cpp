// Any text a user may type: the strict reader gives a finite float or code 13 / 6 and nothing
// else; the lenient reader never fails and never gives NaN.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/calc_error.h"
#include "core/numeric.h"

namespace {

const core::NumberLocale kLocales[] = {{",", "."}, {".", ","}, {",", "\u202F"}, {".", ""}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const core::NumberLocale& locale : kLocales) {
        try {
            const float value = core::parseStrict(text, locale);
            if (!std::isfinite(value)) std::abort();
        } catch (const core::CalcError& error) {
            if (error.code() != core::kTypeMismatch && error.code() != core::kOverflow) std::abort();
        }
    }
    if (std::isnan(core::parseLenient(text))) std::abort();
    return 0;
}
