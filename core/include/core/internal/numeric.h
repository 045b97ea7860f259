// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raising forms of the number conventions, for the core's own steps.

#include <cmath>
#include <limits>
#include <string_view>

#include "core/internal/calc_error.h"
#include "core/numeric.h"

namespace core {

// The double rounded to the nearest float; raises CalcError 6 when that float is infinite or the
// double is NaN. Rounding comes first, so a double a little above FLT_MAX that rounds down to it is
// in range, as the same number typed into a strict box is.
inline float toSingle(double value) {
    static_assert(std::numeric_limits<float>::is_iec559, "beyond FLT_MAX a double must round to infinity");
    const float single = static_cast<float>(value);
    if (std::isinf(single) || std::isnan(value)) throw CalcError(kOverflow);
    return single;
}

// parseStrict's value; raises its code.
float strictNumber(std::string_view text, const NumberLocale& locale);

}  // namespace core
