// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Exibir › Idioma": the choice is saved in the user's settings and taken at the next start, which
// a message says in the language chosen. The windows stay in the language they were built in, so
// the texts of one session never mix two languages.

#include <functional>

#include <QString>

class QWidget;

namespace ui {

class Dialogs;
struct MenuActions;

// `mayAct` is the study's rule that no action runs while a box is open; `settingsFile` as
// language::saveLanguage takes it.
void connectLanguageChoice(const MenuActions& menu, Dialogs& dialogs, QWidget* parent, std::function<bool()> mayAct,
                           QString settingsFile = {});

}  // namespace ui
