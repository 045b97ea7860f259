// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numeric.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"

namespace core {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number as plain ASCII ("-12.5e-3"), built by the readers without touching the heap for any
// text of ordinary length.
class AsciiNumber {
public:
    void append(char c) { append(&c, 1); }
    void append(const char* text, size_t count) {
        if (!onHeap_ && length_ + count <= kInline) {
            std::memcpy(inline_ + length_, text, count);
            length_ += count;
            return;
        }
        if (!onHeap_) heap_.assign(inline_, length_), onHeap_ = true;
        heap_.append(text, count);
    }
    std::string_view view() const { return onHeap_ ? std::string_view(heap_) : std::string_view(inline_, length_); }

private:
    static constexpr size_t kInline = 64;
    char inline_[kInline];
    size_t length_ = 0;
    bool onHeap_ = false;
    std::string heap_;
};

// Whether an ASCII number that from_chars found out of range is too large (rather than too small).
bool tooLarge(std::string_view ascii) {
    size_t pos = ascii.find_first_not_of("+-");
    long long magnitude = 0;
    bool seenNonZero = false;
    long long leadingFractionZeros = 0;
    for (; pos < ascii.size() && isDigit(ascii[pos]); ++pos) {
        seenNonZero = seenNonZero || ascii[pos] != '0';
        if (seenNonZero) ++magnitude;
    }
    if (pos < ascii.size() && ascii[pos] == '.') {
        for (++pos; pos < ascii.size() && isDigit(ascii[pos]); ++pos) {
            if (!seenNonZero && ascii[pos] == '0')
                ++leadingFractionZeros;
            else if (!seenNonZero)
                seenNonZero = true;
        }
    }
    if (!seenNonZero) return false;
    magnitude = magnitude > 0 ? magnitude - 1 : -leadingFractionZeros - 1;
    long long exponent = 0;
    bool exponentNegative = false;
    if (pos < ascii.size() && (ascii[pos] == 'e' || ascii[pos] == 'E')) {
        ++pos;
        if (pos < ascii.size() && (ascii[pos] == '+' || ascii[pos] == '-')) exponentNegative = ascii[pos++] == '-';
        for (; pos < ascii.size() && isDigit(ascii[pos]); ++pos) {
            exponent = std::min(exponent * 10 + (ascii[pos] - '0'), 1'000'000'000LL);
        }
    }
    return magnitude + (exponentNegative ? -exponent : exponent) > 0;
}

// Reads the ASCII number as T. Underflow gives a signed zero, overflow a signed infinity.
template <class T>
T readAscii(std::string_view ascii) {
    T value{};
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = tooLarge(ascii) ? std::numeric_limits<T>::infinity() : T(0);
        if (ascii.front() == '-') value = -value;
    }
    return value;
}

bool startsWith(std::string_view text, size_t pos, std::string_view prefix) {
    return !prefix.empty() && pos < text.size() && text[pos] == prefix[0] &&
           text.compare(pos, prefix.size(), prefix) == 0;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLenientBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// How people also type a locale's group separator: keyboards give an ordinary space for the
// no-break spaces and an ASCII apostrophe for the typographic one.
struct GroupSpellings {
    std::string_view separator;
    std::array<std::string_view, 2> alsoAccepted;
};
// clang-format off
constexpr GroupSpellings kGroupSpellings[] = {
    {"\u00A0", {" ", "\u202F"}},
    {"\u202F", {" ", "\u00A0"}},
    {"\u2019", {"'"}},
};
// clang-format on

// The ways the locale's group separator may be typed; none when the locale does not group (or
// groups with its decimal separator, which cannot be told apart).
class GroupSeparator {
public:
    explicit GroupSeparator(const NumberLocale& locale) {
        if (locale.groupSeparator.empty() || locale.groupSeparator == locale.decimalSeparator) return;
        spellings_[count_++] = locale.groupSeparator;
        for (const GroupSpellings& entry : kGroupSpellings) {
            if (entry.separator != locale.groupSeparator) continue;
            for (std::string_view spelling : entry.alsoAccepted) {
                if (!spelling.empty() && spelling != locale.decimalSeparator) spellings_[count_++] = spelling;
            }
        }
    }
    // The length of the spelling that stands at text[pos], 0 when none does.
    size_t at(std::string_view text, size_t pos) const {
        for (size_t i = 0; i < count_; ++i) {
            if (text.compare(pos, spellings_[i].size(), spellings_[i]) == 0) return spellings_[i].size();
        }
        return 0;
    }

private:
    std::array<std::string_view, 3> spellings_{};
    size_t count_ = 0;
};

// The grammar of a strictly read number, rewritten as plain ASCII for from_chars ("-0.5e3").
// Raises 13 on anything else.
void scanStrict(std::string_view body, const NumberLocale& locale, AsciiNumber& ascii) {
    const std::string_view decimal = locale.decimalSeparator;
    const GroupSeparator group(locale);
    size_t pos = 0;
    const auto run = [&body, &pos, &ascii] {
        const size_t start = pos;
        while (pos < body.size() && isDigit(body[pos])) ++pos;
        ascii.append(body.data() + start, pos - start);
        return pos - start;
    };

    if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
        if (body[pos] == '-') ascii.append('-');
        ++pos;
    }
    const size_t firstStart = pos;
    const size_t firstGroup = run();
    size_t digits = firstGroup;
    bool grouped = false;
    while (firstGroup > 0 && pos < body.size()) {
        const size_t length = group.at(body, pos);
        if (length == 0) break;
        pos += length;
        if (run() != 3) throw CalcError(kTypeMismatch);
        digits += 3;
        grouped = true;
    }
    // grouping starts with a digit other than 0: "0.250" is 0,250 mistyped, not 250
    if (grouped && (firstGroup > 3 || body[firstStart] == '0')) throw CalcError(kTypeMismatch);
    if (firstGroup == 0) ascii.append('0');  // from_chars wants a digit before the point

    if (startsWith(body, pos, decimal)) {
        pos += decimal.size();
        ascii.append('.');
        const size_t fraction = run();
        if (fraction == 0) throw CalcError(kTypeMismatch);
        digits += fraction;
    }
    if (digits == 0) throw CalcError(kTypeMismatch);

    if (pos < body.size() && (body[pos] == 'e' || body[pos] == 'E')) {
        ++pos;
        ascii.append('e');
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
            if (body[pos] == '-') ascii.append('-');
            ++pos;
        }
        if (run() == 0) throw CalcError(kTypeMismatch);
    }
    if (pos != body.size()) throw CalcError(kTypeMismatch);
}

// The plain shape most boxes hold, [sign] digits [point digits], read in one pass while its digits
// and the power of ten are both exact in Real (10^7 in a float, 10^15 in a double), so that one
// division rounds correctly; nullopt sends anything else to the full grammar.
template <class Real, int MaxDigits>
std::optional<Real> readPlain(std::string_view text, char point, bool pointNeedsDigits) {
    static constexpr auto kPowers = [] {
        std::array<Real, static_cast<std::size_t>(MaxDigits) + 1> powers{};
        Real power = 1;
        for (Real& entry : powers) entry = std::exchange(power, power * 10);
        return powers;
    }();
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    for (; p < end; ++p) {
        if (isDigit(*p)) {
            if (++digits > MaxDigits) return std::nullopt;
            mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
            fractionDigits += inFraction ? 1 : 0;
        } else if (*p == point && !inFraction && (!pointNeedsDigits || p + 1 < end)) {
            inFraction = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    const Real value = static_cast<Real>(mantissa) / kPowers[static_cast<size_t>(fractionDigits)];
    return negative ? -value : value;
}

}  // namespace

float strictNumber(std::string_view text, const NumberLocale& locale) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    const std::string_view body = text.substr(begin, end - begin);

    if (locale.decimalSeparator.size() == 1) {
        if (const auto plain = readPlain<float, 7>(body, locale.decimalSeparator[0], true)) return *plain;
    }

    AsciiNumber ascii;
    scanStrict(body, locale, ascii);
    // Read straight as a float (one rounding); an infinity means it rounded beyond the range.
    return toSingle(readAscii<float>(ascii.view()));
}

LenientReading readLenient(std::string_view text) {
    if (const auto plain = readPlain<double, 15>(text, '.', false)) return {*plain, true, text.size()};
    enum class Stage { Sign, Integer, Fraction, ExponentSign, Exponent };
    AsciiNumber ascii;
    Stage stage = Stage::Sign;
    bool anyDigit = false;
    bool exponentDigit = false;
    size_t exponentAt = 0;  // where the exponent marker went, to drop it when no digit follows
    size_t readTo = 0;      // just past the last character that the value stands on
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isLenientBlank(c)) continue;
        if (stage == Stage::Sign) {
            stage = Stage::Integer;
            if (c == '+' || c == '-') {
                if (c == '-') ascii.append('-');
                continue;
            }
        }
        if (stage == Stage::ExponentSign) {
            stage = Stage::Exponent;
            if (c == '+' || c == '-') {
                ascii.append(c);
                continue;
            }
        }
        if (isDigit(c)) {
            ascii.append(c);
            anyDigit = anyDigit || stage != Stage::Exponent;
            exponentDigit = exponentDigit || stage == Stage::Exponent;
            readTo = i + 1;
        } else if (c == '.' && stage == Stage::Integer) {
            if (!anyDigit) ascii.append('0');  // from_chars wants a digit before the point
            ascii.append('.');
            stage = Stage::Fraction;
            if (anyDigit) readTo = i + 1;
        } else if ((c == 'e' || c == 'E') && (stage == Stage::Integer || stage == Stage::Fraction) && anyDigit) {
            exponentAt = ascii.view().size();
            ascii.append('e');
            stage = Stage::ExponentSign;
        } else {
            break;
        }
    }
    LenientReading reading;
    if (anyDigit) {
        std::string_view number = ascii.view();
        if (exponentAt > 0 && !exponentDigit) number = number.substr(0, exponentAt);
        reading.value = readAscii<double>(number);
    }
    reading.unreadFrom = readTo;
    while (reading.unreadFrom < text.size() && isLenientBlank(text[reading.unreadFrom])) ++reading.unreadFrom;
    reading.whole = reading.unreadFrom == text.size();
    return reading;
}

Result<float> parseStrict(std::string_view text, const NumberLocale& locale) {
    Result<float> result;
    result.errorCode = trapCalcError([&] { result.value = strictNumber(text, locale); });
    return result;
}

double parseLenient(std::string_view text) { return readLenient(text).value; }

std::optional<std::string> pointSpelling(std::string_view text) {
    std::string spelled;
    size_t point = std::string::npos;
    for (char c : text) {
        if (isLenientBlank(c)) continue;
        if (c == ',') {
            if (point != std::string::npos) return std::nullopt;
            point = spelled.size();
            c = '.';
        }
        spelled += c;
    }
    // A comma with no digit after it ("22,") is no decimal comma: the point would add nothing.
    if (point == std::string::npos || point + 1 == spelled.size() || !isDigit(spelled[point + 1])) return std::nullopt;
    if (!readLenient(spelled).whole) return std::nullopt;
    return spelled;
}

double roundHalfEven(double x, int n) {
    // the powers of ten a double holds exactly, which pow gives exactly too
    static constexpr auto kExactPowers = [] {
        std::array<double, 23> powers{};
        double power = 1;
        for (double& entry : powers) entry = std::exchange(power, power * 10);
        return powers;
    }();
    const double scale =
        n >= 0 && n < static_cast<int>(kExactPowers.size()) ? kExactPowers[static_cast<size_t>(n)] : std::pow(10.0, n);
    const double scaled = x * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return x;  // 2^52
    // x * scale == scaled + error exactly, so a tie in `scaled` can be told from a near-tie.
    const double error = std::fma(x, scale, -scaled);
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && error > 0)) {
        rounded = below + 1;
    } else if (fraction == 0.5 && error == 0 && std::fmod(below, 2.0) != 0) {
        rounded = below + 1;
    }
    return rounded / scale + 0.0;  // + 0.0 turns -0 into 0
}

std::string formatNumber(double x, const NumberLocale& locale) {
    if (std::isnan(x)) return "NaN";
    const float single = static_cast<float>(x);  // rounded as toSingle rounds
    const bool fitsSingle = std::isfinite(single);
    if (fitsSingle && single == 0.0f) return "0";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";

    // Shortest mantissa of at most 7 digits that reads back as the same float.
    std::array<char, 64> buffer{};
    std::string_view shown;
    for (int digits = 1; digits <= 7; ++digits) {
        const auto result = fitsSingle ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), single,
                                                       std::chars_format::scientific, digits - 1)
                                       : std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                                       std::chars_format::scientific, digits - 1);
        shown = std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
        float back = 0;
        std::from_chars(shown.data(), shown.data() + shown.size(), back);
        if (fitsSingle && back == single) break;
    }

    std::string digits;
    const size_t exponentAt = shown.find('e');
    for (char c : shown.substr(0, exponentAt)) {
        if (isDigit(c)) digits += c;
    }
    int exponent = 0;
    const std::string_view exponentText = shown.substr(exponentAt + 1);
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0), exponentText.data() + exponentText.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = x < 0 ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent >= -4 && exponent < 7) {
        if (exponent >= 0) {
            const int integerDigits = exponent + 1;
            text += digits.substr(0, static_cast<size_t>(std::min(count, integerDigits)));
            if (count < integerDigits) text.append(static_cast<size_t>(integerDigits - count), '0');
            if (count > integerDigits)
                text += locale.decimalSeparator + digits.substr(static_cast<size_t>(integerDigits));
        } else {
            text += "0" + locale.decimalSeparator + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        text += digits.substr(0, 1);
        if (count > 1) text += locale.decimalSeparator + digits.substr(1);
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
    }
    return text;
}

std::optional<int> shownDecimals(double x) {
    const std::string text = formatNumber(x, NumberLocale{.decimalSeparator = ".", .groupSeparator = ""});
    if (text.find('E') != std::string::npos) return std::nullopt;
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace core
