// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/menu_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "language/language.h"

namespace ui {
namespace {

// Builds the window's menu bar and returns pointers to what the caller has to connect or fill.
// Nothing is connected here: the items only get their texts, shortcuts, check marks and groups.
// Items pass through addItem(), which gives them the same shortcut behaviour; one created without
// a key gets an empty shortcut. Language and units are exclusive pairs, each with one item checked
// from the start.
QAction* addItem(QMenu* menu, const QString& text, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    // a shortcut that works wherever the focus is in the window, as a menu's does
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

}  // namespace

// Only the text is supplied here; the item itself is added by whoever fills the recent menu. The
// ampersand marks the mnemonic letter, as in the other texts.
QString clearRecentText() { return QCoreApplication::translate("MenuBar", "&Limpar lista"); }

// The bar is a child of the window, and the menus and actions hang below it, so the returned
// pointers are borrowed and must not be used after the window is gone.
MenuActions createMenuBar(QWidget* window) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName("menuBar");
    // in the window, where the form below it is measured from, even under a desktop's global menu
    bar->setNativeMenuBar(false);
    bar->setAccessibleName(QCoreApplication::translate("MenuBar", "Barra de menus"));
    QMenu* arquivo = bar->addMenu(QCoreApplication::translate("MenuBar", "&Arquivo"));
    arquivo->setObjectName("menuArquivo");
    // Starts with null pointers; each field is assigned before the return, so a field added to the
    // struct needs its line here too.
    MenuActions actions{};
    actions.bar = bar;
    actions.novo =
        addItem(arquivo, QCoreApplication::translate("MenuBar", "&Novo"), QKeySequence(Qt::CTRL | Qt::Key_N));
    actions.abrir =
        addItem(arquivo, QCoreApplication::translate("MenuBar", "&Abrir…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    // Left empty here, with an object name to find it by.
    actions.recentes = arquivo->addMenu(QCoreApplication::translate("MenuBar", "Abrir recen&te"));
    actions.recentes->setObjectName("menuRecentes");
    arquivo->addSeparator();
    actions.salvar =
        addItem(arquivo, QCoreApplication::translate("MenuBar", "&Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S));
    actions.salvarComo = addItem(arquivo, QCoreApplication::translate("MenuBar", "Salvar &como…"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    arquivo->addSeparator();
    actions.exportarCsv = addItem(arquivo, QCoreApplication::translate("MenuBar", "&Exportar resultados em CSV…"));
    actions.exportarPdf = addItem(arquivo, QCoreApplication::translate("MenuBar", "Exportar relatório em &PDF…"));
    arquivo->addSeparator();
    actions.visualizarImpressao = addItem(arquivo, QCoreApplication::translate("MenuBar", "&Visualizar impressão…"));
    actions.imprimir =
        addItem(arquivo, QCoreApplication::translate("MenuBar", "&Imprimir…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    arquivo->addSeparator();
    actions.sair =
        addItem(arquivo, QCoreApplication::translate("MenuBar", "Sai&r"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    actions.exibir = bar->addMenu(QCoreApplication::translate("MenuBar", "&Exibir"));
    actions.exibir->setObjectName("menuExibir");
    actions.idioma = actions.exibir->addMenu(QCoreApplication::translate("MenuBar", "&Idioma"));
    actions.idioma->setObjectName("menuIdioma");
    // An action group is exclusive by default: checking one language unchecks the other. The group
    // is owned by its menu.
    auto* languages = new QActionGroup(actions.idioma);
    actions.portugues = addItem(actions.idioma, QCoreApplication::translate("MenuBar", "&Português (Brasil)"));
    actions.english = addItem(actions.idioma, QCoreApplication::translate("MenuBar", "&English"));
    for (QAction* item : {actions.portugues, actions.english}) {
        item->setCheckable(true);
        languages->addAction(item);
    }
    // Read once, when the bar is built. Any language other than English checks the Portuguese
    // item.
    const bool english = language::chosen() == language::Language::English;
    (english ? actions.english : actions.portugues)->setChecked(true);
    actions.unidades = actions.exibir->addMenu(QCoreApplication::translate("MenuBar", "&Unidades"));
    actions.unidades->setObjectName("menuUnidades");
    auto* units = new QActionGroup(actions.unidades);
    actions.si = addItem(actions.unidades, QCoreApplication::translate("MenuBar", "&SI (°C, m/s)"));
    actions.ip = addItem(actions.unidades, QCoreApplication::translate("MenuBar", "&IP (°F, ft/min)"));
    for (QAction* item : {actions.si, actions.ip}) {
        item->setCheckable(true);
        units->addAction(item);
    }
    // Just the starting state: no units are read here, so a study in IP needs its item checked by
    // the caller.
    actions.si->setChecked(true);

    QMenu* ajuda = bar->addMenu(QCoreApplication::translate("MenuBar", "Aj&uda"));
    ajuda->setObjectName("menuAjuda");
    actions.sobre = addItem(ajuda, QCoreApplication::translate("MenuBar", "&Sobre"));
    return actions;
}

}  // namespace ui
