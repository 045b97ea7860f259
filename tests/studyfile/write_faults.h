// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Disks that refuse a write, for the tests of every writer of the program. A FullDisk is a small
// tmpfs, mounted where the test may mount one (root, in a mount namespace of the test's own when it
// can have one) and filled to the last page; an InjectedFault makes one system call of the
// checked writer fail, as a full or broken disk would, and works everywhere.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "studyfile/checked_write.h"

namespace write_faults {

class FullDisk {
public:
    // Mounts a tmpfs of `bytes`; unavailable() says why it could not.
    explicit FullDisk(long bytes = 256 * 1024) {
        if (!folder_.isValid()) {
            why_ = "no temporary folder";
            return;
        }
        // a namespace of this process's own takes the mount away with it, whatever ends the test
        if (unshare(CLONE_NEWNS) == 0) mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (mount("tmpfs", folder_.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) !=
            0) {
            why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~FullDisk() {
        if (mounted_) umount2(folder_.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Empty when the disk is there.
    const std::string& unavailable() const { return why_; }
    QString path(const QString& name) const { return folder_.filePath(name); }
    QString folder() const { return folder_.path(); }

    // Takes every page that is left, in a file named "enchimento".
    bool fill() const {
        const int fd = ::open(path("enchimento").toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) return false;
        const std::vector<char> page(4096, 'x');
        for (size_t size : {page.size(), size_t{1}}) {
            while (::write(fd, page.data(), size) > 0) {}
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir folder_;
    std::string why_;
    bool mounted_ = false;
};

// The files in `folder` but "enchimento", sorted: a failed write must leave nothing of its own.
inline QStringList filesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll("enchimento");
    return names;
}

inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

enum class Step { Open, FirstWrite, LaterWrite, Sync, Close, Rename };

inline const char* stepName(Step step) {
    switch (step) {
        case Step::Open: return "open";
        case Step::FirstWrite: return "first write";
        case Step::LaterWrite: return "write after a short one";
        case Step::Sync: return "fsync";
        case Step::Close: return "close";
        case Step::Rename: return "rename";
    }
    return "?";
}

// While it lives, the checked writer's `step` fails with `error`. At LaterWrite the first write
// writes only part of what it was given, as a disk with a few bytes left does.
class InjectedFault {
public:
    InjectedFault(Step step, int error) {
        state() = {step, error, 0};
        auto& calls = studyfile::fileCalls();
        calls.open = [](const char* path, int flags, mode_t mode) {
            return state().step == Step::Open ? failWith() : ::open(path, flags, mode);
        };
        calls.write = [](int fd, const void* data, size_t size) -> ssize_t {
            const int call = state().writes++;
            if (state().step == Step::FirstWrite || (state().step == Step::LaterWrite && call > 0)) return failWith();
            if (state().step == Step::LaterWrite) return ::write(fd, data, size > 1 ? size / 2 : size);
            return ::write(fd, data, size);
        };
        calls.fsync = [](int fd) { return state().step == Step::Sync ? failWith() : ::fsync(fd); };
        calls.close = [](int fd) {
            if (state().step != Step::Close) return ::close(fd);
            ::close(fd);
            return failWith();
        };
        calls.rename = [](const char* from, const char* to) {
            return state().step == Step::Rename ? failWith() : ::rename(from, to);
        };
    }
    ~InjectedFault() { studyfile::fileCalls() = studyfile::systemFileCalls(); }
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;

private:
    struct State {
        Step step;
        int error;
        int writes;
    };
    static State& state() {
        static State current{};
        return current;
    }
    static int failWith() {
        errno = state().error;
        return -1;
    }
};

}  // namespace write_faults
