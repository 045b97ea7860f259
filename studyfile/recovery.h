// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery files: each running program keeps its study with unsaved changes in a file of its
// own in the user's state folder, so that a crash or a signal does not lose it. A lock beside it,
// held while the program runs (and let go by the system however it ends), tells the next start
// which studies belong to programs that are gone: only those are offered. The folder is the
// user's alone (0700); nothing in it is read through a link, and what is not a regular file, or
// cannot be read as a study, is put aside under another name and reported, never offered nor lost.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "studyfile/checked_write.h"
#include "studyfile/study_file.h"

namespace studyfile {

// $XDG_STATE_HOME/assimetria-radiante, $XDG_STATE_HOME being ~/.local/state when unset or not
// absolute.
QString recoveryFolder();

class RecoveryLock;

// This program's own recovery file, named for it alone. The lock is taken at the first write and
// held until the object goes; the file stays after a crash, for the next start.
class OwnRecovery {
public:
    OwnRecovery();
    ~OwnRecovery();
    OwnRecovery(const OwnRecovery&) = delete;
    OwnRecovery& operator=(const OwnRecovery&) = delete;

    QString path() const { return path_; }
    // Written atomically, as a study file with the file it belongs to (a link there is replaced,
    // never written through). A study the reader would refuse (WriteFailure::TooLarge) is not
    // written; a note of why is left instead, for the next start to report.
    std::optional<WriteError> write(const StudyDocument& document, const QString& fileName,
                                    const QString& programVersion);
    // Nothing to recover: the file and its note go (the lock stays while the program runs).
    void remove();

private:
    QString path_;
    std::unique_ptr<RecoveryLock> lock_;
};

// The study of a program that is gone, held (its lock taken) while this one decides about it.
struct LeftRecovery {
    QString path;
    StudyDocument document;
    QString fileName;  // the file the study came from or went to; empty for one never saved
    QDateTime savedAt;
    std::shared_ptr<RecoveryLock> lock;

    void discard();  // the file and its lock removed
    void release();  // left for another program (or the next start) to take
};

// A recovery that could not be offered: the one sentence saying which and why.
struct RefusedRecovery {
    QString message;
};

struct LeftRecoveries {
    std::vector<LeftRecovery> offered;  // newest first
    std::vector<RefusedRecovery> refused;
};

// Every recovery of a program that is gone, but `own`.
LeftRecoveries claimLeftRecoveries(const QString& own = {});
// The one recovery at `path`, when its program is gone and it reads as a study.
std::optional<LeftRecovery> claimRecovery(const QString& path, std::vector<RefusedRecovery>& refused);

}  // namespace studyfile
