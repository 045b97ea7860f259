// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/language_choice.h"

#include <QAction>
#include <QObject>

#include "ui/widgets/menu_bar.h"

namespace ui {

using language::Language;

void connectLanguageChoice(const MenuActions& menu, std::function<bool()> mayAct, std::function<void(Language)> speak,
                           QString settingsFile) {
    const auto choose = [mayAct, speak, settingsFile, menu](Language chosen) {
        // an item's check follows the language in use, also when the choice could not be taken
        const auto showInUse = [&menu](Language language) {
            (language == Language::English ? menu.english : menu.portugues)->setChecked(true);
        };
        if (!mayAct()) return showInUse(language::chosen());
        if (chosen != language::savedLanguage(settingsFile)) language::saveLanguage(chosen, settingsFile);
        showInUse(chosen);
        // the language of this run (--idioma's) chosen again is spoken already
        if (chosen != language::chosen()) speak(chosen);
    };
    QObject::connect(menu.portugues, &QAction::triggered, menu.portugues,
                     [choose] { choose(Language::PortugueseBrazil); });
    QObject::connect(menu.english, &QAction::triggered, menu.english, [choose] { choose(Language::English); });
}

}  // namespace ui
