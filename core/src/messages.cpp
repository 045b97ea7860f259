// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

#include <array>

#include "core/calc_error.h"

namespace core {
namespace {

struct MessageRow {
    int code;  // kAnyOtherCode matches whatever the earlier rows did not
    const char* text;
    const char* title;
    MessageIcon icon;
};

constexpr int kAnyOtherCode = -1;

// Tested top to bottom; the last row catches every other code.
constexpr std::array kMessageTable{
    MessageRow{kTypeMismatch, "Verifique se os valores digitados são números válidos. Código do Erro: ", "Erro!",
               MessageIcon::Critical},
    MessageRow{kOverflow, "Ocorreu 'overflow'. Verifique os dados inseridos e tente novamente. Código do Erro: ",
               "Erro!", MessageIcon::Critical},
    MessageRow{kDivisionByZero, "Ocorreu divisão por zero. Verifique os dados inseridos e tente novamente. Erro n°: ",
               kApplicationTitle, MessageIcon::None},
    MessageRow{kAnyOtherCode, "Verifique os dados inseridos e tente novamente. Erro n°: ", kApplicationTitle,
               MessageIcon::None},
};

}  // namespace

CalcErrorMessage calcErrorMessage(int code) {
    for (const MessageRow& row : kMessageTable) {
        if (row.code == code || row.code == kAnyOtherCode) {
            return {row.title, row.text + std::to_string(code), row.icon};
        }
    }
    return {};  // unreachable: the last row matches every code
}

}  // namespace core
