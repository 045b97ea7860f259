// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text as a terminal shows it without obeying it: each control character (C0, DEL, C1) as a
// visible escape ("\n", "\t", "\x1b", "\u009b") and each byte that is not UTF-8 as "\xff", so a
// line stays one line and no escape sequence reaches the terminal. The rest is kept as it is.

#include <string>
#include <string_view>

namespace batch {

std::string visibleText(std::string_view text);

}  // namespace batch
