// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/user_settings.h"

namespace language {

// Opens an INI settings object anew at each call and hands its ownership to the caller; an empty
// name selects the user-scope file.
std::unique_ptr<QSettings> userSettings(const QString& file) {
    if (file.isEmpty()) {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "assimetria-radiante",
                                           "assimetria-radiante");
    }
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace language
