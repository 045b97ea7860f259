// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <span>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"
#include "core/numeric.h"
#include "error_code.h"
#include "test_locales.h"

using namespace core;
using namespace testing_locales;

namespace {

using testing_errors::codeOf;
using testing_errors::errorCodeOf;

// Exercises reading, rounding and showing numbers. Text goes in through a strict reader, which
// follows a locale and reports an error code, or a lenient one, which takes the leading number it
// can find; numbers come out through roundHalfEven and formatNumber. toSingle links the two
// readers, since a leniently read double meets the float range only when it is stored, and the
// last test requires both routes to agree there. StrictCase is the row shared by the strict
// reader's tables.
struct StrictCase {
    const char* text;
    const NumberLocale* locale;
    // Not compared when code is set; such rows just hold 0.
    float value;
    int code;  // 0 when it parses
};

// The code is checked for every row, the value just for rows that should parse. codeOf turns a
// missing error code into 0, which is why 0 can mean success in the tables.
void expectStrict(std::span<const StrictCase> cases) {
    for (const StrictCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Result<float> read = parseStrict(c.text, *c.locale);
        EXPECT_EQ(codeOf(read.errorCode), c.code);
        if (c.code == 0) {
            EXPECT_EQ(read.value, c.value);
        }
    }
}

TEST(ParseStrict, ReadsTheWholeTextInTheLocaleNotation) {
    // Grouping is optional, but once used it must be exact: groups of three after a first group of
    // one to three digits that is not a bare zero. So with kComma "1.234,5" is 1234.5, while
    // "1.2345" and "1234.567" are refused. A tiny number such as "1e-60" becomes 0 without an
    // error, whereas one too large reports kOverflow.
    const StrictCase cases[] = {
        {"2,5", &kComma, 2.5f, 0},
        {"  2,5  ", &kComma, 2.5f, 0},
        {"\t-2,5", &kComma, -2.5f, 0},
        {"+3", &kComma, 3.0f, 0},
        {",5", &kComma, 0.5f, 0},
        {"1.234,5", &kComma, 1234.5f, 0},
        {"12.345.678", &kComma, 12345678.0f, 0},
        {"1,5E+3", &kComma, 1500.0f, 0},
        {"2e-3", &kComma, 0.002f, 0},
        {"2.5", &kPoint, 2.5f, 0},
        {"1,234.5", &kPoint, 1234.5f, 0},
        {"1\u202F234,5", &kNarrowSpace, 1234.5f, 0},
        {"1e-60", &kPoint, 0.0f, 0},
        {"3.4e38", &kPoint, 3.4e38f, 0},
        {"0,3", &kComma, 0.3f, 0},
        {"9999999", &kComma, 9999999.0f, 0},
        {"1234,567", &kComma, 1234.567f, 0},
        {"0,0000001", &kComma, 1e-7f, 0},
        {"16777217", &kComma, 16777216.0f, 0},
        {"", &kComma, 0, kTypeMismatch},
        {"   ", &kComma, 0, kTypeMismatch},
        {"abc", &kComma, 0, kTypeMismatch},
        {"22,5abc", &kComma, 0, kTypeMismatch},
        {"2.5", &kComma, 0, kTypeMismatch},  // a lone point is a misplaced group separator here
        {"1.6", &kComma, 0, kTypeMismatch},
        {"2,5", &kPoint, 0, kTypeMismatch},
        {"1..234", &kComma, 0, kTypeMismatch},
        {"1.2345", &kComma, 0, kTypeMismatch},
        {"0.250", &kComma, 0, kTypeMismatch},  // not 250: a fraction typed with the other separator
        {"00.500", &kComma, 0, kTypeMismatch},
        {"0,001", &kPoint, 0, kTypeMismatch},
        {"-0.001,5", &kComma, 0, kTypeMismatch},
        {"1234.567", &kComma, 0, kTypeMismatch},
        {".123", &kComma, 0, kTypeMismatch},
        {"5,", &kComma, 0, kTypeMismatch},
        {"-", &kComma, 0, kTypeMismatch},
        {"1e", &kComma, 0, kTypeMismatch},
        {"1e+", &kComma, 0, kTypeMismatch},
        {"- 1", &kComma, 0, kTypeMismatch},
        {"1 2", &kComma, 0, kTypeMismatch},
        {"inf", &kPoint, 0, kTypeMismatch},
        {"nan", &kPoint, 0, kTypeMismatch},
        {"0x10", &kPoint, 0, kTypeMismatch},
        {"1E+39", &kComma, 0, kOverflow},
        {"-1E+39", &kComma, 0, kOverflow},
        {"1e999999999999999999999", &kPoint, 0, kOverflow},
        {"3.5e38", &kPoint, 0, kOverflow},
        // rounded first: a text just above FLT_MAX that rounds down to it is in range
        {"3.40282356e38", &kPoint, FLT_MAX, 0},
        {"-3,40282356E+38", &kComma, -FLT_MAX, 0},
        {"3.4028236e38", &kPoint, 0, kOverflow},
        {"340282356779733661637539395458142568448", &kPoint, 0, kOverflow},  // the tie goes to even: infinity
    };
    expectStrict(cases);
}

TEST(ParseStrict, AcceptsTheGroupSeparatorAsTheLocaleTypesIt) {
    // The locale decides which spellings of its separator are accepted, and the separator must
    // still stand between digits in a valid group. With kNarrowSpace "1 234,5" reads as 1234.5,
    // but "1 5" and "1  234" fail. Ordinary blanks around the number are trimmed, while a no-break
    // space at either end is an error.
    const StrictCase cases[] = {
        // no-break spaces: an ordinary space or either no-break space, even mixed
        {"1 234,5", &kNarrowSpace, 1234.5f, 0},
        {"1\u00A0234,5", &kNarrowSpace, 1234.5f, 0},
        {"1\u202F234,5", &kNarrowSpace, 1234.5f, 0},
        {"-1 234\u00A0567", &kNarrowSpace, -1234567.0f, 0},
        {"  1 234\t", &kNarrowSpace, 1234.0f, 0},
        {"1 234e3", &kNarrowSpace, 1234000.0f, 0},
        {"1 234", &kNoBreakSpace, 1234.0f, 0},
        {"1\u202F234", &kNoBreakSpace, 1234.0f, 0},
        // the grouping rule stands whatever the spelling
        {"1 5", &kNarrowSpace, 0, kTypeMismatch},
        {"1  234", &kNarrowSpace, 0, kTypeMismatch},
        {"1234 567", &kNarrowSpace, 0, kTypeMismatch},
        {"1 234,567 8", &kNarrowSpace, 0, kTypeMismatch},
        {"1 ,5", &kNarrowSpace, 0, kTypeMismatch},
        {"- 1 234", &kNarrowSpace, 0, kTypeMismatch},
        {"1 234 e3", &kNarrowSpace, 0, kTypeMismatch},
        {"1\u202F", &kNarrowSpace, 0, kTypeMismatch},  // only blanks are trimmed
        {"\u00A01", &kNarrowSpace, 0, kTypeMismatch},
        {"1'234", &kNarrowSpace, 0, kTypeMismatch},
        // the typographic apostrophe: also the ASCII one
        {"1'234.5", &kApostrophe, 1234.5f, 0},
        {"1\u2019234.5", &kApostrophe, 1234.5f, 0},
        {"1'234\u2019567", &kApostrophe, 1234567.0f, 0},
        {"1'5", &kApostrophe, 0, kTypeMismatch},
        {"1 234.5", &kApostrophe, 0, kTypeMismatch},
        {"1,234.5", &kApostrophe, 0, kTypeMismatch},
        // locales that group otherwise take no other spelling
        {"1 234,5", &kComma, 0, kTypeMismatch},
        {"1\u00A0234,5", &kComma, 0, kTypeMismatch},
        {"1'234,5", &kComma, 0, kTypeMismatch},
        {"1 234.5", &kPoint, 0, kTypeMismatch},
        {"1'234.5", &kPoint, 0, kTypeMismatch},
        {"1\u2019234.5", &kPoint, 0, kTypeMismatch},
        {"1 234", &kUngrouped, 0, kTypeMismatch},
        {"1,234", &kUngrouped, 0, kTypeMismatch},
    };
    expectStrict(cases);
}

TEST(ParseStrict, RoundsToTheNearestSingle) {
    EXPECT_EQ(parseStrict("0.1", kPoint).value, 0.1f);
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218, and the tie goes to
    // the even one.
    EXPECT_EQ(parseStrict("16777217", kPoint).value, 16777216.0f);
}

TEST(ParseLenient, TakesTheLeadingNumberWithAPoint) {
    // Blanks are dropped even between digits, so "2 5 .5" gives 25.5. Reading then stops at the
    // first character that cannot continue the number: "22,5" gives 22, and "1e+" gives 1 because
    // an exponent without digits is left out. Text with no leading number gives 0 instead of an
    // error.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"2 5 .5", 25.5},
        {"-3.5e1", -35},
        {"22,5", 22},
        {"22.5", 22.5},
        {"12abc", 12},
        {"\t1\n2", 12},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"+7", 7},
        {"+-7", 0},
        {"1e", 1},
        {"1e+", 1},
        {"2E2x", 200},
        {"- 4", -4},
        {"e5", 0},
        {"1e-400", 0},
        // plain texts, read by a shorter path, must round exactly like the rest
        {"0.1", 0.1},
        {"-2.675", -2.675},
        {"123456789012.345", 123456789012.345},
        {"1234567890123456.7", 1234567890123456.7},
        {"1.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Exact equality on purpose: the reader must arrive at the same double as the literal in
        // the table.
        EXPECT_EQ(parseLenient(c.text), c.value);
    }
    // Overflow gives an infinity here and raises nothing; toSingle is where such a value turns
    // into kOverflow.
    EXPECT_EQ(parseLenient("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseLenient("-1e999"), -std::numeric_limits<double>::infinity());
}

TEST(ReadLenient, SaysWhetherTheWholeTextWasRead) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
        bool whole;
        // An index into the original text, blanks included, and equal to its length when
        // everything was read. In "22 ,5" it is 3, the comma, because the blank before it counts
        // as read. In "1e x" it falls back to 1, the "e", since the exponent was never completed.
        size_t unreadFrom;
    } cases[] = {
        {"22.5", 22.5, true, 4},   {"", 0, true, 0},          {"   ", 0, true, 3},     {"  22 ", 22, true, 5},
        {"2 5 .5", 25.5, true, 6}, {"\t1\n2\n", 12, true, 5}, {"- 4", -4, true, 3},    {"1.", 1, true, 2},
        {".5", 0.5, true, 2},      {"1e3", 1000, true, 3},    {"1e 3", 1000, true, 4}, {"1e999", inf, true, 5},
        {"1e-400", 0, true, 6},    {"22,5", 22, false, 2},    {"22 ,5", 22, false, 3}, {"22\u00B0", 22, false, 2},
        {"12abc", 12, false, 2},   {"1.2.3", 1.2, false, 3},  {"1e", 1, false, 1},     {"1e+", 1, false, 1},
        {"1e x", 1, false, 1},     {"2E2x", 200, false, 3},   {"abc", 0, false, 0},    {"  abc", 0, false, 2},
        {"-", 0, false, 0},        {".", 0, false, 0},        {" -.x", 0, false, 1},   {"+-7", 0, false, 0},
        {"e5", 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const LenientReading reading = readLenient(c.text);
        EXPECT_EQ(reading.value, c.value);
        EXPECT_EQ(reading.whole, c.whole);
        EXPECT_EQ(reading.unreadFrom, c.unreadFrom);
    }
}

TEST(PointSpelling, RewritesOnlyADecimalComma) {
    // A spelling is offered when replacing one comma makes the whole text readable, and blanks are
    // removed on the way: "2 2,5" becomes "22.5". Text that already uses a point gets none, nor
    // does text with a second comma or trailing letters. Digits may be missing before the comma
    // but not after it, so ",5" is rewritten and "22," is not.
    const struct {
        const char* text;
        std::optional<std::string> spelled;
    } cases[] = {
        {"22,5", "22.5"},
        {" -1,5e3 ", "-1.5e3"},
        {"2 2,5", "22.5"},
        {"22,0", "22.0"},
        {",5", ".5"},
        {"22,", std::nullopt},
        {"22, 5", "22.5"},
        {"1.234,5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"22,5abc", std::nullopt},
        {"22,5.", std::nullopt},
        {"22.5", std::nullopt},
        {"22;5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pointSpelling(c.text), c.spelled);
    }
}

TEST(RoundHalfEven, SendsExactTiesToTheEvenNeighbour) {
    // 0.125 and 0.375 are exact in binary, so at two places they are true ties: 12.5 hundredths
    // goes down to 12 and 37.5 up to 38. Most decimal fractions are not exact, and then the side
    // on which the stored double lies decides.
    const struct {
        double x;
        int places;
        double rounded;
    } cases[] = {
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.12345, 4, 0.1235},  // not a tie: the double lies above 0.12345
        {1.005, 2, 1.0},       // the double lies below 1.005
        {static_cast<float>(0.1235), 4, 0.1235},
        {5.655, 2, 5.66},
        {25.66, 2, 25.66},
        {-0.00004, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundHalfEven(c.x, c.places), c.rounded);
    }
    // The table cannot catch a negative zero, because -0.0 == 0 holds, so the sign is tested
    // separately.
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.00004, 4)));
}

TEST(FormatNumber, CountsTheDecimalsItShows) {
    const struct {
        double x;
        // Empty for numbers shown with an exponent, such as 1.5e7 and 1e-5. 2.4f counts one
        // decimal although its exact value has many more, because the count follows the shown
        // text.
        std::optional<int> decimals;
    } cases[] = {{8, 0}, {8.25, 2}, {2.4f, 1}, {0.001f, 3}, {-1.5, 1}, {1.5e7, std::nullopt}, {1e-5, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(shownDecimals(c.x), c.decimals) << c.x;
}

TEST(FormatNumber, ShowsTheShortestTextInTheLocale) {
    // At most seven significant digits are shown. 1234567 still fits as it is, while 12345678 is
    // rounded and switches to 1.234568E+07. On the small side 0.0001 stays plain and 0.00001
    // becomes 1E-05. Negative zero loses its sign.
    const struct {
        double x;
        const char* comma;
        const char* point;
    } cases[] = {
        {0.1, "0,1", "0.1"},
        {1, "1", "1"},
        {20, "20", "20"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {static_cast<float>(0.1235), "0,1235", "0.1235"},
        {0.1235, "0,1235", "0.1235"},
        {-5.66, "-5,66", "-5.66"},
        {1234567, "1234567", "1234567"},
        {static_cast<float>(19.99999), "19,99999", "19.99999"},
        {0.0001, "0,0001", "0.0001"},
        {12345678, "1,234568E+07", "1.234568E+07"},
        {1e20, "1E+20", "1E+20"},
        {0.00001, "1E-05", "1E-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(formatNumber(c.x, kComma), c.comma);
        EXPECT_EQ(formatNumber(c.x, kPoint), c.point);
    }
    EXPECT_EQ(formatNumber(1234.5, kNarrowSpace), "1234,5");         // never grouped
    EXPECT_EQ(formatNumber(3.40282356e38, kPoint), "3.402823E+38");  // shown as the float it is stored as
}

TEST(ToSingle, RaisesOverflowBeyondTheSingleRange) {
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(errorCodeOf([] { toSingle(1e39); }), kOverflow);
    EXPECT_EQ(errorCodeOf([] { toSingle(-1e39); }), kOverflow);
    EXPECT_EQ(errorCodeOf([] { toSingle(std::numeric_limits<double>::infinity()); }), kOverflow);
    // NaN needs its own check, since it compares false with both ends of the range and would slip
    // past a plain greater or less test.
    EXPECT_EQ(errorCodeOf([] { toSingle(std::nan("")); }), kOverflow);
}

TEST(ToSingle, RoundsBeforeItTestsTheRange) {
    // This is 2^128 - 2^103, exactly midway between FLT_MAX, which is 2^128 - 2^104, and 2^128,
    // the next step if the exponent had no upper bound.
    const double halfwayToInfinity = 0x1.ffffffp127;  // between FLT_MAX and 2^128
    EXPECT_EQ(toSingle(3.40282356e38), FLT_MAX);
    EXPECT_EQ(toSingle(-3.40282356e38), -FLT_MAX);
    // One double below the midpoint still rounds down to FLT_MAX, so the range ends at the
    // midpoint and not at FLT_MAX itself.
    EXPECT_EQ(toSingle(std::nextafter(halfwayToInfinity, 0.0)), FLT_MAX);
    EXPECT_EQ(errorCodeOf([&] { toSingle(halfwayToInfinity); }), kOverflow);  // the tie goes to even
    EXPECT_EQ(errorCodeOf([&] { toSingle(-halfwayToInfinity); }), kOverflow);
}

// A number near the edge of the range is in range or not alike in a strict box and, read
// leniently, once stored.
TEST(ToSingle, AgreesWithTheStrictReader) {
    // The texts lie on both sides of the rounding edge, and the last one is the midpoint written
    // out in full.
    for (const char* text : {"3.4028234e38", "3.40282356e38", "-3.40282356e38", "3.4028236e38", "1e39",
                             "340282356779733661637539395458142568448"}) {
        SCOPED_TRACE(text);
        const Result<float> strict = parseStrict(text, kPoint);
        float lenient = 0;
        // The overflow may come from either step of the lenient route, but it has to surface as
        // the same code the strict reader returns, or 0 when both accept the text.
        EXPECT_EQ(errorCodeOf([&] { lenient = toSingle(parseLenient(text)); }), codeOf(strict.errorCode));
        // When toSingle raises, lenient keeps its initial 0, so this also requires the strict
        // reader to leave 0 in value on failure.
        EXPECT_EQ(lenient, strict.value);
    }
}

}  // namespace
