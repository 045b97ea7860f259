// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes the program shows, each written once: the tests that meet one compare it
// with these.

#include "scripted_dialogs.h"

namespace ui_testing {

inline const ShownBox kTypeMismatchBox{"critical", "Erro!",
                                       "Verifique se os valores digitados são números válidos. Código do Erro: 13"};
inline const ShownBox kOverflowBox{
    "critical", "Erro!", "Ocorreu 'overflow'. Verifique os dados inseridos e tente novamente. Código do Erro: 6"};
inline const ShownBox kDivisionByZeroBox{
    "plain", "Assimetria da Temperatura Radiante",
    "Ocorreu divisão por zero. Verifique os dados inseridos e tente novamente. Erro n°: 11"};
inline const ShownBox kInvalidArgumentBox{"plain", "Assimetria da Temperatura Radiante",
                                          "Verifique os dados inseridos e tente novamente. Erro n°: 5"};
// The main window's "Calcular" before both faces' factors.
inline const ShownBox kViewFactorsFirstBox{
    "information", "Calcule os fatores de forma!",
    "Você deve calcular os fatores de forma antes de solicitar o cálculo das temperaturas radiantes planas."};
inline const ShownBox kClosingQuestion{"question", "Encerrando o aplicativo...",
                                       "Tem certeza que deseja fechar o aplicativo?"};

}  // namespace ui_testing
