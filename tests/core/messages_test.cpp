// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/messages.h"

using namespace core;

// Builds the message for a range of error codes and compares its title, text and icon. Type
// mismatch and overflow come with a critical icon and their own title, the others with the
// application title and no icon.
TEST(CalcErrorMessage, TextIsFollowedByTheCodeUnderItsTitle) {
    // The last row uses 57, a code given as a bare number: it gets the same general wording as
    // kInvalidArgument, but the text still ends with its own number.
    const struct {
        ErrorCode code;
        const char* title;
        const char* text;
        MessageIcon icon;
    } cases[] = {
        {kTypeMismatch, "Erro!", "Verifique se os valores digitados são números válidos. Código do Erro: 13",
         MessageIcon::Critical},
        {kOverflow, "Erro!", "Ocorreu 'overflow'. Verifique os dados inseridos e tente novamente. Código do Erro: 6",
         MessageIcon::Critical},
        {kDivisionByZero, kApplicationTitle,
         "Ocorreu divisão por zero. Verifique os dados inseridos e tente novamente. Erro n°: 11", MessageIcon::None},
        {kInvalidArgument, kApplicationTitle, "Verifique os dados inseridos e tente novamente. Erro n°: 5",
         MessageIcon::None},
        {ErrorCode{57}, kApplicationTitle, "Verifique os dados inseridos e tente novamente. Erro n°: 57",
         MessageIcon::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const CalcErrorMessage message = calcErrorMessage(c.code);
        EXPECT_EQ(message.title, c.title);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.icon, c.icon);
    }
}
