// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's arguments: --help and --version, the batch runs --relatorio and --csv (all
// answered on standard output with no display needed), or one study file to open in the windows.
// Anything else is a usage error.

#include <optional>
#include <span>
#include <string>

namespace ui {

inline constexpr int kExitUsage = 2;

struct CommandLineAnswer {
    std::optional<int> exitStatus;  // the program is done: exit with this
    std::string studyToOpen;        // else the windows open, with this study when not empty
};

// Answers the arguments of main (the program's name first). An unknown argument gets one line on
// standard error and kExitUsage; a failed write to standard output gives 1.
CommandLineAnswer answerCommandLine(std::span<char* const> argv);

}  // namespace ui
