// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON exactly as RFC 8259 has it: no raw control character in a string, no escape it does not
// list, no escaped half of a surrogate pair, one optional byte order mark before the value and
// nothing after it. Anything else is refused where it goes wrong, with a short reason in Portuguese.

#include <optional>
#include <string_view>

#include <QString>

#include <nlohmann/json.hpp>

namespace studyfile {

struct JsonError {
    size_t offset = 0;  // in bytes, of the first byte that is wrong (the size at an early end)
    QString complaint;  // e.g. "falta “,” ou “}”"
};

struct StrictJson {
    nlohmann::json value;
    std::optional<JsonError> error;
};

StrictJson parseStrictJson(std::string_view text);

}  // namespace studyfile
