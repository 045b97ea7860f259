// SPDX-License-Identifier: GPL-3.0-or-later
#include "studyfile/recent_files.h"

#include <memory>

#include <QFileInfo>
#include <QSettings>

#include "language/user_settings.h"

namespace studyfile {
namespace {

// Keeps the list of recent paths under one settings key, read afresh at each call and written back
// whole after a change, so no copy is held in memory.
constexpr const char* kKey = "arquivos_recentes";

}  // namespace

RecentFiles::RecentFiles() = default;

RecentFiles::RecentFiles(QString settingsFile) : settingsFile_(std::move(settingsFile)) {}

QStringList RecentFiles::files() const {
    QStringList files = language::userSettings(settingsFile_)->value(kKey).toStringList();
    files.removeAll(QString());
    // Empty entries are gone before the cut, so they take none of the kMaxCount places.
    return files.mid(0, kMaxCount);
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    // Removed before it is prepended, so a path already listed moves to the front; a ninth path
    // pushes the oldest out.
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, kMaxCount));
}

void RecentFiles::remove(const QString& path) {
    QStringList list = files();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    store(list);
}

void RecentFiles::clear() { store({}); }

void RecentFiles::store(const QStringList& files) const {
    const auto settings = language::userSettings(settingsFile_);
    settings->setValue(kKey, files);
    // Written out now, not at some later flush.
    settings->sync();
}

}  // namespace studyfile
