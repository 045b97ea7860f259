// SPDX-License-Identifier: GPL-3.0-or-later
#include "studyfile/checked_write.h"
#include "language/language.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace studyfile {
namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

// The file the bytes are for: a link followed to the file it names, even one not there yet.
QString targetOf(const QString& path, LinkPolicy links) {
    const QFileInfo info(path);
    if (links == LinkPolicy::Replace || !info.isSymLink()) return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Beside the target, so the rename stays on its filesystem; hidden, and named after it.
QByteArray temporaryName(const QString& target) {
    const QFileInfo info(target);
    const QString suffix = QString::number(QRandomGenerator::system()->generate(), 36);
    return QFile::encodeName(info.path() + u("/.") + info.fileName() + u(".") + suffix + u(".tmp"));
}

// The program creates files on its main thread only, so reading the mask by setting it is safe.
mode_t currentUmask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Writes every byte, however many calls it takes; a call that writes nothing is a full disk.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    auto left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = fileCalls().write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// The rename is on the disk only once its folder is; a folder that cannot be synced (some
// filesystems refuse) still holds the new file, so this is no failure.
void syncFolder(const QString& target) {
    const int fd = ::open(QFile::encodeName(QFileInfo(target).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileCalls systemFileCalls() {
    return {.open = systemOpen, .write = ::write, .fsync = ::fsync, .close = ::close, .rename = ::rename};
}

FileCalls& fileCalls() {
    static FileCalls calls = systemFileCalls();
    return calls;
}

QString systemReason(int error) {
    switch (error) {
        case ENOSPC: return language::translated("StudyFile", "não há espaço livre no disco");
        case EDQUOT: return language::translated("StudyFile", "a cota de disco do usuário acabou");
        case EFBIG: return language::translated("StudyFile", "o arquivo é grande demais para o sistema de arquivos");
        case EIO: return language::translated("StudyFile", "erro de entrada e saída no disco");
        case EACCES:
        case EPERM: return language::translated("StudyFile", "permissão negada");
        case EROFS: return language::translated("StudyFile", "o sistema de arquivos é somente leitura");
        case ENOENT: return language::translated("StudyFile", "a pasta não existe");
        case ENOTDIR: return language::translated("StudyFile", "parte do caminho não é uma pasta");
        case EISDIR: return language::translated("StudyFile", "é uma pasta");
        case ENAMETOOLONG: return language::translated("StudyFile", "o nome é longo demais");
        case ELOOP: return language::translated("StudyFile", "o caminho tem links simbólicos demais");
        case EXDEV: return language::translated("StudyFile", "o arquivo temporário ficou em outro sistema de arquivos");
        default: return qt_error_string(error);
    }
}

std::optional<WriteError> writeFileChecked(const QString& path, const QByteArray& bytes, LinkPolicy links) {
    const auto refused = [&path](WriteFailure failure, int error, const QString& reason) {
        return WriteError{
            .failure = failure,
            .systemError = error,
            .path = path,
            .reason = reason,
            .message = language::translated("StudyFile", "Não foi possível salvar “%1”: %2.").arg(path, reason)};
    };
    const QString target = targetOf(path, links);
    struct stat old {};
    const bool exists = ::lstat(QFile::encodeName(target).constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return refused(WriteFailure::NotAFile, EISDIR, language::translated("StudyFile", "é uma pasta"));
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
        return refused(WriteFailure::NotAFile, 0, language::translated("StudyFile", "não é um arquivo comum"));
    }

    FileCalls& calls = fileCalls();
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = temporaryName(target);
        fd = calls.open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd < 0) {
        const int error = errno;
        return refused(WriteFailure::System, error, systemReason(error));
    }
    const auto fail = [&](bool open) {
        const int error = errno;
        if (open) calls.close(fd);
        ::unlink(temporary.constData());
        return refused(WriteFailure::System, error, systemReason(error));
    };
    if (!writeAll(fd, bytes)) return fail(true);
    if (calls.fsync(fd) != 0) return fail(true);
    // private while it is being written; then the old file's permissions, or the umask's for a new
    // one (a filesystem without permissions refuses, and the file keeps what it has)
    ::fchmod(fd, exists && S_ISREG(old.st_mode) ? old.st_mode & 07777 : 0666 & ~currentUmask());
    // a close that fails may have lost what it held: the file is not whole
    if (calls.close(fd) != 0) return fail(false);
    if (calls.rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) return fail(false);
    syncFolder(target);
    return std::nullopt;
}

}  // namespace studyfile
