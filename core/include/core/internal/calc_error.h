// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the core a failing step raises CalcError; each public operation traps the first one and
// returns its code. Only the core, its tests and its benchmarks include the internal headers.

#include <exception>
#include <optional>

#include "core/error_code.h"

namespace core {

class CalcError : public std::exception {
public:
    explicit CalcError(ErrorCode code) noexcept : code_(code) {}
    ErrorCode code() const noexcept { return code_; }
    const char* what() const noexcept override { return "calculation error"; }

private:
    ErrorCode code_;
};

// Runs `step`; the code of the CalcError it raises, or nothing when it completes.
template <class Step>
std::optional<ErrorCode> trapCalcError(Step&& step) {
    try {
        step();
    } catch (const CalcError& error) {
        return error.code();
    }
    return std::nullopt;
}

}  // namespace core
