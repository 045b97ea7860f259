// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a computation fails. Every operation the program calls returns the code of its
// first failure in its result's `errorCode`, so the caller checks a value and never catches. The
// codes are the classic runtime-error numbers users quote back.

#include <optional>

namespace core {

enum ErrorCode : int {
    kInvalidArgument = 5,  // e.g. a fractional power of a negative number
    kOverflow = 6,         // beyond the single range, and also 0 / 0
    kDivisionByZero = 11,  // non-zero dividend, zero divisor
    kTypeMismatch = 13,    // text that is not a number
};

// A value, or the code of why there is none.
template <class T>
struct Result {
    T value{};  // meaningful only without an error
    std::optional<ErrorCode> errorCode;

    bool operator==(const Result&) const = default;
};

}  // namespace core
