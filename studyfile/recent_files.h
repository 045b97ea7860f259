// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The studies opened or saved last, most recent first, kept in the user's settings.

#include <QString>
#include <QStringList>

namespace studyfile {

class RecentFiles {
public:
    static constexpr int kMaxCount = 8;

    // In the user's settings ($XDG_CONFIG_HOME/assimetria-radiante/assimetria-radiante.conf), or
    // in the given settings file.
    RecentFiles();
    explicit RecentFiles(QString settingsFile);

    QStringList files() const;
    void add(const QString& path);  // to the front, once, by its absolute path
    void remove(const QString& path);
    void clear();

private:
    void store(const QStringList& files) const;

    QString settingsFile_;
};

}  // namespace studyfile
