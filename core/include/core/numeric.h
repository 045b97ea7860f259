#pragma once
// How numbers enter and leave the program. Storage is float, work is double; every point where a
// double becomes a stored value goes through toSingle so an out-of-range value raises code 6.
// Nothing here reads the process locale: the caller passes the separators it wants.

#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "core/calc_error.h"

namespace core {

// The user's number notation. Separators are UTF-8 strings: some locales group with U+00A0 or
// U+202F. An empty group separator means the locale does not group.
struct NumberLocale {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// The double as a float (round to nearest); raises CalcError 6 when it does not fit (or is NaN).
inline float toSingle(double value) {
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) throw CalcError(kOverflow);
    return static_cast<float>(value);
}

// The whole text, trimmed of blanks, as one number in the locale's notation:
// [sign] digits (grouped in threes by the group separator, or not grouped)
// [decimal separator digits] [E|e [sign] digits].
// Raises 13 for anything else (empty text included) and 6 beyond the single range.
float parseStrict(std::string_view text, const NumberLocale& locale);

// The leading number of the text with "." as the decimal point, blanks, tabs and line feeds
// skipped wherever they stand; 0 when no digit leads. Never fails: beyond the double range it
// gives an infinity, which the next conversion to a stored value reports as an overflow.
double parseLenient(std::string_view text);

// x rounded to n decimal places, ties to even, decided on the exact product x * 10^n.
double roundHalfEven(double x, int n);

// The value as a float, shown with at most 7 significant digits: the shortest such text that
// reads back as the same float, without group separators or trailing zeros, never "-0".
// Magnitudes from 1E+07 up (and below 1E-04) use exponent notation, e.g. "1,5E+07".
std::string formatNumber(double x, const NumberLocale& locale);

}  // namespace core
