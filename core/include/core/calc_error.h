#pragma once
// The one failure type of the computing steps. Each user action traps the first one and
// reports its code; the codes are the classic runtime-error numbers users quote back.

#include <exception>

namespace core {

enum ErrorCode : int {
    kInvalidArgument = 5,  // e.g. a fractional power of a negative number
    kOverflow = 6,         // beyond the single range, and also 0 / 0
    kDivisionByZero = 11,  // non-zero dividend, zero divisor
    kTypeMismatch = 13,    // text that is not a number
};

class CalcError : public std::exception {
public:
    explicit CalcError(int code) noexcept : code_(code) {}
    int code() const noexcept { return code_; }
    const char* what() const noexcept override { return "calculation error"; }

private:
    int code_;
};

}  // namespace core
