// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Studies run from their files without a window: the report the report window would list, or
// one CSV row per file of what the windows would show. Each file is opened as the windows open
// it (its strict texts in the user's notation) and run step by step until the first failure.

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "core/numeric.h"
#include "core/study_run.h"
#include "studyfile/study_file.h"

namespace batch {

inline constexpr int kExitUnreadable = 1;  // a file could not be read
inline constexpr int kExitStepFailed = 3;  // a file was read, but one of its steps failed

struct Output {
    std::string out;  // standard output
    std::string err;  // standard error, one line per file that could not be read or did not compute
    int status = 0;   // 0, or the worst of kExitUnreadable before kExitStepFailed
};

// Paths are the bytes the system names files by (as on the command line), which need not be UTF-8.
// Control characters in what is printed are shown as escapes (visible_text.h), so each message
// is one line and the report always thirty.

// The thirty report lines in `locale`'s notation, the results in the study's units.
Output report(const QByteArray& path, const core::NumberLocale& locale);

// A header, then one row per file that could be read; numbers with "." whatever the locale, in
// each study's units, which the last column names ("SI" or "IP"). A
// text cell that a spreadsheet would take for a formula (=, +, -, @, tab, CR first) starts with "'".
Output csv(const std::vector<QByteArray>& paths, const core::NumberLocale& locale);

// The CSV columns, in order.
std::vector<std::string> csvColumns();

// The header and the row of one study's boxes (and the comfort window's occupant) as they stand,
// computed afresh; `file` is its first cell.
std::string csvOfTexts(const std::string& file, const core::StudyTexts& texts,
                       const std::optional<study::OccupantTexts>& occupant, const core::NumberLocale& locale,
                       core::UnitSystem units = core::UnitSystem::SI);

}  // namespace batch
