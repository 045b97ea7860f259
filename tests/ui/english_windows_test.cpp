// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of a worked study, run in English, shows no Portuguese: every caption, title,
// tooltip, accessible name and description and every menu item, after each window has computed;
// and the pages it exports say none either.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "language/language.h"
#include "study_fixture.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

// Words and letters no English text of the program has; whole words, so "de" does not match "decimal".
const QRegularExpression kPortuguese(
    QString::fromUtf8("[çãõáéíóúâêôàÇÃÕÁÉÍÓÚÂÊÔ]|\\b(Parede|parede|paredes|Temperatura|temperatura|Calcular|Relatório|"
                      "Sair|Arquivo|Ajuda|Fator|Forma|Teto|teto|Piso|piso|Frontal|frontal|Posterior|posterior|"
                      "Esquerda|esquerda|Direita|direita|assento|Assento|ocupante|Ocupante|insatisfeitos|categoria|"
                      "Informe|velocidade|umidade|roupa|Conforto|conforto|Entre|com|para|pela|pelo|das|dos|da|do|"
                      "em|de|Vista|Mapa|mapa|Grandeza|sentado|Sentado|Calcule|Fecha|Mostra|Abre|Salvar|Abrir|Novo|"
                      "Limpar|lista|Imprimir|Exibir|Idioma|Sobre|Sim|ou|sem|Resultado|Diferença|atende|limite|faixa|"
                      "modelo|externa)\\b"));

// The one text that stays in Portuguese in English: the language's own name in "View › Language".
bool exempt(const QString& text) { return text == QString::fromUtf8("&Português (Brasil)"); }

// The prefix only says where the text was found, yet it is searched together with it. Object names
// pass because an underscore counts as a word character: in "lb_teto: Ceiling" there is no word
// boundary before "teto", so the pattern finds nothing. The exemption is tested on the bare text,
// before the prefix is added.
void collect(QStringList& texts, const QString& where, const QString& text) {
    if (!text.isEmpty() && !exempt(text)) texts << where + ": " + text;
}

// Recurses into submenus. A submenu's title is collected as its action's text and again as its own
// title; repeats do no harm, since the list is only searched for matches.
void collectMenu(QStringList& texts, QMenu* menu) {
    collect(texts, "menu", menu->title());
    for (QAction* action : menu->actions()) {
        collect(texts, "menu item", action->text());
        // Without a tooltip of its own, an action returns its text stripped of the mnemonic, and
        // such a tooltip is skipped. For the language item it would be "Português (Brasil)"
        // without the "&", which the exemption does not cover, so it would be reported.
        collect(texts, "menu item tooltip",
                action->toolTip() == action->text().remove('&') ? QString() : action->toolTip());
        if (action->menu()) collectMenu(texts, action->menu());
    }
}

// Gathers texts from hidden widgets as well as visible ones, since findChildren looks at the
// object tree and not at what is on screen.
QStringList textsOf(QWidget* window) {
    QStringList texts;
    collect(texts, "title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren returns descendants only, so the window is added for its own tooltip and
    // accessible texts.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        collect(texts, name + " tooltip", widget->toolTip());
        collect(texts, name + " accessible name", widget->accessibleName());
        collect(texts, name + " accessible description", widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget)) collect(texts, name, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) collect(texts, name, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget)) collect(texts, name, group->title());
        // Takes every item, not just the current one, because the others show only when the list
        // is opened.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) collect(texts, name + " item", combo->itemText(i));
        }
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i) collect(texts, name + " line", list->item(i)->text());
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) collectMenu(texts, menu);
    }
    return texts;
}

}  // namespace

class EnglishWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the test functions, so every Study below is created with English chosen and
    // its translators installed.
    void initTestCase() {
        QVERIFY(language::choose(language::Language::English));
        language::installTranslators(*qApp);
    }

    // Each row names the window whose texts are read; the steps before that are the same apart
    // from the method and the units. The method is an index into "cb_metodo", so rows for other
    // windows leave it at 0.
    void showNoPortuguese_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<int>("method");  // the comfort window's "Method" item
        QTest::addColumn<bool>("ip");
        QTest::newRow("main") << WindowName::Main << 0 << false;
        QTest::newRow("main in IP") << WindowName::Main << 0 << true;
        QTest::newRow("front view factors") << WindowName::FrontFactors << 0 << false;
        QTest::newRow("back view factors") << WindowName::BackFactors << 0 << false;
        QTest::newRow("report") << WindowName::Report << 0 << false;
        QTest::newRow("comfort, ISO 7730") << WindowName::Comfort << 0 << false;
        QTest::newRow("comfort, ASHRAE 55") << WindowName::Comfort << 1 << false;
        QTest::newRow("comfort, ASHRAE 55 in IP") << WindowName::Comfort << 1 << true;
        QTest::newRow("comfort, adaptive ASHRAE 55") << WindowName::Comfort << 2 << false;
        QTest::newRow("comfort, adaptive EN 16798-1 in IP") << WindowName::Comfort << 3 << true;
    }
    void showNoPortuguese() {
        QFETCH(WindowName, window);
        QFETCH(int, method);
        QFETCH(bool, ip);
        Study study;
        study.computeWorkedRoom();
        study.typeTemperatures("20", "24", "21", "19", "30", "18");
        // Calculate answers with a message box while the view factors are missing, so the room is
        // computed first.
        study.click(WindowName::Main, main_window::kCalculate);
        study.click(WindowName::Main, main_window::kReport);
        study.click(WindowName::Main, main_window::kComfort);
        // the seat assessed too: its verdict, local items and map sentence
        study.control<QComboBox>(WindowName::Comfort, "cb_metodo")->setCurrentIndex(method);
        study.type(WindowName::Comfort, "tx_temperatura_ar", "23");
        study.type(WindowName::Comfort, "tx_diferenca_vertical", "2");
        // Index 1 is ASHRAE 55, the one method here given an ankle air speed. The number is typed
        // with a decimal comma although the interface is in English.
        if (method == 1) study.type(WindowName::Comfort, "tx_velocidade_tornozelos", "0,2");
        if (method >= 2) study.type(WindowName::Comfort, "tx_temperatura_externa", "40");  // outside a model
        // The switch comes after the typing, so 23 and 40 are entered in the units the study
        // starts with. The action is looked up in the main window even when the comfort window is
        // the one read.
        if (ip) {
            for (QAction* action : study.window(WindowName::Main)->findChildren<QAction*>()) {
                if (action->text().startsWith("&IP")) action->trigger();
            }
        }
        // Stops the row here if the window never opened, before its widgets are read.
        QVERIFY(study.isPresent(window));
        QStringList portuguese;
        // Collects every match before failing, so one run lists all the texts left to translate.
        for (const QString& text : textsOf(study.window(window))) {
            if (kPortuguese.match(text).hasMatch()) portuguese << text;
        }
        QVERIFY2(portuguese.isEmpty(), qPrintable("\n" + portuguese.join('\n')));
    }

    // The pages the study exports, as pdftotext reads them back, and the box that says so.
    void thePdfIsInEnglish() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("needs pdftotext");
        Study study;
        study.computeWorkedRoom();
        study.typeTemperatures("20", "24", "21", "19", "30", "18");
        study.click(WindowName::Main, main_window::kCalculate);
        study.click(WindowName::Main, main_window::kComfort);
        study.type(WindowName::Comfort, "tx_temperatura_ar", "23");
        QTemporaryDir folder;
        const QString pdf = folder.filePath("room.pdf");
        // The scripted dialogs take their answer from this queue, so the path must be there before
        // the export is triggered.
        study.dialogs().paths.push_back(pdf);
        QAction* exportPdf = nullptr;
        for (QAction* action : study.window(WindowName::Main)->findChildren<QAction*>()) {
            // Matches the whole caption, mnemonic and ellipsis included. If the caption changes,
            // the pointer stays null and the check below ends the test before it is used.
            if (action->text() == QString::fromUtf8("Export Report as P&DF…")) exportPdf = action;
        }
        QVERIFY(exportPdf);
        exportPdf->trigger();
        // The boxes are compared in order: the file dialog first, then the message naming the path
        // that was queued.
        const std::vector<ShownBox> expected{{"file", "Export Report as PDF", ""},
                                             {"information", "Radiant Temperature Asymmetry",
                                              QString::fromUtf8("The report was exported as PDF to “%1”.").arg(pdf)}};
        QCOMPARE(study.dialogs().shown, expected);
        study.dialogs().shown.clear();

        QProcess process;
        // The final "-" sends the text to standard output. The encoding must agree with the
        // fromUtf8 below, or accented letters would be garbled and the pattern could miss them.
        process.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
        QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
        // Guards against a hollow pass: splitting empty output still gives one empty line, in
        // which no Portuguese would be found.
        QVERIFY(lines.size() > 30);
        QStringList portuguese;
        for (const QString& line : lines) {
            if (kPortuguese.match(line).hasMatch()) portuguese << line;
        }
        QVERIFY2(portuguese.isEmpty(), qPrintable("\n" + portuguese.join('\n')));
    }
};

UI_TEST_MAIN(EnglishWindowsTest)
#include "english_windows_test.moc"
