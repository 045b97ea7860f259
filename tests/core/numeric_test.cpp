#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "core/calc_error.h"
#include "core/numeric.h"
#include "error_code.h"
#include "test_locales.h"

using namespace core;
using namespace testing_locales;

namespace {

using testing_errors::errorCodeOf;

struct StrictCase {
    const char* text;
    const NumberLocale* locale;
    float value;
    int code;  // 0 when it parses
};

TEST(ParseStrict, ReadsTheWholeTextInTheLocaleNotation) {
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
    };
    for (const StrictCase& c : cases) {
        SCOPED_TRACE(c.text);
        float value = 0;
        EXPECT_EQ(errorCodeOf([&] { value = parseStrict(c.text, *c.locale); }), c.code);
        if (c.code == 0) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(ParseStrict, RoundsToTheNearestSingle) {
    EXPECT_EQ(parseStrict("0.1", kPoint), 0.1f);
    EXPECT_EQ(parseStrict("16777217", kPoint), 16777216.0f);
}

TEST(ParseLenient, TakesTheLeadingNumberWithAPoint) {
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
        EXPECT_EQ(parseLenient(c.text), c.value);
    }
    EXPECT_EQ(parseLenient("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseLenient("-1e999"), -std::numeric_limits<double>::infinity());
}

TEST(RoundHalfEven, SendsExactTiesToTheEvenNeighbour) {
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
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.00004, 4)));
}

TEST(FormatNumber, ShowsTheShortestTextInTheLocale) {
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
    EXPECT_EQ(formatNumber(1234.5, kNarrowSpace), "1234,5");  // never grouped
}

TEST(ToSingle, RaisesOverflowBeyondTheSingleRange) {
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(errorCodeOf([] { toSingle(1e39); }), kOverflow);
    EXPECT_EQ(errorCodeOf([] { toSingle(-1e39); }), kOverflow);
    EXPECT_EQ(errorCodeOf([] { toSingle(std::numeric_limits<double>::infinity()); }), kOverflow);
    EXPECT_EQ(errorCodeOf([] { toSingle(std::nan("")); }), kOverflow);
}

}  // namespace
