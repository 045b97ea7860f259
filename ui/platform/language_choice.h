// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Exibir › Idioma": the choice is saved in the user's settings and taken at once; whoever owns
// the windows builds them again in the language chosen, so the texts on screen never mix two.

#include <functional>

#include <QString>

#include "language/language.h"

namespace ui {

struct MenuActions;

// `mayAct` is the study's rule that no action runs while a box is open; `speak` switches the
// program to a language other than the one in use, after which `menu` may be gone; `settingsFile`
// as language::saveLanguage takes it.
void connectLanguageChoice(const MenuActions& menu, std::function<bool()> mayAct,
                           std::function<void(language::Language)> speak, QString settingsFile = {});

}  // namespace ui
