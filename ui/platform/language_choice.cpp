// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/language_choice.h"

#include <QAction>
#include <QObject>

#include "language/language.h"
#include "ui/platform/dialogs.h"
#include "ui/widgets/menu_bar.h"

namespace ui {
namespace {

using language::Language;

// The message is written in the language chosen, which the windows do not speak yet.
struct ChoiceMessage {
    Language language;
    const char* title;
    const char* text;
};
constexpr ChoiceMessage kMessages[] = {
    {Language::PortugueseBrazil, "Idioma",
     "O programa estará em português na próxima vez que for aberto. Estas janelas continuam no idioma atual."},
    {Language::English, "Language",
     "The program will be in English the next time it is opened. These windows stay in the current language."},
};

}  // namespace

void connectLanguageChoice(const MenuActions& menu, Dialogs& dialogs, QWidget* parent, std::function<bool()> mayAct,
                           QString settingsFile) {
    const auto choose = [&dialogs, parent, mayAct, settingsFile, menu](Language chosen) {
        const Language saved = language::savedLanguage(settingsFile);
        // an item's check follows the setting, also when the choice could not be taken
        const auto showSaved = [&menu](Language language) {
            (language == Language::English ? menu.english : menu.portugues)->setChecked(true);
        };
        if (!mayAct()) return showSaved(saved);
        if (chosen != saved) language::saveLanguage(chosen, settingsFile);
        showSaved(chosen);
        // the language of this run (--idioma's) chosen again needs no restart
        if (chosen == language::chosen()) return;
        for (const ChoiceMessage& message : kMessages) {
            if (message.language == chosen) {
                dialogs.information(parent, QString::fromUtf8(message.title), QString::fromUtf8(message.text));
            }
        }
    };
    QObject::connect(menu.portugues, &QAction::triggered, menu.portugues,
                     [choose] { choose(Language::PortugueseBrazil); });
    QObject::connect(menu.english, &QAction::triggered, menu.english, [choose] { choose(Language::English); });
}

}  // namespace ui
