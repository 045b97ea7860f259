// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the program writes (a study, the recovery file, a CSV or PDF export) reaches the disk
// through here: the bytes go to a new file beside the target, are written to the last byte, flushed
// and synced, and only then renamed over it. Any step the system refuses (a short write, a full
// disk, an I/O error at the sync or the close) leaves the old file whole and nothing temporary
// behind, and is told with the system's reason. Qt Core and POSIX only.

#include <sys/types.h>

#include <optional>

#include <QByteArray>
#include <QString>

namespace studyfile {

enum class WriteFailure {
    NotAFile,  // the target is a folder
    TooLarge,  // more than a study file may hold (see writeStudyBytes)
    System,    // a step the system refused, with its errno
};

struct WriteError {
    WriteFailure failure;
    int systemError = 0;   // errno of the refused step
    QString path;          // the target, as given
    QString reason;        // in Portuguese, e.g. "não há espaço livre no disco"
    QString message = {};  // the one sentence the user is shown: "Não foi possível salvar “…”: …."
};

enum class LinkPolicy {
    Follow,   // a symbolic link at the target is written through to its file, as editors do
    Replace,  // a symbolic link at the target is replaced by the file, its target left alone
};

// Writes `bytes` to `path` as described above; the error's message says it could not be saved. The new file keeps the
// old one's permissions, or takes the umask's for a new one.
std::optional<WriteError> writeFileChecked(const QString& path, const QByteArray& bytes,
                                           LinkPolicy links = LinkPolicy::Follow);

// The system's reason for `error` in Portuguese, as the messages word it (lower case, no stop).
QString systemReason(int error);

// The system calls the writer makes, so a test can make any of them fail as a full or broken
// disk would; the real ones unless a test changed them.
struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
FileCalls& fileCalls();
FileCalls systemFileCalls();

}  // namespace studyfile
