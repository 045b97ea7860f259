// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: the menus' access keys in each language, the choice in
// "Exibir › Idioma" kept in the settings and taken at once, and the Portuguese default whatever
// the locale.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/messages.h"
#include "core/study_run.h"
#include "language/language.h"
#include "ui/platform/language_choice.h"
#include "ui/widgets/menu_bar.h"
#include "ui_test_main.h"

using language::Language;

namespace {

// The access key of an item, lower-cased; none when the text has no single '&'.
QChar mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Every item of `menu` and of the menus below it has an access key no other item of its menu has.
void checkMnemonics(const QString& where, const QList<QAction*>& actions) {
    QSet<QChar> seen;
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        const QChar key = mnemonic(action->text());
        QVERIFY2(!key.isNull(), qPrintable(where + ": no access key in " + action->text()));
        QVERIFY2(!seen.contains(key), qPrintable(where + ": two items with &" + key + ", one " + action->text()));
        seen.insert(key);
        if (QMenu* menu = action->menu()) checkMnemonics(action->text(), menu->actions());
    }
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(language::choose(Language::PortugueseBrazil)); }

    void menusHaveOneAccessKeyEachInBothLanguages_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("language_item");
        QTest::newRow("Português") << Language::PortugueseBrazil << "&Arquivo"
                                   << "&Exibir"
                                   << "&Idioma";
        QTest::newRow("English") << Language::English << "&File"
                                 << "&View"
                                 << "&Language";
    }
    void menusHaveOneAccessKeyEachInBothLanguages() {
        QFETCH(Language, language);
        QVERIFY(language::choose(language));
        language::installTranslators(*qApp);
        QWidget window;
        const ui::MenuActions menu = ui::createMenuBar(&window);
        QFETCH(QString, file);
        QFETCH(QString, view);
        QFETCH(QString, language_item);
        QCOMPARE(menu.bar->actions().at(0)->text(), file);
        QCOMPARE(menu.exibir->title(), view);
        QCOMPARE(menu.idioma->title(), language_item);
        // each language is named in its own words, and the one in use is checked
        QCOMPARE(menu.portugues->text(), QString::fromUtf8("&Português (Brasil)"));
        QCOMPARE(menu.english->text(), QString("&English"));
        QCOMPARE(menu.english->isChecked(), language == Language::English);
        QCOMPARE(menu.portugues->isChecked(), language == Language::PortugueseBrazil);
        checkMnemonics("menu bar", menu.bar->actions());
        // the recent list's last item may not take a key of the recent files' numbers
        QVERIFY(!mnemonic(ui::clearRecentText()).isDigit());
    }

    // The choice is saved and, when it is not the language in use, handed to whoever builds the
    // windows again; no message tells of a next start.
    void theChoiceIsSavedAndSpokenAtOnce_data() {
        QTest::addColumn<Language>("running");
        QTest::addColumn<bool>("pickEnglish");
        QTest::addColumn<bool>("mayAct");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Português → English") << Language::PortugueseBrazil << true << true << "en"
                                             << "en";
        QTest::newRow("English → Português") << Language::English << false << true << "pt_BR"
                                             << "pt_BR";
        QTest::newRow("the language in use again") << Language::PortugueseBrazil << false << true << "pt_BR"
                                                   << "";
        QTest::newRow("behind an open box") << Language::PortugueseBrazil << true << false << "pt_BR"
                                            << "";
    }
    void theChoiceIsSavedAndSpokenAtOnce() {
        QFETCH(Language, running);
        QFETCH(bool, pickEnglish);
        QFETCH(bool, mayAct);
        QFETCH(QString, saved);
        QFETCH(QString, spoken);
        QTemporaryDir folder;
        const QString settings = folder.filePath("settings.conf");
        language::saveLanguage(running, settings);
        QVERIFY(language::choose(running));
        QWidget window;
        const ui::MenuActions menu = ui::createMenuBar(&window);
        QStringList spokenCodes;
        ui::connectLanguageChoice(
            menu, [mayAct] { return mayAct; },
            [&spokenCodes](Language chosen) { spokenCodes << QString::fromLatin1(language::code(chosen)); }, settings);
        (pickEnglish ? menu.english : menu.portugues)->trigger();

        QCOMPARE(QString::fromLatin1(language::code(language::savedLanguage(settings))), saved);
        QCOMPARE(spokenCodes, spoken.isEmpty() ? QStringList() : QStringList{spoken});
        // the windows are built again by whoever `speak` calls, not by the menu
        QCOMPARE(language::chosen(), running);
        QCOMPARE(menu.english->isChecked(), saved == "en");
    }

    void anUnknownSavedValueIsPortuguese() {
        QTemporaryDir folder;
        const QString settings = folder.filePath("settings.conf");
        QCOMPARE(language::savedLanguage(settings), Language::PortugueseBrazil);
        QSettings(settings, QSettings::IniFormat).setValue("idioma", "fr");
        QCOMPARE(language::savedLanguage(settings), Language::PortugueseBrazil);
        QSettings(settings, QSettings::IniFormat).setValue("idioma", "en");
        QCOMPARE(language::savedLanguage(settings), Language::English);
    }

    void textsOutsideTheWindowsFollowTheChoice() {
        const char* source = "&Arquivo";
        QCOMPARE(language::translated("MenuBar", source), QString("&Arquivo"));
        QVERIFY(language::choose(Language::English));
        QCOMPARE(language::translated("MenuBar", source), QString("&File"));
        // a text the translation lacks stays the source's
        QCOMPARE(language::translated("MenuBar", "não traduzido"), QString::fromUtf8("não traduzido"));
    }

    // The core's texts reach the interface through its translator, the Portuguese without one.
    void theCoreTextsTakeTheTranslator_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("notComputed");
        QTest::addColumn<QString>("message");
        QTest::newRow("Português") << Language::PortugueseBrazil << "Fator de Forma - Parede Frontal"
                                   << "N/D"
                                   << QString::fromUtf8(
                                          "Verifique se os valores digitados são números válidos. Código do Erro: 13");
        QTest::newRow("English") << Language::English << "View Factor - Front Wall"
                                 << "N/A"
                                 << "Check that the values typed are valid numbers. Error code: 13";
    }
    void theCoreTextsTakeTheTranslator() {
        QFETCH(Language, language);
        QFETCH(QString, heading);
        QFETCH(QString, notComputed);
        QFETCH(QString, message);
        QVERIFY(language::choose(language));
        const core::StudyRun run = core::runStudy({}, core::NumberLocale{});
        const std::vector<std::string> lines =
            core::reportLines(run, {}, core::NumberLocale{}, language::translatedUtf8);
        QCOMPARE(lines.size(), size_t{30});
        QCOMPARE(QString::fromStdString(lines[0]), heading);
        // each heading underlined to its own length
        for (size_t i : {size_t{1}, size_t{9}, size_t{17}, size_t{26}}) {
            QCOMPARE(QString::fromStdString(lines[i]), QString(QString::fromStdString(lines[i - 1]).size(), '-'));
        }
        QVERIFY(QString::fromStdString(lines[27]).endsWith(": " + notComputed));
        QCOMPARE(QString::fromStdString(core::calcErrorMessage(core::kTypeMismatch, language::translatedUtf8).text),
                 message);
    }
};

UI_TEST_MAIN(LanguageTest)
#include "language_test.moc"
