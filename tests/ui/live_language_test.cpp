// SPDX-License-Identifier: GPL-3.0-or-later
// "Exibir › Idioma" taken at once: every window is built again in the language chosen, showing
// what it showed, where it was, the same one active, the study not marked changed.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include "language/language.h"
#include "study_fixture.h"
#include "ui/windows/main_window.h"
#include "ui_test_main.h"

using language::Language;
using namespace ui_testing;
using ui::WindowName;

// The `hidden` column holds a list of windows, so the list type is declared to Qt's meta-type
// system, which carries test data from the _data functions to QFETCH.
Q_DECLARE_METATYPE(QList<WindowName>)

namespace {

// The order matters beyond the loops: the tests also reach a window's entry in the vectors built
// from this array by static_cast<size_t>(name), so each window must stand at the position of its
// enum value.
constexpr WindowName kWindows[] = {WindowName::Main, WindowName::FrontFactors, WindowName::BackFactors,
                                   WindowName::Report, WindowName::Comfort};

// The floor map is computed again after the switch, in a thread of its own.
bool partOfTheMap(const QObject* object) {
    // The walk starts at the object itself and climbs to the window, so a label nested inside the
    // map counts as much as the map's own widget. A null object ends the loop at once and gives
    // false.
    for (; object; object = object->parent()) {
        const QString name = object->objectName();
        if (name == "mapa_piso" || name == "lb_mapa_parcela" || name == "pb_mapa") return true;
    }
    return false;
}

// Tells the figures, which no language changes, from the words around them.
bool isNumber(const QString& text) {
    // An optional sign, hyphen or true minus, then a digit, then digits, points and commas: "0,35"
    // and "−1.234,5" match, while "21 °C", "N/D" and an empty text do not. Static, so that the
    // pattern is built once and not for each label.
    static const QRegularExpression number(QStringLiteral("^[-−]?[0-9][0-9.,]*$"));
    return number.match(text).hasMatch();
}

// What a window shows of the study: each box as typed, each choice, each number, each report
// line's value, the page shown and the control with the focus.
QStringList stateOf(QWidget* window) {
    // Entries follow the order findChildren gives, so two states compare equal only when the
    // rebuilt window creates its controls in the same order and under the same object names.
    QStringList state;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) state << box->objectName() + "=" + box->text();
    for (const QComboBox* choice : window->findChildren<QComboBox*>()) {
        // The index and not the item's text, which the language changes.
        state << choice->objectName() + "#" + QString::number(choice->currentIndex());
    }
    for (const QStackedWidget* pages : window->findChildren<QStackedWidget*>()) {
        state << pages->objectName() + "#" + QString::number(pages->currentIndex());
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Labels with words are left to textsOf; here they would make every switch look like a
        // change of state.
        if (!partOfTheMap(label) && isNumber(label->text())) state << label->objectName() + "=" + label->text();
    }
    for (const QListWidget* list : window->findChildren<QListWidget*>()) {
        for (int i = 0; i < list->count(); ++i) {
            const QString line = list->item(i)->text();
            // Only what follows the last colon is kept, since the words before it are translated:
            // "a: b: 0,25" leaves " 0,25". Lines without a colon, such as the headings, are passed
            // over.
            if (line.contains(':')) state << line.section(':', -1);
        }
        // The selected row, -1 when there is none; setUp selects row 18 in the report so that a
        // list filled again without its selection is noticed.
        state << "row " + QString::number(list->currentRow());
    }
    // focusWidget() answers for a window that is not active too, giving the child that would take
    // the focus. This entry must stay the last of the list: the end of the switch test cuts it off
    // by position when it compares a reopened comfort window.
    const QWidget* focus = window->focusWidget();
    state << "focus " + (focus ? focus->objectName() : QString());
    return state;
}

// Every text a window shows or says, but the map's.
QStringList textsOf(QWidget* window) {
    // The texts carry no object name, so they are compared by position alone; that holds as long
    // as both windows build the same widgets in the same order.
    QStringList texts{window->windowTitle(), window->accessibleName(), window->accessibleDescription()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (partOfTheMap(widget)) continue;
        // Empty strings are added as well. They keep the positions aligned, and a tooltip present
        // in one language but missing in the other shows up as a difference.
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            // The title goes in before the recent list is skipped, so the translation of that
            // menu's own name is still checked.
            texts << menu->title();
            // the recent studies are the user's, the same in either language
            if (menu->objectName() == "menuRecentes") continue;
            for (const QAction* action : menu->actions()) texts << action->text();
        }
        if (const auto* choice = qobject_cast<const QComboBox*>(widget)) {
            // All the items and not just the current one, since an untranslated choice would
            // otherwise stay hidden until picked.
            for (int i = 0; i < choice->count(); ++i) texts << choice->itemText(i);
        }
        if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        }
    }
    return texts;
}

// One window at one moment, copied by value so that it outlives the window, which the switch
// destroys. The defaults describe a window that has not been created.
struct Shown {
    bool present = false;
    bool visible = false;
    bool active = false;
    QRect geometry;
    QStringList state;
    QStringList texts;
};

// A comfort window out of sight shows the study again when it comes back, as it always does.
bool comparedOnceShown(WindowName name, const Shown& shown) { return name == WindowName::Comfort && !shown.visible; }

// Each window as it stands, without creating any.
std::vector<Shown> shownWindows(Study& study) {
    std::vector<Shown> shown;
    for (const WindowName name : kWindows) {
        // Asked before window() is called, so that taking the picture does not alter it. An absent
        // window still gets an entry, which keeps the vector in step with kWindows.
        if (!study.isPresent(name)) {
            shown.push_back({});
            continue;
        }
        QWidget* window = study.window(name);
        shown.push_back({.present = true,
                         .visible = window->isVisible(),
                         .active = QApplication::activeWindow() == window,
                         .geometry = window->geometry(),
                         .state = stateOf(window),
                         .texts = textsOf(window)});
    }
    return shown;
}

// Looked up afresh at each use, because the menu belongs to the main window: a reference taken
// before a switch would point into a destroyed window.
const ui::MenuActions& menuOf(Study& study) {
    // The fixture hands out plain QWidget pointers; the cast holds only because the name asked for
    // is Main.
    return static_cast<ui::MainWindow*>(study.window(WindowName::Main))->menu();
}

// The worked study saved, every window opened, then the scene of the row.
void setUp(Study& study, const QString& path, const QList<WindowName>& hidden, bool chart, bool ip, WindowName active) {
    // The steps build on each other: the room and the temperatures are there before the
    // calculation, and the units are switched before the report and the comfort window are first
    // opened.
    study.computeWorkedRoom();
    study.typeTemperatures("25", "22", "21", "21", "30", "20");
    study.click(WindowName::Main, main_window::kCalculate);
    if (ip) menuOf(study).ip->trigger();
    study.click(WindowName::Main, main_window::kReport);
    // A row and, below, a map axis other than the first, so that a rebuilt window falling back to
    // its starting choice fails the comparison.
    study.control<QListWidget>(WindowName::Report, report_window::kList)->setCurrentRow(18);
    study.click(WindowName::Main, main_window::kComfort);
    study.control<QComboBox>(WindowName::Comfort, comfort_window::kMapAxis)->setCurrentIndex(1);
    if (chart) study.click(WindowName::Comfort, "bt_mostrar_carta");
    // The answer is queued before saveAs() asks for a path. The save also gives the later checks
    // for an unmodified study their starting point.
    study.dialogs().paths = {path};
    // A failed QVERIFY returns from this helper only, not from the test, so callers must look at
    // QTest::currentTestFailed() afterwards.
    QVERIFY(study.study().files().saveAs());
    // Takes the file dialog off the record, so that the later count of zero boxes speaks of the
    // switch alone.
    QCOMPARE(study.dialogs().take().size(), 1u);  // the file dialog
    for (const WindowName name : hidden) {
        // Any name but Report and Comfort falls to the factor windows' button, so `hidden` must
        // not hold Main.
        const char* close = name == WindowName::Report    ? report_window::kClose
                            : name == WindowName::Comfort ? comfort_window::kClose
                                                          : factors_window::kClose;
        study.click(name, close);
    }
    // a control of the window's own with the focus, not the one it starts with
    const char* const focused[] = {main_window::kFrontWall, factors_window::kDistances[2],
                                   factors_window::kDistances[4], report_window::kList, comfort_window::kClose};
    // The array is indexed by the enum's value and has to keep its order: the front window gets
    // its distance 2 and the back window its distance 4, so a mix-up of the two would show.
    study.control(active, focused[static_cast<int>(active)])->setFocus();
    QWidget* window = study.window(active);
    window->activateWindow();
    // Activation comes from the window system some time after the request. Without the wait the
    // picture taken next could show no window as active.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Goes through the menu item as a user would, so that saving, refusing and rebuilding are all
// exercised, unlike language::choose(), which only sets the language.
void choose(Study& study, Language language) {
    const ui::MenuActions& menu = menuOf(study);
    (language == Language::English ? menu.english : menu.portugues)->trigger();
    // Objects given to deleteLater() live on until their event is delivered, and a test function
    // does not return to the event loop in between. Delivering those events here makes the old
    // windows really go, so the check that none was kept can be made straight after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// The tests drive a whole program through the Study fixture: its windows, its files and a record
// of the boxes it would have shown. The language belongs to the process and not to a Study, so
// each test begins from the Portuguese that cleanup() leaves behind.
class LiveLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Run by QtTest after each row, a failed one included, so an English row cannot leak into the
    // next. Choosing the language and installing its translators are two steps, and both are
    // needed when no menu does the work.
    void cleanup() {
        QVERIFY(language::choose(Language::PortugueseBrazil));
        language::installTranslators(*qApp);
    }

    void everyWindowComesBackInTheOtherLanguage_data() {
        QTest::addColumn<WindowName>("active");
        // A row must not hide its own active window, since setUp closes the hidden ones first and
        // then waits for the active one.
        QTest::addColumn<QList<WindowName>>("hidden");
        QTest::addColumn<bool>("chart");
        QTest::addColumn<bool>("ip");
        QTest::newRow("the main window active") << WindowName::Main << QList<WindowName>{} << false << false;
        QTest::newRow("the front window active") << WindowName::FrontFactors << QList<WindowName>{} << false << false;
        QTest::newRow("the back window active") << WindowName::BackFactors << QList<WindowName>{} << false << false;
        QTest::newRow("the report active") << WindowName::Report << QList<WindowName>{} << false << false;
        QTest::newRow("the comfort window active, its chart shown")
            << WindowName::Comfort << QList<WindowName>{} << true << false;
        // The one row with the comfort window out of sight, and so the one that reaches the
        // comparedOnceShown() branches.
        QTest::newRow("the report and the comfort window closed")
            << WindowName::Main << QList<WindowName>{WindowName::Report, WindowName::Comfort} << false << false;
        QTest::newRow("the back window closed")
            << WindowName::FrontFactors << QList<WindowName>{WindowName::BackFactors} << true << false;
        QTest::newRow("a study in IP, the comfort window active")
            << WindowName::Comfort << QList<WindowName>{} << false << true;
    }
    // Three comparisons: Portuguese with English for what must not change, English with a program
    // started in English for the texts, and the return to Portuguese with the first picture for
    // everything.
    void everyWindowComesBackInTheOtherLanguage() {
        QFETCH(WindowName, active);
        QFETCH(QList<WindowName>, hidden);
        QFETCH(bool, chart);
        QFETCH(bool, ip);
        QTemporaryDir folder;
        Study study;
        setUp(study, folder.filePath("sala.assimetria"), hidden, chart, ip, active);
        if (QTest::currentTestFailed()) return;
        const std::vector<Shown> before = shownWindows(study);
        // A QPointer turns null when its widget is deleted, which a plain pointer would not tell.
        // Windows never created start as null and pass the check below without further ado.
        std::vector<QPointer<QWidget>> old;
        for (const WindowName name : kWindows) old.emplace_back(study.isPresent(name) ? study.window(name) : nullptr);

        choose(study, Language::English);
        QCOMPARE(language::chosen(), Language::English);
        for (const QPointer<QWidget>& window : old) QVERIFY(!window);  // built again, none kept
        // The new window is asked for by name; the pointers from before the switch are of no more
        // use.
        QVERIFY(QTest::qWaitForWindowActive(study.window(active)));
        const std::vector<Shown> english = shownWindows(study);
        for (size_t i = 0; i < before.size(); ++i) {
            QCOMPARE(english[i].present, before[i].present);
            QCOMPARE(english[i].visible, before[i].visible);
            QCOMPARE(english[i].active, before[i].active);
            // a window out of sight has no frame to be placed by
            if (before[i].visible) QCOMPARE(english[i].geometry, before[i].geometry);
            if (!comparedOnceShown(kWindows[i], before[i])) QCOMPARE(english[i].state, before[i].state);
        }
        // Filling the new windows sets their boxes again, which must not count as the user's
        // typing.
        QVERIFY(!study.study().model().modified());
        QVERIFY(!study.window(WindowName::Main)->isWindowModified());
        QCOMPARE(study.dialogs().take().size(), 0u);
        // what the translation has reached
        for (const WindowName name : {WindowName::Main, WindowName::Report, WindowName::Comfort}) {
            const auto i = static_cast<size_t>(name);
            // One differing text is enough here. It guards against a switch that rebuilds the
            // windows but leaves them in Portuguese; the full check comes with the second program
            // below.
            if (before[i].present) QVERIFY(english[i].texts != before[i].texts);
        }
        const ui::MenuActions& menu = menuOf(study);
        // The two units exclude each other: with `ip` true IP is checked and SI is not, with `ip`
        // false the reverse.
        QVERIFY(menu.ip->isChecked() == ip && menu.si->isChecked() != ip);
        QCOMPARE(menu.bar->actions().at(0)->text(), QString("&File"));
        QVERIFY(menu.english->isChecked());
        QCOMPARE(study.control<QListWidget>(WindowName::Report, report_window::kList)->item(0)->text(),
                 QString("View Factor - Front Wall"));

        // every text as a program started in English shows it
        {
            // A folder of its own keeps the first study's file untouched, while the same file name
            // lets texts that carry the name agree.
            QTemporaryDir otherFolder;
            // Built while English is still in use, so its windows never had another language. The
            // block ends its life before the switch back, leaving one program on the screen.
            Study started;
            setUp(started, otherFolder.filePath("sala.assimetria"), hidden, chart, ip, active);
            if (QTest::currentTestFailed()) return;
            const std::vector<Shown> startedInEnglish = shownWindows(started);
            for (size_t i = 0; i < before.size(); ++i) {
                if (!comparedOnceShown(kWindows[i], before[i])) QCOMPARE(english[i].texts, startedInEnglish[i].texts);
            }
        }

        // and back: the windows as they were
        study.window(active)->activateWindow();
        // The second program had taken the activation, and the switch keeps whichever window is
        // active at that moment, so the first one must have it again before choosing.
        QVERIFY(QTest::qWaitForWindowActive(study.window(active)));
        choose(study, Language::PortugueseBrazil);
        QCOMPARE(language::chosen(), Language::PortugueseBrazil);
        QVERIFY(QTest::qWaitForWindowActive(study.window(active)));
        const std::vector<Shown> after = shownWindows(study);
        for (size_t i = 0; i < before.size(); ++i) {
            if (comparedOnceShown(kWindows[i], before[i])) continue;
            // Exact equality with the first picture: nothing of the English may stay behind.
            QCOMPARE(after[i].texts, before[i].texts);
            QCOMPARE(after[i].state, before[i].state);
            QCOMPARE(after[i].visible, before[i].visible);
            QCOMPARE(after[i].active, before[i].active);
            if (before[i].visible) QCOMPARE(after[i].geometry, before[i].geometry);
        }
        // a window out of sight comes back where it was
        for (const WindowName name : hidden) {
            QWidget* window = study.window(name);
            window->show();
            // Geometry can be compared only now that the window is shown. The comfort window's
            // state is left for the step below, because show() alone does not go through the main
            // window's button.
            QCOMPARE(window->geometry(), before[static_cast<size_t>(name)].geometry);
            if (name != WindowName::Comfort) QCOMPARE(stateOf(window), before[static_cast<size_t>(name)].state);
        }
        const auto comfort = static_cast<size_t>(WindowName::Comfort);
        // True only in the row that closed the comfort window.
        if (comparedOnceShown(WindowName::Comfort, before[comfort])) {
            study.click(WindowName::Main, main_window::kComfort);
            const QStringList state = stateOf(study.window(WindowName::Comfort));
            // The last entry, the focus, is dropped from both sides: the window was closed by its
            // own button before and has just been opened from the main window.
            QCOMPARE(state.mid(0, state.size() - 1), before[comfort].state.mid(0, before[comfort].state.size() - 1));
        }
        // Asked again, as showing and reopening the windows must not mark the study changed
        // either.
        QVERIFY(!study.study().model().modified());
    }

    // The message of a study that opens with a step failing is in the language in use.
    void anOpenedStudysFailureIsToldInTheLanguageInUse_data() {
        // The expected text joins two messages, the step that stopped and the reason with its
        // code, so a translation reaching only one of them fails.
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Português") << Language::PortugueseBrazil
                                   << QString::fromUtf8(
                                          "O estudo parou no “Calcular” da parede frontal: Verifique se "
                                          "os valores digitados são números válidos. Código do Erro: 13");
        QTest::newRow("English") << Language::English
                                 << QString::fromUtf8(
                                        "The study stopped at the front wall's “Calculate”: Check that "
                                        "the values typed are valid numbers. Error code: 13");
    }
    void anOpenedStudysFailureIsToldInTheLanguageInUse() {
        QFETCH(Language, language);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath("sala.assimetria");
        {
            // Typed and saved in Portuguese whatever the row's language. The block destroys this
            // program before the language changes, leaving the file as the only link between the
            // two.
            Study typed;
            typed.click(WindowName::Main, main_window::kViewFactors);
            // No “Calcular” is clicked here: the "x" is only stored, and the failure comes up when
            // the file is opened.
            typed.type(WindowName::FrontFactors, factors_window::kDistances[0], "x");
            typed.dialogs().paths = {path};
            QVERIFY(typed.study().files().saveAs());
            QCOMPARE(typed.dialogs().take().size(), 1u);  // the file dialog
        }
        // Chosen before the second Study exists, so its windows are built in this language from
        // the start.
        QVERIFY(language::choose(language));
        language::installTranslators(*qApp);
        Study opened;
        // The opening itself succeeds although a step fails; the failure is told by the box and
        // not by the return value.
        QVERIFY(opened.study().files().openPath(path));
        const std::vector<ShownBox> boxes = opened.dialogs().take();
        // Exactly one: the study stops at the first failing step, without a box for each step
        // after it.
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes.front().kind, QString("critical"));
        QCOMPARE(boxes.front().text, message);
    }

    // The question before the program closes, asked after a switch, is in the language chosen.
    void theClosingQuestionIsInTheLanguageChosen_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::newRow("English") << Language::English << "Closing the program..."
                                 << "Are you sure you want to close the program?";
        // Two switches in a row, to show that the question follows the latest and not the first.
        QTest::newRow("English and back") << Language::PortugueseBrazil << "Encerrando o aplicativo..."
                                          << "Tem certeza que deseja fechar o aplicativo?";
    }
    void theClosingQuestionIsInTheLanguageChosen() {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, question);
        Study study;
        choose(study, Language::English);
        if (language != Language::English) choose(study, language);
        // Answered no, so the program stays open and its main window can be looked at afterwards.
        study.dialogs().answers = {false};
        study.click(WindowName::Main, main_window::kQuit);
        // The whole record since the study was created, so it also proves that the switches
        // themselves put up no box.
        QCOMPARE(study.dialogs().take(), (std::vector<ShownBox>{{"question", title, question}}));
        QVERIFY(study.window(WindowName::Main)->isVisible());
    }

    // Behind an open box the choice is refused, the windows kept as they are.
    void behindAnOpenBoxNothingChanges() {
        Study study;
        // A QPointer, because choose() delivers pending deletions: had the window been replaced,
        // this would be null by the check below.
        const QPointer<QWidget> main = study.window(WindowName::Main);
        // Read before the attempt and compared with itself after, so the test does not depend on
        // what earlier tests left in the settings.
        const Language saved = language::savedLanguage();
        // Makes the fixture report a box as open without showing one, which would block the test.
        study.dialogs().open = true;
        choose(study, Language::English);
        study.dialogs().open = false;
        QCOMPARE(language::chosen(), Language::PortugueseBrazil);
        QVERIFY(main);
        // Triggering a checkable item moves the mark by itself, so a refusal has to put it back on
        // the language in use.
        QVERIFY(static_cast<ui::MainWindow*>(main.data())->menu().portugues->isChecked());
        QCOMPARE(language::savedLanguage(), saved);
    }
};

UI_TEST_MAIN(LiveLanguageTest)
#include "live_language_test.moc"
