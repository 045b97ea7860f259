// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/error_code.h"
#include "core/internal/calc_error.h"

namespace testing_errors {

// The code of the CalcError the action raises, or 0 when it raises none.
inline int errorCodeOf(const auto& action) {
    try {
        action();
    } catch (const core::CalcError& error) {
        return error.code();
    }
    return 0;
}

// A result's code, or 0 when it has none.
inline int codeOf(const std::optional<core::ErrorCode>& code) { return code ? *code : 0; }

}  // namespace testing_errors
