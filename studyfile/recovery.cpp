// SPDX-License-Identifier: GPL-3.0-or-later
#include "studyfile/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace studyfile {
namespace {

constexpr const char* kFileKey = "recovered_from";

}  // namespace

QString recoveryPath() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::homePath() + "/.local/state";
    return state + "/assimetria-radiante/recuperacao" + kExtension;
}

std::optional<WriteError> writeRecovery(const StudyDocument& document, const QString& fileName,
                                        const QString& programVersion) {
    const QString path = recoveryPath();
    if (!QDir().mkpath(QFileInfo(path).path())) {
        const QString reason = QString::fromUtf8("a pasta não pôde ser criada");
        return WriteError{.failure = WriteFailure::System,
                          .path = path,
                          .reason = reason,
                          .message = QString::fromUtf8("Não foi possível criar a pasta de “%1”.").arg(path)};
    }
    QByteArray bytes = serializeStudy(document, programVersion);
    // one more key, which the reader of study files passes over
    const QByteArray file = QJsonDocument(QJsonObject{{kFileKey, fileName}}).toJson(QJsonDocument::Compact);
    bytes.insert(bytes.indexOf('{') + 1, "\n  " + file.mid(1, file.size() - 2) + ',');
    return writeBytes(path, bytes, LinkPolicy::Replace);
}

std::optional<Recovered> readRecovery() {
    const QString path = recoveryPath();
    if (!QFileInfo(path).isFile()) return std::nullopt;
    ReadResult read = readStudy(path);
    if (read.error) return std::nullopt;
    QFile file(path);
    QString fileName;
    if (file.open(QIODevice::ReadOnly))
        fileName = QJsonDocument::fromJson(file.readAll()).object()[kFileKey].toString();
    return Recovered{
        .document = std::move(*read.document), .fileName = fileName, .savedAt = QFileInfo(path).lastModified()};
}

void removeRecovery() { QFile::remove(recoveryPath()); }

}  // namespace studyfile
