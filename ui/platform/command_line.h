// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's arguments. A study takes nothing from the command line, so the only arguments are
// the usual --help and --version, answered on standard output with no display needed; anything
// else is a usage error.

#include <optional>
#include <span>

namespace ui {

inline constexpr int kExitUsage = 2;

// Answers the arguments of main (the program's name first) and returns the status to exit with,
// or nothing when there are no arguments and the windows should open. An unknown argument gets
// one line on standard error and kExitUsage; a failed write to standard output gives 1.
std::optional<int> answerCommandLine(std::span<char* const> argv);

}  // namespace ui
