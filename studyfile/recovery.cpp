// SPDX-License-Identifier: GPL-3.0-or-later
#include "studyfile/recovery.h"
#include "language/language.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace studyfile {
namespace {

// Keeps a copy of the unsaved study on disk and, at a later start, claims the copies that ended
// programs left. Each recovery shares its base name with a lock and perhaps a note in the runs
// folder. A program holds the flock from its first write, so a claimer that gets the lock knows
// that the writer is gone. A claimed file is either offered, with its lock held on, or set aside
// with a sentence for the user.
constexpr const char* kFileKey = "recovered_from";
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kNoteSuffix = ".falha";         // why the last write of a recovery was refused
constexpr const char* kSetAsideSuffix = ".recusado";  // a recovery that could not be offered

QString u(const char* text) { return QString::fromUtf8(text); }

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Beside the recoveries, what each program that wrote one leaves of itself: its lock and, when its
// study could not be written, the note of why.
constexpr const char* kRunsFolder = "execucoes";

QString runsFolder() { return recoveryFolder() + '/' + kRunsFolder; }
QString runPathOf(const QString& recovery, const char* suffix) {
    return runsFolder() + '/' + QFileInfo(recovery).completeBaseName() + suffix;
}
QString lockPathOf(const QString& recovery) { return runPathOf(recovery, kLockSuffix); }
QString notePathOf(const QString& recovery) { return runPathOf(recovery, kNoteSuffix); }
// The inverse of runPathOf: from a lock or note back to the recovery with the same base name.
QString recoveryOfRun(const QFileInfo& run) { return recoveryFolder() + '/' + run.completeBaseName() + kExtension; }

QString shownDate(const QDateTime& date) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(date, language::translated("StudyFile", "dd/MM/yyyy 'às' HH:mm"));
}

// The folder, made the user's alone; one that is not a folder (a link, a file) is refused.
std::optional<QString> prepareFolder(const QString& folder) {
    const auto failed = [&folder](const QString& reason) {
        return language::translated("StudyFile", "Não foi possível usar a pasta de recuperação “%1”: %2.")
            .arg(folder, reason);
    };
    // Only the parent is made here; the folder itself is left to mkdir, which can give it mode
    // 0700 from the start.
    if (!QDir().mkpath(QFileInfo(folder).path()))
        return failed(language::translated("StudyFile", "a pasta acima dela não pôde ser criada"));
    if (::mkdir(native(folder).constData(), 0700) != 0 && errno != EEXIST) return failed(systemReason(errno));
    struct stat info {};
    // An existing entry passed the mkdir, so its kind is checked now; lstat does not follow a
    // link, which therefore fails the folder test.
    if (::lstat(native(folder).constData(), &info) != 0) return failed(systemReason(errno));
    if (!S_ISDIR(info.st_mode)) return failed(language::translated("StudyFile", "não é uma pasta"));
    // Any bit for group or others triggers the chmod: 0755 & 077 is 055, while 0700 & 077 is 0.
    if (info.st_uid == ::getuid() && (info.st_mode & 077) != 0) ::chmod(native(folder).constData(), 0700);
    const QString runs = folder + '/' + kRunsFolder;
    if (::mkdir(native(runs).constData(), 0700) != 0 && errno != EEXIST) return failed(systemReason(errno));
    return std::nullopt;
}

// Tells apart two recoveries that one process names within the same millisecond.
std::atomic<int> ownCount{0};

}  // namespace

// An exclusive flock on a file of its own; the system lets it go when the program ends, however.
class RecoveryLock {
public:
    // Null when another program holds it or it cannot be made.
    static std::unique_ptr<RecoveryLock> take(const QString& path) {
        // O_CLOEXEC matters for the lock's meaning: a child that inherited the descriptor would
        // keep the flock after this program ended.
        const int fd = ::open(native(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return nullptr;
        struct stat info {};
        // LOCK_NB makes a lock held elsewhere an immediate null instead of a wait.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return nullptr;
        }
        return std::unique_ptr<RecoveryLock>(new RecoveryLock(path, fd));
    }
    // Closing the descriptor releases the flock; the file stays unless removeFile was called.
    ~RecoveryLock() { ::close(fd_); }
    RecoveryLock(const RecoveryLock&) = delete;
    RecoveryLock& operator=(const RecoveryLock&) = delete;

    // Removed while still held, so nobody takes a lock that is going.
    void removeFile() { ::unlink(native(path_).constData()); }

private:
    RecoveryLock(QString path, int fd) : path_(std::move(path)), fd_(fd) {}

    QString path_;
    int fd_;
};

QString recoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset or relative XDG_STATE_HOME falls back to .local/state in the home folder.
    if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::homePath() + "/.local/state";
    return state + "/assimetria-radiante";
}

// Process id, milliseconds and counter make the name, as in recuperacao-4321-1700000000000-0 plus
// the extension. Nothing is created yet; the first write takes the lock.
OwnRecovery::OwnRecovery()
    : path_(u("%1/recuperacao-%2-%3-%4%5")
                .arg(recoveryFolder())
                .arg(::getpid())
                .arg(QDateTime::currentMSecsSinceEpoch())
                .arg(ownCount++)
                .arg(kExtension)) {}

OwnRecovery::~OwnRecovery() {
    // after a clean end there is nothing to tell the next start
    if (lock_ && !QFileInfo::exists(path_) && !QFileInfo::exists(notePathOf(path_))) lock_->removeFile();
}

std::optional<WriteError> OwnRecovery::write(const StudyDocument& document, const QString& fileName,
                                             const QString& programVersion) {
    // Must precede the lock, whose file lives in the runs folder made here.
    if (const auto problem = prepareFolder(recoveryFolder())) {
        return WriteError{.failure = WriteFailure::System, .path = path_, .reason = *problem, .message = *problem};
    }
    // the lock before the file: a start that sees the file sees the program alive
    if (!lock_) lock_ = RecoveryLock::take(lockPathOf(path_));
    QByteArray bytes = serializeStudy(document, programVersion);
    // one more key, which the reader of study files passes over
    const QByteArray file = QJsonDocument(QJsonObject{{kFileKey, fileName}}).toJson(QJsonDocument::Compact);
    // Splices the key in after the first brace: {"recovered_from":"/a/b"} loses its own braces and
    // gains a comma, which needs the study's object to have a key after it.
    bytes.insert(bytes.indexOf('{') + 1, "\n  " + file.mid(1, file.size() - 2) + ',');
    std::optional<WriteError> error = writeBytes(path_, bytes, LinkPolicy::Replace);
    if (error && error->failure == WriteFailure::TooLarge) {
        // Only a study that is too large leaves a note for the next start; other errors are just
        // returned. The note's own result is ignored, and a later successful write removes the
        // note.
        writeFileChecked(notePathOf(path_), error->message.toUtf8(), LinkPolicy::Replace);
    } else if (!error) {
        QFile::remove(notePathOf(path_));
    }
    return error;
}

// The lock stays held, so the study can be written again under the same name; the destructor
// clears the lock file.
void OwnRecovery::remove() {
    QFile::remove(path_);
    QFile::remove(notePathOf(path_));
}

// The recovery goes while the lock is held, then the lock's file, then the lock itself, so no
// other start can claim it halfway.
void LeftRecovery::discard() {
    QFile::remove(path);
    if (lock) lock->removeFile();
    lock.reset();
}

// The recovery and its lock file stay on disk, so a later claim can offer the study again.
void LeftRecovery::release() { lock.reset(); }

namespace {

// The file put aside where no start offers it again, and the sentence that says so.
RefusedRecovery setAside(const QString& path, const QString& reason, RecoveryLock& lock) {
    // With the suffix at its end the name no longer matches the "*" + kExtension filter of
    // claimLeftRecoveries.
    const QString aside = path + kSetAsideSuffix;
    QString message =
        language::translated("StudyFile", "O estudo não salvo guardado em “%1” não pôde ser recuperado: %2.")
            .arg(path, reason);
    // If the rename fails, the sentence simply omits where the file was kept.
    if (::rename(native(path).constData(), native(aside).constData()) == 0) {
        message += language::translated("StudyFile", " Ele foi mantido como “%1”.").arg(aside);
    }
    lock.removeFile();
    return {message};
}

// The reason of a reader's sentence "Não foi possível abrir “…”: reason."
QString reasonOf(const ReadError& error) {
    // Takes what follows the first "”: ", so a reason with colons of its own stays whole. The
    // final stop is dropped because setAside adds one.
    QString reason = error.message.section(u("”: "), 1);
    if (reason.endsWith('.')) reason.chop(1);
    return reason;
}

}  // namespace

std::optional<LeftRecovery> claimRecovery(const QString& path, std::vector<RefusedRecovery>& refused) {
    if (const auto problem = prepareFolder(recoveryFolder())) {
        refused.push_back({*problem});
        return std::nullopt;
    }
    std::shared_ptr<RecoveryLock> lock = RecoveryLock::take(lockPathOf(path));
    if (!lock) return std::nullopt;  // its program runs
    // O_NONBLOCK keeps the open from hanging on a pipe of that name; O_NOFOLLOW turns a link into
    // ELOOP, which is told below.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // No recovery after all: taking the lock may just have created its file, so that is
        // removed and nothing is reported.
        if (error == ENOENT) {
            lock->removeFile();
        } else {
            refused.push_back(setAside(
                path,
                error == ELOOP ? language::translated("StudyFile", "é um link simbólico")
                               : language::translated("StudyFile", "não pôde ser lido (%1)").arg(systemReason(error)),
                *lock));
        }
        return std::nullopt;
    }
    struct stat info {};
    QByteArray bytes;
    QString problem;
    // Asked of the open descriptor, so the kind and size are those of the very file read below.
    if (::fstat(fd, &info) != 0) {
        problem = language::translated("StudyFile", "não pôde ser lido (%1)").arg(systemReason(errno));
    } else if (!S_ISREG(info.st_mode)) {
        problem = S_ISDIR(info.st_mode) ? language::translated("StudyFile", "não é um arquivo comum (é uma pasta)")
                                        : language::translated("StudyFile", "não é um arquivo comum");
    } else if (info.st_size > kMaxBytes) {
        problem = language::translated("StudyFile", "tem %1 bytes, mais que o limite de 1 MiB").arg(info.st_size);
    } else {
        // One byte beyond the limit, so a file that grew after fstat shows as too long instead of
        // being cut to a length that fits.
        bytes.resize(kMaxBytes + 1);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = language::translated("StudyFile", "não pôde ser lido (%1)").arg(systemReason(errno));
                break;
            }
            // End of file; a shorter read before it only moves got forward.
            if (n == 0) break;
            got += n;
        }
        bytes.truncate(got);
    }
    ::close(fd);
    if (problem.isEmpty()) {
        ReadResult read = parseStudy(bytes, path);
        if (read.error) {
            problem = reasonOf(*read.error);
        } else {
            // The lock moves into the result, so the recovery stays claimed while the caller keeps
            // it. A file without the key gives an empty file name.
            LeftRecovery left{.path = path,
                              .document = std::move(*read.document),
                              .fileName = QJsonDocument::fromJson(bytes).object()[kFileKey].toString(),
                              .savedAt = QFileInfo(path).lastModified(),
                              .lock = std::move(lock)};
            return left;
        }
    }
    // Reached with a problem from the reading or the parsing; the lock was not moved on these
    // paths, so setAside can still remove its file.
    refused.push_back(setAside(path, problem, *lock));
    return std::nullopt;
}

// Works in three passes: recoveries, then notes, then orphaned locks. The order counts, since each
// pass leaves the later ones only what it did not settle.
LeftRecoveries claimLeftRecoveries(const QString& own) {
    LeftRecoveries left;
    if (const auto problem = prepareFolder(recoveryFolder())) {
        left.refused.push_back({*problem});
        return left;
    }
    const auto entries = [](const QString& folder, const char* suffix) {
        // QDir::System also lists broken links and special files, so claimRecovery can refuse them
        // aloud.
        return QDir(folder).entryInfoList({u("*") + suffix}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    };
    for (const QFileInfo& entry : entries(recoveryFolder(), kExtension)) {
        const QString path = entry.absoluteFilePath();
        if (path == own) continue;
        if (auto recovery = claimRecovery(path, left.refused)) left.offered.push_back(std::move(*recovery));
    }
    // a recovery that was never written says why, once
    for (const QFileInfo& note : entries(runsFolder(), kNoteSuffix)) {
        const QString recovery = recoveryOfRun(note);
        if (recovery == own) continue;
        // A recovery offered by the first loop still holds its lock, so its note is passed over
        // this time, as is that of a running program.
        const std::unique_ptr<RecoveryLock> lock = RecoveryLock::take(lockPathOf(recovery));
        if (!lock) continue;
        QFile file(note.absoluteFilePath());
        QString why;
        // A note that is a link or cannot be opened still yields the sentence, with an empty
        // reason; at most 4096 bytes are taken.
        if (note.isFile() && !note.isSymLink() && file.open(QIODevice::ReadOnly))
            why = QString::fromUtf8(file.read(4096));
        left.refused.push_back(
            {language::translated("StudyFile", "O estudo não salvo de %1 não pôde ser guardado para recuperação: %2")
                 .arg(shownDate(note.lastModified()), why)});
        QFile::remove(note.absoluteFilePath());
        // A recovery still on disk keeps its lock file.
        if (!QFileInfo::exists(recovery)) lock->removeFile();
    }
    // locks of programs that are gone and left nothing
    for (const QFileInfo& entry : entries(runsFolder(), kLockSuffix)) {
        const QString recovery = recoveryOfRun(entry);
        if (QFileInfo::exists(recovery) || QFileInfo::exists(notePathOf(recovery))) continue;
        // A running program that has written nothing yet holds its lock, so take gives null and
        // its file stays.
        if (const auto lock = RecoveryLock::take(entry.absoluteFilePath())) lock->removeFile();
    }
    // Most recently saved first.
    std::sort(left.offered.begin(), left.offered.end(),
              [](const LeftRecovery& a, const LeftRecovery& b) { return a.savedAt > b.savedAt; });
    return left;
}

}  // namespace studyfile
