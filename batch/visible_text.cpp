// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/visible_text.h"

#include <cstdint>

#include "studyfile/utf8.h"

namespace batch {
namespace {

// Copies a text piece by piece, keeping what is printable and writing the rest as backslash
// escapes. `visibleText` moves past one character, or one invalid byte, on each turn, and
// `hexEscape` writes the numeric escapes.
constexpr char kHex[] = "0123456789abcdef";

std::string hexEscape(const char* prefix, uint32_t value, int digits) {
    std::string out = prefix;
    // Goes from the highest hex digit to the lowest: 0x1b with 2 digits uses shifts 4 and 0 and
    // gives "1", then "b".
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
    return out;
}

}  // namespace

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[i++];
            continue;
        }
        switch (byte) {
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default: break;
        }
        if (byte < 0x80) {
            out += hexEscape("\\x", byte, 2);
            ++i;
            continue;
        }
        const size_t length = studyfile::utf8SequenceLength(text, i);
        // Not valid UTF-8 here: one byte is escaped and reading resumes at the next.
        if (length == 0) {
            out += hexEscape("\\x", byte, 2);
            ++i;
        } else if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            out += hexEscape("\\u", static_cast<unsigned char>(text[i + 1]), 4);  // a C1 control
            i += 2;
        } else {
            out += text.substr(i, length);
            i += length;
        }
    }
    return out;
}

}  // namespace batch
