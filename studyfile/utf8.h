// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Well-formed UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing beyond U+10FFFF.
// The reader refuses a file that is not; the batch shows what is not as escapes.

#include <cstddef>
#include <string_view>

namespace studyfile {

// The length of the well-formed sequence that starts at `at` (1 for ASCII), or 0 when the bytes
// there are not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace studyfile
