// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How numbers enter and leave the program. Storage is float, work is double; every point where a
// double becomes a stored value is checked, so an out-of-range value fails with code 6.
// Nothing here reads the process locale: the caller passes the separators it wants.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/error_code.h"

namespace core {

// The user's number notation. Separators are UTF-8 strings: some locales group with U+00A0 or
// U+202F. An empty group separator means the locale does not group.
struct NumberLocale {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// The whole text, trimmed of blanks, as one number in the locale's notation:
// [sign] digits (grouped in threes by the group separator, or not grouped)
// [decimal separator digits] [E|e [sign] digits].
// A group separator may also be typed as people of the locale type it: for a no-break space
// (U+00A0 or U+202F) an ordinary space or either no-break space, for U+2019 an ASCII apostrophe;
// spellings may mix within one number. Blanks at the ends are trimmed first, so a space only
// groups between digits.
// Code 13 for anything else (empty text included) and 6 when the value rounds beyond the single
// range.
Result<float> parseStrict(std::string_view text, const NumberLocale& locale);

// What the lenient reader made of a text.
struct LenientReading {
    double value = 0;  // exactly what parseLenient gives
    // Every character was part of the number or a skipped blank. Blank text reads whole as 0; a
    // sign or point with no digit, or an exponent marker with no exponent digit, was not part of a
    // number ("-", ".", "1e" are not read whole).
    bool whole = true;
    // Byte offset of the first character that was not read, past the blanks that stand before it;
    // text.size() exactly when whole. The first `unreadFrom` bytes alone read as the same value.
    size_t unreadFrom = 0;
};

// The leading number of the text with "." as the decimal point, blanks, tabs and line feeds
// skipped wherever they stand; 0 when no digit leads. Reading stops at the first character that
// does not fit ("22,5" reads 22). Never fails: beyond the double range it gives an infinity, which
// the next conversion to a stored value reports as an overflow.
LenientReading readLenient(std::string_view text);

// readLenient(text).value.
double parseLenient(std::string_view text);

// How a text the lenient reader did not read whole is spelled in point notation, when its only
// fault is a decimal comma: the text with its one comma, followed by a digit, turned into a point
// and its blanks dropped, provided that reads whole ("22,5" gives "22.5", " -1,5e3" gives "-1.5e3").
// nullopt for anything else ("1.234,5", "22,5abc", "22,", "22.5").
std::optional<std::string> pointSpelling(std::string_view text);

// x rounded to n decimal places, ties to even, decided on the exact product x * 10^n.
double roundHalfEven(double x, int n);

// The decimals results are shown with, and judged on where a verdict must agree with what is shown.
inline constexpr int kTemperatureDecimals = 2;  // temperatures and their differences
inline constexpr int kFactorDecimals = 4;       // view factors
inline constexpr int kPercentDecimals = 1;      // percentages of dissatisfied

// The value as a float, shown with at most 7 significant digits: the shortest such text that
// reads back as the same float, without group separators or trailing zeros, never "-0".
// Magnitudes from 1E+07 up (and below 1E-04) use exponent notation, e.g. "1,5E+07".
std::string formatNumber(double x, const NumberLocale& locale);

// How many decimals formatNumber shows of x ("8,25" two, "8" none); nullopt in exponent notation.
std::optional<int> shownDecimals(double x);

}  // namespace core
