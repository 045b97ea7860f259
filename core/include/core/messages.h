// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user is told when a computing action fails: the text, followed by the code, under a
// title and with an icon. The caller only shows it.

#include <string>

#include "core/error_code.h"
#include "core/translatable.h"

namespace core {

// The program's own name, used as the title of the messages that have no title of their own.
inline constexpr const char* kApplicationTitle = CORE_TR_NOOP("Messages", "Assimetria da Temperatura Radiante");
// The credits line at the foot of the main window, and in "Sobre".
inline constexpr const char* kCreditsLine =
    CORE_TR_NOOP("Controls", "Laboratório de Conforto Ambiental - Equipe de desenvolvimento - Versão 1.0 - 07/04/2004");

enum class MessageIcon { None, Critical };

struct CalcErrorMessage {
    std::string title;
    std::string text;  // the row's text followed at once by the code
    MessageIcon icon;
};

CalcErrorMessage calcErrorMessage(ErrorCode code, TextTranslator translate = nullptr);

}  // namespace core
