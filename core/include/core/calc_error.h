// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a computation fails. Inside the core a failing step raises CalcError; every
// operation the program calls traps the first one and returns its code in its result's `errorCode`,
// so the caller checks a value and never catches. The codes are the classic runtime-error numbers
// users quote back.

#include <exception>
#include <optional>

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

// Runs `step`; the code of the CalcError it raises, or nothing when it completes.
template <class Step>
std::optional<int> trapCalcError(Step&& step) {
    try {
        step();
    } catch (const CalcError& error) {
        return error.code();
    }
    return std::nullopt;
}

}  // namespace core
