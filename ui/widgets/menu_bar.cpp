// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace ui {
namespace {

// Builds a window's menu bar and hands back pointers to its items, with no behaviour attached.
// createMenuBar adds the items in display order through addItem, which turns UTF-8 text into an
// action with an optional shortcut. Nothing is connected here: the caller gets MenuActions and
// wires the actions itself. The bar, its menus and their actions hang in Qt's parent tree under
// the window, so they are deleted with it and the returned pointers must not be used after that.
QAction* addItem(QMenu* menu, const char* text, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setShortcut(shortcut);
    // a shortcut that works wherever the focus is in the window, as a menu's does
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

}  // namespace

QString clearRecentText() { return QString::fromUtf8("&Limpar lista"); }

MenuActions createMenuBar(QWidget* window) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName("menuBar");
    // in the window, where the form below it is measured from, even under a desktop's global menu
    bar->setNativeMenuBar(false);
    bar->setAccessibleName(QString::fromUtf8("Barra de menus"));
    QMenu* arquivo = bar->addMenu(QString::fromUtf8("&Arquivo"));
    arquivo->setObjectName("menuArquivo");
    // Value-initialised, so a pointer added to MenuActions but not set below would be null rather
    // than indeterminate.
    MenuActions actions{};
    actions.bar = bar;
    actions.novo = addItem(arquivo, "&Novo", QKeySequence(Qt::CTRL | Qt::Key_N));
    actions.abrir = addItem(arquivo, "&Abrir…", QKeySequence(Qt::CTRL | Qt::Key_O));
    // A submenu rather than an item, so it bypasses addItem and has no shortcut.
    actions.recentes = arquivo->addMenu(QString::fromUtf8("Abrir recen&te"));
    actions.recentes->setObjectName("menuRecentes");
    arquivo->addSeparator();
    actions.salvar = addItem(arquivo, "&Salvar", QKeySequence(Qt::CTRL | Qt::Key_S));
    actions.salvarComo = addItem(arquivo, "Salvar &como…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    arquivo->addSeparator();
    actions.exportarCsv = addItem(arquivo, "&Exportar resultados em CSV…");
    actions.exportarPdf = addItem(arquivo, "Exportar relatório em &PDF…");
    arquivo->addSeparator();
    actions.visualizarImpressao = addItem(arquivo, "&Visualizar impressão…");
    actions.imprimir = addItem(arquivo, "&Imprimir…", QKeySequence(Qt::CTRL | Qt::Key_P));
    arquivo->addSeparator();
    actions.sair = addItem(arquivo, "Sai&r", QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* ajuda = bar->addMenu(QString::fromUtf8("Aj&uda"));
    ajuda->setObjectName("menuAjuda");
    actions.sobre = addItem(ajuda, "&Sobre");
    return actions;
}

}  // namespace ui
