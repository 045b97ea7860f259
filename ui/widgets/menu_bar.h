// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar: "Arquivo" with the study's files, export and printing, "Exibir" with
// the interface's language and the study's units, and "Ajuda". Each item has its mnemonic, no two
// alike in a menu in either language, and, where desktop programs have one, its shortcut.

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

struct MenuActions {
    QMenuBar* bar;
    QAction* novo;
    QAction* abrir;
    QMenu* recentes;  // filled by the study: a file per item, then "Limpar lista"
    QAction* salvar;
    QAction* salvarComo;
    QAction* exportarCsv;
    QAction* exportarPdf;
    QAction* visualizarImpressao;
    QAction* imprimir;
    QAction* sair;
    QMenu* exibir;  // "Exibir", where other choices of how the study is shown join the language
    QMenu* idioma;  // "Idioma": one checked item, the language in use
    QAction* portugues;
    QAction* english;  // each language is named in its own words, whichever is in use
    QMenu* unidades;   // "Unidades": one checked item, the study's units
    QAction* si;
    QAction* ip;
    QAction* sobre;
};

// The bar, parented to `window`; the caller places it and connects the actions.
MenuActions createMenuBar(QWidget* window);

// "Limpar lista", the recent list's last item.
QString clearRecentText();

}  // namespace ui
