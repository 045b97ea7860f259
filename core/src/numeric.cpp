#include "core/numeric.h"

#include <array>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "core/calc_error.h"

namespace core {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number already split by one of the readers, as plain ASCII pieces.
struct DecimalParts {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    bool expNegative = false;
    std::string expDigits;

    bool hasDigits() const { return !intDigits.empty() || !fracDigits.empty(); }

    std::string text() const {
        std::string s = negative ? "-" : "";
        s += intDigits.empty() ? "0" : intDigits;
        if (!fracDigits.empty()) s += "." + fracDigits;
        if (!expDigits.empty()) s += (expNegative ? "e-" : "e") + expDigits;
        return s;
    }

    // Whether a value that from_chars found out of range is too large (rather than too small).
    bool tooLarge() const {
        long long magnitude = 0;
        const auto firstInt = intDigits.find_first_not_of('0');
        if (firstInt != std::string::npos) {
            magnitude = static_cast<long long>(intDigits.size() - firstInt) - 1;
        } else {
            const auto firstFrac = fracDigits.find_first_not_of('0');
            if (firstFrac == std::string::npos) return false;
            magnitude = -static_cast<long long>(firstFrac) - 1;
        }
        long long exponent = 0;
        for (char c : expDigits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        return magnitude + (expNegative ? -exponent : exponent) > 0;
    }
};

// Reads the pieces as T. Underflow gives a signed zero; overflow gives nullopt-like infinity
// flag through `overflowed`.
template <class T>
T readParts(const DecimalParts& parts, bool& overflowed) {
    const std::string s = parts.text();
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    (void)end;
    overflowed = false;
    if (ec == std::errc::result_out_of_range) {
        if (parts.tooLarge()) {
            overflowed = true;
            value = std::numeric_limits<T>::infinity();
        } else {
            value = T(0);
        }
        if (parts.negative) value = -value;
    }
    return value;
}

bool startsWith(std::string_view text, size_t pos, std::string_view prefix) {
    return !prefix.empty() && text.substr(pos, prefix.size()) == prefix;
}

size_t readDigits(std::string_view text, size_t& pos, std::string& out) {
    const size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) out += text[pos++];
    return pos - start;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

float toSingle(double value) {
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) throw CalcError(kOverflow);
    return static_cast<float>(value);
}

float parseStrict(std::string_view text, const NumberLocale& locale) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    const std::string_view body = text.substr(begin, end - begin);
    const std::string_view decimal = locale.decimalSeparator;
    const std::string_view group =
        locale.groupSeparator == locale.decimalSeparator ? std::string_view{} : locale.groupSeparator;

    DecimalParts parts;
    size_t pos = 0;
    if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) parts.negative = body[pos++] == '-';

    const size_t firstGroup = readDigits(body, pos, parts.intDigits);
    bool grouped = false;
    while (firstGroup > 0 && startsWith(body, pos, group)) {
        pos += group.size();
        if (readDigits(body, pos, parts.intDigits) != 3) throw CalcError(kTypeMismatch);
        grouped = true;
    }
    if (grouped && firstGroup > 3) throw CalcError(kTypeMismatch);

    if (startsWith(body, pos, decimal)) {
        pos += decimal.size();
        if (readDigits(body, pos, parts.fracDigits) == 0) throw CalcError(kTypeMismatch);
    }
    if (!parts.hasDigits()) throw CalcError(kTypeMismatch);

    if (pos < body.size() && (body[pos] == 'e' || body[pos] == 'E')) {
        ++pos;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) parts.expNegative = body[pos++] == '-';
        if (readDigits(body, pos, parts.expDigits) == 0) throw CalcError(kTypeMismatch);
    }
    if (pos != body.size()) throw CalcError(kTypeMismatch);

    bool overflowed = false;
    const float value = readParts<float>(parts, overflowed);
    if (overflowed) throw CalcError(kOverflow);
    return value;
}

double parseLenient(std::string_view text) {
    enum class Stage { Sign, Integer, Fraction, ExponentSign, Exponent };
    DecimalParts parts;
    Stage stage = Stage::Sign;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (stage == Stage::Sign) {
            stage = Stage::Integer;
            if (c == '+' || c == '-') {
                parts.negative = c == '-';
                continue;
            }
        }
        if (stage == Stage::ExponentSign) {
            stage = Stage::Exponent;
            if (c == '+' || c == '-') {
                parts.expNegative = c == '-';
                continue;
            }
        }
        if (isDigit(c)) {
            (stage == Stage::Integer ? parts.intDigits
             : stage == Stage::Fraction ? parts.fracDigits
                                        : parts.expDigits) += c;
        } else if (c == '.' && stage == Stage::Integer) {
            stage = Stage::Fraction;
        } else if ((c == 'e' || c == 'E') && (stage == Stage::Integer || stage == Stage::Fraction) &&
                   parts.hasDigits()) {
            stage = Stage::ExponentSign;
        } else {
            break;
        }
    }
    if (!parts.hasDigits()) return 0.0;
    bool overflowed = false;
    return readParts<double>(parts, overflowed);
}

double roundHalfEven(double x, int n) {
    const double scale = std::pow(10.0, n);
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
    const bool fitsSingle = std::fabs(x) <= static_cast<double>(FLT_MAX);
    const float single = fitsSingle ? static_cast<float>(x) : 0.0f;
    if (fitsSingle && single == 0.0f) return "0";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";

    // Shortest mantissa of at most 7 digits that reads back as the same float.
    std::array<char, 64> buffer{};
    std::string_view shown;
    for (int digits = 1; digits <= 7; ++digits) {
        const auto result = fitsSingle
            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), single, std::chars_format::scientific, digits - 1)
            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific, digits - 1);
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
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = x < 0 ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent >= -4 && exponent < 7) {
        if (exponent >= 0) {
            const int integerDigits = exponent + 1;
            text += digits.substr(0, static_cast<size_t>(std::min(count, integerDigits)));
            if (count < integerDigits) text.append(static_cast<size_t>(integerDigits - count), '0');
            if (count > integerDigits) text += locale.decimalSeparator + digits.substr(static_cast<size_t>(integerDigits));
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

}  // namespace core
