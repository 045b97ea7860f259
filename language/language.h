// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks: Brazilian Portuguese, the texts as written in the sources, or
// English from the translation built into the program. The number locale is apart from it: numbers
// keep the notation of the user's locale in either language.
//
// translated() answers with or without a QCoreApplication, so the command line and the batch run,
// which start none, speak the chosen language too; the windows' tr() follow it once
// installTranslator() has given the translation to the application.

#include <optional>
#include <string>
#include <string_view>

#include <QString>

class QCoreApplication;

namespace language {

enum class Language { PortugueseBrazil, English };

// The codes of --idioma and of the settings: "pt_BR" and "en".
std::optional<Language> fromCode(std::string_view code);
const char* code(Language language);

// Loads the translation of `language` (none for Portuguese); false when it could not be loaded,
// and then the program stays in Portuguese.
bool choose(Language language);
Language chosen();

// The application's translators for the chosen language: the program's own and, for Portuguese,
// Qt's (the standard buttons, the file and print dialogs).
void installTranslators(QCoreApplication& application);

// `source` in the chosen language; marked for lupdate as QCoreApplication::translate is.
QString translated(const char* context, const char* source);
// The same as UTF-8, for the core's texts (core::TextTranslator).
std::string translatedUtf8(const char* context, const char* source);

// The saved choice of the "Exibir" menu, Portuguese when none was saved or the value is unknown.
// An empty `settingsFile` is the user's settings, the file the recent studies are kept in.
Language savedLanguage(const QString& settingsFile = {});
void saveLanguage(Language language, const QString& settingsFile = {});

}  // namespace language
