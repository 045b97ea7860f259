// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

#include <array>
#include <optional>
#include <string>

#include "core/error_code.h"

namespace core {
namespace {

// Turns an error code into a translated title, text and icon by scanning a table from the top and
// taking the first row that matches. The numeric code is appended to the translated text, so each
// text has to end ready for a number.
struct MessageRow {
    std::optional<ErrorCode> code;  // kAnyOtherCode (none) matches whatever the earlier rows did not
    const char* text;
    const char* title;
    MessageIcon icon;
};

// Left empty on purpose; a row holding it hides every row below it, so it must stay last.
constexpr std::optional<ErrorCode> kAnyOtherCode;

// Tested top to bottom; the last row catches every other code.
constexpr std::array kMessageTable{
    MessageRow{kTypeMismatch,
               CORE_TR_NOOP("Messages", "Verifique se os valores digitados são números válidos. Código do Erro: "),
               CORE_TR_NOOP("Messages", "Erro!"), MessageIcon::Critical},
    MessageRow{kOverflow,
               CORE_TR_NOOP("Messages",
                            "Ocorreu 'overflow'. Verifique os dados inseridos e tente novamente. Código do Erro: "),
               CORE_TR_NOOP("Messages", "Erro!"), MessageIcon::Critical},
    MessageRow{
        kDivisionByZero,
        CORE_TR_NOOP("Messages", "Ocorreu divisão por zero. Verifique os dados inseridos e tente novamente. Erro n°: "),
        kApplicationTitle, MessageIcon::None},
    MessageRow{kAnyOtherCode, CORE_TR_NOOP("Messages", "Verifique os dados inseridos e tente novamente. Erro n°: "),
               kApplicationTitle, MessageIcon::None},
};

}  // namespace

CalcErrorMessage calcErrorMessage(ErrorCode code, TextTranslator translate) {
    for (const MessageRow& row : kMessageTable) {
        // The empty code is tested first, because an empty optional never equals a real code and
        // the catch-all row would otherwise not match.
        if (!row.code || row.code == code) {
            return {translatedText(translate, "Messages", row.title),
                    translatedText(translate, "Messages", row.text) + std::to_string(static_cast<int>(code)), row.icon};
        }
    }
    return {};  // unreachable: the last row matches every code
}

}  // namespace core
