// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery file: a study with unsaved changes, kept in the user's state folder so that a crash
// or a signal does not lose it, removed on a clean end and offered at the next start.

#include <optional>

#include <QDateTime>
#include <QString>

#include "studyfile/study_file.h"

namespace studyfile {

// $XDG_STATE_HOME/assimetria-radiante/recuperacao.assimetria, $XDG_STATE_HOME being
// ~/.local/state when unset or not absolute.
QString recoveryPath();

struct Recovered {
    StudyDocument document;
    QString fileName;  // the file the study came from or went to; empty for one never saved
    QDateTime savedAt;
};

// Written atomically, as a study file with the file it belongs to (a link there is replaced, never
// written through); WriteFailure::TooLarge for a study the reader would refuse.
std::optional<WriteError> writeRecovery(const StudyDocument& document, const QString& fileName,
                                        const QString& programVersion);

// The recovery file, when there is one the program can read; one that cannot be read is no
// recovery and is left where it is.
std::optional<Recovered> readRecovery();

void removeRecovery();

}  // namespace studyfile
