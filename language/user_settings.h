// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings file, which keeps the language and the recent studies: the program's own in
// the user's configuration folder, or the one `file` names (tests give each run its own).

#include <memory>

#include <QSettings>
#include <QString>

namespace language {

std::unique_ptr<QSettings> userSettings(const QString& file = {});

}  // namespace language
