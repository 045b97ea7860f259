// SPDX-License-Identifier: GPL-3.0-or-later
// A study that leaves the program and comes back: the menu bar, saving and opening under any
// notation, the refusals, the title, the question before changes go, "Novo", the recent list, a
// dropped file, the exports.

#include <cerrno>
#include <optional>

#include <sys/time.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "../studyfile/write_faults.h"
#include "study_fixture.h"
#include "studyfile/recovery.h"
#include "studyfile/study_file.h"
#include "ui/files/study_files.h"
#include "ui/widgets/twips.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::SaveChangesAnswer;
using ui::WindowName;

namespace {

// Checks how a study travels between the windows and its files: saving, opening, exporting,
// recovery after a sudden end, the recent list and the question asked before changes are lost.
// Each test fills the boxes of a Study, acts through the menu, the keyboard or ui::StudyFiles,
// then compares the windows, the recorded boxes and the file as studyfile::readStudy reads it.
// Scripted paths and answers are used up in order and must be queued before the step that needs
// them; take() empties the record, so the next count covers later steps alone. Recovery files, the
// recent list and the last folder outlive a Study.
const core::NumberLocale kDeCh{".", "\u2019"};
const core::NumberLocale kFrFr{",", "\u202F"};
// The main window's title while the study has no file, and the title of the message boxes compared
// below. With a file, the file's name goes in front of it.
const QString kTitle = QString::fromUtf8("Assimetria da Temperatura Radiante");

// These label names exist in both view factor windows, so shownNumbers reads each of them twice,
// once for each face.
const char* const kPartials[] = {"lb_frontal_I", "lb_frontal_II", "lb_frontal_III", "lb_frontal_IV",
                                 "lb_teto_I",    "lb_teto_II",    "lb_piso_I",      "lb_piso_II",
                                 "lb_esq_I",     "lb_esq_II",     "lb_dir_I",       "lb_dir_II"};
const char* const kSums[] = {"lb_total", "lb_teto", "lb_piso", "lb_esq", "lb_dir"};
const char* const kResults[] = {"lb_Trp_frontal", "lb_Trp_posterior", "lb_Trp_diferenca"};

// Takes the number written with a point and swaps in the notation's decimal separator: "1.6"
// becomes "1,6" when that separator is a comma. No group separators are added.
QString spelt(const char* pointText, const core::NumberLocale& locale) {
    return QString::fromUtf8(pointText).replace('.', QString::fromStdString(locale.decimalSeparator));
}

// The worked room typed into the windows in the study's notation, each "Calcular" pressed.
void typeWorkedStudy(Study& study, const core::NumberLocale& locale) {
    // The order follows the way the windows lead to each other: the main window opens the front
    // one, whose Command2 goes on to the back one. The main window's Command3 comes last because
    // it needs the factors of both faces.
    study.click(WindowName::Main, "Command1");
    study.computeFactors(WindowName::FrontFactors,
                         {spelt("1.6", locale), "1", "3", spelt("1.1", locale), spelt("2.0", locale)});
    study.click(WindowName::FrontFactors, "Command2");
    // Only d5 is the back's own distance, and a study file likewise keeps nothing else under
    // "back". The other four are passed as null strings.
    study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), spelt("2.5", locale)});
    // The last temperature keeps its comma in every notation on purpose. It shows that a lenient
    // box's text travels as typed, while the others are respelt for the notation in use.
    study.typeTemperatures(spelt("20.5", locale), "24", "21", "19", "30", "18,5");
    study.click(WindowName::Main, "Command3");
}

// Every number the windows show, read back as a number, and the texts the lenient boxes hold.
QStringList shownNumbers(Study& study, const core::NumberLocale& locale) {
    const QString point = QString::fromStdString(locale.decimalSeparator);
    // Reduces a caption to a number that can be compared between notations. What follows the last
    // space is kept, so "Total = 1" gives "1"; a caption without a space is taken whole, since
    // lastIndexOf then returns -1 and mid starts at 0. Text that is no number counts as 0.
    const auto number = [&point](QString text) {
        text = text.mid(text.lastIndexOf(' ') + 1).replace(point, ".");
        return QString::number(text.toDouble(), 'g', 9);
    };
    QStringList numbers;
    for (WindowName face : {WindowName::FrontFactors, WindowName::BackFactors}) {
        for (const char* label : kPartials) numbers << number(study.caption(face, label));
        for (const char* label : kSums) numbers << number(study.caption(face, label));
    }
    for (const char* label : kResults) numbers << number(study.caption(WindowName::Main, label));
    // Added as raw text, not as a number, so the comparison also fails if opening under another
    // notation rewrites "18,5" as "18.5".
    numbers << study.control<QLineEdit>(WindowName::Main, "t_piso")->text();
    return numbers;
}

// Looks through the bar and its menus for an exact text, so callers must give the "&" of the
// mnemonic and the "…" character. A wrong text aborts the whole run instead of returning null.
QAction* menuItem(QWidget* window, const QString& text) {
    for (QAction* action : window->findChild<QMenuBar*>()->findChildren<QAction*>()) {
        if (action->text() == text) return action;
    }
    qFatal("no menu item %s", qPrintable(text));
}

// Replaces whatever the path held. The QFile is destroyed on return, which closes it, so the bytes
// are on file before a caller opens the path; returning the path lets a test create the file and
// name it in one step.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A complete study in comma notation, without an occupant. Other tests rely on its exact spelling
// and layout: the replaced fragments must occur in it as written, and the ceiling's "24" must stay
// on the fifth line, which one refusal message names.
const char* kValid = R"({"format": "assimetria-radiante-study", "version": 1,
 "notation": {"decimal": ",", "group": "."},
 "front": {"d1": "1,6", "d2": "1", "d3": "3", "d4": "1,1", "d5": "2"},
 "back": {"d5": "2,5"},
 "temperatures": {"t_pos": "20", "t_front": "30", "t_dir": "21", "t_esq": "19", "t_piso": "18", "t_teto": "24"}})";

// Replaces every occurrence of the fragment, and returns the valid study unchanged if there is
// none. A fragment must therefore be specific: "\"d5\": \"2,5\"" touches the back alone, because
// the front's d5 is "2".
QByteArray validWith(const char* from, const char* to) { return QByteArray(kValid).replace(from, to); }

// Lists the whole menu as shown, so the separator appears as an empty text and the clearing entry
// is included.
QStringList recentItems(QWidget* main) {
    QStringList items;
    for (QAction* action : main->findChild<QMenu*>("menuRecentes")->actions()) items << action->text();
    return items;
}

// The recovery file in a folder of the test's own while it lives.
class StateFolder {
public:
    // Declare it before the Study that is to use the folder, and after the QTemporaryDir that owns
    // it. Locals are destroyed in reverse order, so the Study goes while the variable still points
    // to the folder, and the folder is removed last.
    explicit StateFolder(const QString& folder) : before_(qgetenv("XDG_STATE_HOME")) {
        qputenv("XDG_STATE_HOME", folder.toUtf8());
    }
    ~StateFolder() { qputenv("XDG_STATE_HOME", before_); }
    // Not copyable, because the destructor of each copy would write the environment variable
    // again.
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;

private:
    QByteArray before_;
};

// Sends the two events a real drag delivers, the enter first and then the drop. sendEvent returns
// after the window has handled the event, so the mime data may live on this stack frame.
void dropOn(QWidget* window, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

// Every way a study file is opened, as the user reaches it.
enum class OpenWay { Menu, Recent, Drop, CommandLine };

// The ways differ in what they need beforehand. The menu takes its path from the scripted file
// dialog, queued here. The recent list ignores the path and triggers its first entry, so the
// caller must have saved or opened that file last. The command line is represented by a direct
// openPath call.
void openBy(Study& study, OpenWay way, const QString& path) {
    QWidget* main = study.window(WindowName::Main);
    switch (way) {
        case OpenWay::Menu:
            study.dialogs().paths = {path};
            menuItem(main, QString::fromUtf8("&Abrir…"))->trigger();
            break;
        case OpenWay::Recent: main->findChild<QMenu*>("menuRecentes")->actions().front()->trigger(); break;
        case OpenWay::Drop: dropOn(main, path); break;
        case OpenWay::CommandLine: study.study().files().openPath(path); break;
    }
}

// The comfort window goes in each way a user or another client can make it go.
enum class CloseWay { Button, Frame, Escape, Destroyed };

}  // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data, with a
// fresh Study in each run; QFETCH reads the row's values by column name.
class StudyFilesTest : public QObject {
    Q_OBJECT

private slots:
    // An empty QKeySequence is an expectation too: the entry must have no shortcut.
    void menuBarAboveTheFormAtItsPlaces_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("novo") << "&Novo" << QKeySequence("Ctrl+N");
        QTest::newRow("abrir") << QString::fromUtf8("&Abrir…") << QKeySequence("Ctrl+O");
        QTest::newRow("salvar") << "&Salvar" << QKeySequence("Ctrl+S");
        QTest::newRow("salvar como") << QString::fromUtf8("Salvar &como…") << QKeySequence("Ctrl+Shift+S");
        QTest::newRow("csv") << QString::fromUtf8("&Exportar resultados em CSV…") << QKeySequence();
        QTest::newRow("pdf") << QString::fromUtf8("Exportar relatório em &PDF…") << QKeySequence();
        QTest::newRow("visualizar") << QString::fromUtf8("&Visualizar impressão…") << QKeySequence();
        QTest::newRow("imprimir") << QString::fromUtf8("&Imprimir…") << QKeySequence("Ctrl+P");
        QTest::newRow("sair") << "Sai&r" << QKeySequence("Ctrl+Q");
        QTest::newRow("sobre") << "&Sobre" << QKeySequence();
    }
    void menuBarAboveTheFormAtItsPlaces() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, shortcut);
        Study study;
        QWidget* main = study.window(WindowName::Main);
        QCOMPARE(main->windowTitle(), kTitle);
        QCOMPARE(menuItem(main, item)->shortcut(), shortcut);
        auto* bar = main->findChild<QMenuBar*>();
        QStringList menus;
        for (QAction* action : bar->actions()) menus << action->text();
        QCOMPARE(menus, QStringList({"&Arquivo", "&Exibir", "Aj&uda"}));
        // every control where it was, in a form below the bar; the window taller by the bar
        QWidget* form = main->findChild<QWidget*>("form");
        // The form starts exactly where the bar ends, so controls placed relative to the form keep
        // their coordinates whatever the bar's height.
        QCOMPARE(form->pos(), QPoint(0, bar->height()));
        // Sizes are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so 7650 by 7155 is
        // 510 by 477 pixels.
        QCOMPARE(form->size(), ui::twipsRect(0, 0, 7650, 7155).size());
        QCOMPARE(main->height(), form->height() + bar->height());
        // The expected place has no allowance for the menu bar, since a widget's geometry is
        // relative to its parent.
        QCOMPARE(study.control<QWidget>(WindowName::Main, "Command1")->geometry(), ui::twipsRect(210, 4515, 2640, 540));
    }

    void savedUnderOneNotationOpensUnderAnotherWithTheSameNumbers_data() {
        QTest::addColumn<core::NumberLocale>("saved");
        QTest::addColumn<core::NumberLocale>("opened");
        const std::pair<const char*, core::NumberLocale> locales[] = {
            {"pt_BR", kCommaLocale}, {"en_US", kPointLocale}, {"de_CH", kDeCh}, {"fr_FR", kFrFr}};
        // Every notation is paired with every other and with itself, 4 × 4 = 16 rows, so both the
        // respelling and the plain round trip are covered.
        for (const auto& [savedName, saved] : locales) {
            for (const auto& [openedName, opened] : locales) {
                QTest::addRow("%s to %s", savedName, openedName) << saved << opened;
            }
        }
    }
    void savedUnderOneNotationOpensUnderAnotherWithTheSameNumbers() {
        QFETCH(core::NumberLocale, saved);
        QFETCH(core::NumberLocale, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath("sala.assimetria");
        Study original(saved);
        typeWorkedStudy(original, saved);
        original.dialogs().paths = {path};
        QVERIFY(original.study().files().saveAs());
        QCOMPARE(original.dialogs().take().size(), 1u);  // the file dialog

        Study reopened(opened);
        QVERIFY(reopened.study().files().openPath(path));
        QCOMPARE(reopened.dialogs().take().size(), 0u);
        // Each side is read with its own notation, so the captions may differ in spelling but must
        // agree as numbers. The reopened study was never told to calculate: opening has to do that
        // itself for the result labels to match.
        QCOMPARE(shownNumbers(reopened, opened), shownNumbers(original, saved));
        QCOMPARE(reopened.store().factorsBack.left, original.store().factorsBack.left);
        QCOMPARE(reopened.store().temperatures, original.store().temperatures);
        QCOMPARE(reopened.control<QLineEdit>(WindowName::FrontFactors, "d1")->text(), spelt("1.6", opened));
        QCOMPARE(reopened.control<QLineEdit>(WindowName::Main, "t_pos")->text(), spelt("20.5", opened));
        // opened, the study has its file and no changes
        QWidget* main = reopened.window(WindowName::Main);
        // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as set,
        // whether or not the mark is showing.
        QCOMPARE(main->windowTitle(), QString::fromUtf8("sala.assimetria[*] – ") + kTitle);
        QVERIFY(!main->isWindowModified());
        QVERIFY(!reopened.isPresent(WindowName::Comfort));
    }

    // Follows the occupant from absent to saved to reopened. Showing the comfort window must not
    // create one, whereas the first text typed there must, and must mark the study as changed.
    void theOccupantGoesWithTheStudy() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sala.assimetria");
        Study original(kCommaLocale);
        typeWorkedStudy(original, kCommaLocale);
        // a study that never had an occupant has none, though the comfort window shows its defaults
        original.click(WindowName::Main, "Command6");
        QVERIFY(!original.window(WindowName::Main)->isWindowModified());
        original.dialogs().paths = {path};
        QVERIFY(original.study().files().saveAs());
        original.dialogs().take();
        QVERIFY(!studyfile::readStudy(path).document->occupant);
        original.type(WindowName::Comfort, "tx_velocidade_ar", "0,25");
        QVERIFY(original.window(WindowName::Main)->isWindowModified());
        QVERIFY(original.study().files().save());
        // auto copies the occupant out of the temporary that readStudy returns, so it can still be
        // examined after this statement.
        const auto saved = studyfile::readStudy(path).document->occupant;
        QVERIFY(saved);
        // The file keeps the text in the notation it was typed in, "0,25". The study reopened
        // below, under the point notation, must show it as "0.25".
        QCOMPARE(saved->text(study::OccupantBox::AirSpeed), "0,25");
        QCOMPARE(studyfile::methodKey({saved->method, saved->adaptive}), "ISO 7730");

        Study reopened(kPointLocale);
        QVERIFY(reopened.study().files().openPath(path));
        reopened.click(WindowName::Main, "Command6");
        QCOMPARE(reopened.control<QLineEdit>(WindowName::Comfort, "tx_velocidade_ar")->text(), "0.25");
        // The box that was not touched has to come back with its default, 50.
        QCOMPARE(reopened.control<QLineEdit>(WindowName::Comfort, "tx_umidade")->text(), "50");
        // Respelling the texts for another notation must not count as a change by the user.
        QVERIFY(!reopened.window(WindowName::Main)->isWindowModified());
    }

    // A box shows what its study saves: a lone surrogate, which no study file can hold, is U+FFFD
    // in the box as in the file, so the study opens again as the window showed it.
    void aTextWithALoneSurrogateOpensAgainAsItWasShown_data() {
        QTest::addColumn<ui::WindowName>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("main window") << WindowName::Main << "t_pos";
        QTest::newRow("front window") << WindowName::FrontFactors << "d3";
        QTest::newRow("comfort window") << WindowName::Comfort << "tx_umidade";
    }
    // Saves and reopens a text that has no valid UTF-8 form. The replacement must happen when the
    // box takes the text: if the file alone replaced it, the window and the saved study would
    // differ.
    void aTextWithALoneSurrogateOpensAgainAsItWasShown() {
        QFETCH(ui::WindowName, window);
        QFETCH(QString, box);
        QTemporaryDir dir;
        const QString path = dir.filePath("sala.assimetria");
        Study original(kCommaLocale);
        typeWorkedStudy(original, kCommaLocale);
        original.click(WindowName::Main, "Command6");
        auto* edit = original.control<QLineEdit>(window, qPrintable(box));
        // A high surrogate not followed by a low one, and a low one not preceded by a high one.
        // The "0" keeps them apart; side by side they would form one valid character. Four
        // characters go in and four come out, each lone half replaced by U+FFFD.
        edit->setText(QString("5") + QChar(0xD800) + QString("0") + QChar(0xDC00));
        const QString shown = edit->text();
        QCOMPARE(shown, QString("5") + QChar::ReplacementCharacter + QString("0") + QChar::ReplacementCharacter);
        original.dialogs().paths = {path};
        QVERIFY(original.study().files().saveAs());
        original.dialogs().take();

        Study reopened(kCommaLocale);
        QVERIFY(reopened.study().files().openPath(path));
        reopened.dialogs().take();
        // The comfort window has to be opened again for the row that reads its box; the other rows
        // are not affected by it.
        reopened.click(WindowName::Main, "Command6");
        QCOMPARE(reopened.control<QLineEdit>(window, qPrintable(box))->text(), shown);
        QVERIFY(!reopened.window(WindowName::Main)->isWindowModified());
    }

    void openingItsOwnFileAsksFirstThenReadsWhatWasSaved_data() {
        QTest::addColumn<OpenWay>("way");
        QTest::newRow("Abrir") << OpenWay::Menu;
        QTest::newRow("recent") << OpenWay::Recent;
        QTest::newRow("dropped") << OpenWay::Drop;
        QTest::newRow("command line") << OpenWay::CommandLine;
    }
    // The order of steps decides the result. The file holds "24" and the window "99" when the open
    // begins. The answer Save writes "99", and only then may the file be read; if it were read
    // before the question, the window would fall back to "24" while the file held "99".
    void openingItsOwnFileAsksFirstThenReadsWhatWasSaved() {
        QFETCH(OpenWay, way);
        QTemporaryDir dir;
        const QString path = dir.filePath("sala.assimetria");
        Study study;
        study.type(WindowName::Main, "t_teto", "24");
        study.dialogs().paths = {path};
        QVERIFY(study.study().files().saveAs());
        study.dialogs().take();
        study.type(WindowName::Main, "t_teto", "99");
        study.dialogs().saveChangesAnswers = {SaveChangesAnswer::Save};
        openBy(study, way, path);
        const auto boxes = study.dialogs().take();
        QVERIFY(!boxes.empty());
        // Only the first box is compared, because the later ones depend on the way: the menu also
        // shows its file dialog, and a study without distances brings a message from the front
        // "Calcular". Being first also means that the question comes before the menu's file
        // dialog.
        QCOMPARE(boxes[0].kind, "save changes");
        QCOMPARE(studyfile::readStudy(path).document->texts.temperatures.ceiling, "99");
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), "99");
        QVERIFY(!study.window(WindowName::Main)->isWindowModified());
        // what the next save writes is what the window shows
        QVERIFY(study.study().files().save());
        QCOMPARE(studyfile::readStudy(path).document->texts.temperatures.ceiling, "99");
    }

    void theOccupantStaysWithTheStudyHoweverTheComfortWindowGoes_data() {
        QTest::addColumn<CloseWay>("way");
        QTest::newRow("Fechar") << CloseWay::Button;
        QTest::newRow("frame") << CloseWay::Frame;
        QTest::newRow("Escape") << CloseWay::Escape;
        QTest::newRow("X window destroyed") << CloseWay::Destroyed;
    }
    // The occupant must be kept by the study and not just by the comfort window, which may be gone
    // by the time of the save. Every way of losing the window has to leave the same texts and
    // choices behind.
    void theOccupantStaysWithTheStudyHoweverTheComfortWindowGoes() {
        QFETCH(CloseWay, way);
        QTemporaryDir dir;
        const QString path = dir.filePath("sala.assimetria");
        Study study;
        typeWorkedStudy(study, kCommaLocale);
        study.dialogs().paths = {path};
        QVERIFY(study.study().files().saveAs());
        study.dialogs().take();
        study.click(WindowName::Main, "Command6");
        study.type(WindowName::Comfort, "tx_velocidade_ar", "0,25");
        // Choices are made by index: 1 is standing for the posture and ASHRAE 55 for the method,
        // as the saved file confirms below.
        study.control<QComboBox>(WindowName::Comfort, "cb_postura")->setCurrentIndex(1);
        study.control<QComboBox>(WindowName::Comfort, "cb_metodo")->setCurrentIndex(1);
        study.control<QComboBox>(WindowName::Comfort, "cb_mapa")->setCurrentIndex(2);
        QWidget* comfort = study.window(WindowName::Comfort);
        switch (way) {
            case CloseWay::Button: study.click(WindowName::Comfort, "bt_fechar"); break;
            case CloseWay::Frame: comfort->close(); break;
            case CloseWay::Escape: QTest::keyClick(comfort, Qt::Key_Escape); break;
            // Reports the loss to the application directly, in place of another client destroying
            // the X window.
            case CloseWay::Destroyed: study.study().windowLost(comfort); break;
        }
        // Deferred deletions normally wait for the event loop, which does not run here. They are
        // carried out now so that the checks below meet the state after the window is really gone;
        // the comfort pointer must not be used from here on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* main = study.window(WindowName::Main);
        QVERIFY(main->isWindowModified());
        // the closing question agrees with the mark
        study.dialogs().saveChangesAnswers = {SaveChangesAnswer::Cancel};
        // With Cancel the call must return false, and it must ask once: a study marked as modified
        // may not be dropped silently just because the edited window is closed.
        QVERIFY(!study.study().files().mayDiscardChanges());
        QCOMPARE(study.dialogs().take().size(), 1u);
        QVERIFY(study.study().files().save());
        const auto saved = studyfile::readStudy(path).document->occupant;
        QVERIFY(saved);
        QCOMPARE(saved->text(study::OccupantBox::AirSpeed), "0,25");
        QCOMPARE(saved->posture, core::Posture::Standing);
        QCOMPARE(studyfile::methodKey({saved->method, saved->adaptive}), "ASHRAE 55");
        QVERIFY(!main->isWindowModified());
        // No answer is queued at this point, so a question would fail the test. Once saved, the
        // study may go without one.
        QVERIFY(study.study().files().mayDiscardChanges());
        // the window comes back with them, the map's quantity too
        study.click(WindowName::Main, "Command6");
        QCOMPARE(study.control<QLineEdit>(WindowName::Comfort, "tx_velocidade_ar")->text(), "0,25");
        QCOMPARE(study.control<QComboBox>(WindowName::Comfort, "cb_postura")->currentIndex(), 1);
        QCOMPARE(study.control<QComboBox>(WindowName::Comfort, "cb_metodo")->currentIndex(), 1);
        QCOMPARE(study.control<QComboBox>(WindowName::Comfort, "cb_mapa")->currentIndex(), 2);
        QVERIFY(!main->isWindowModified());
    }

    void aFilesMissingOccupantKeysReadAsTheirDefaultsOnce_data() {
        QTest::addColumn<QByteArray>("occupant");
        QTest::newRow("one box") << QByteArray(R"({"air_temperature": "23"})");
        QTest::newRow("method only") << QByteArray(R"({"method": "ASHRAE 55"})");
        QTest::newRow("empty") << QByteArray("{}");
        QTest::newRow("no occupant") << QByteArray();
    }
    // Defaults filled in for missing keys must become part of the study at opening time. If they
    // came in when the comfort window was shown or closed, looking at it would mark the study as
    // changed.
    void aFilesMissingOccupantKeysReadAsTheirDefaultsOnce() {
        QFETCH(QByteArray, occupant);
        QTemporaryDir dir;
        QByteArray bytes(kValid);
        // The last brace closes the whole document, so the new member lands just before it: the
        // text ends with the temperatures' brace, the comma, the occupant object and the outer
        // brace. The row without an occupant leaves the file as it is.
        if (!occupant.isEmpty()) bytes.insert(bytes.lastIndexOf('}'), ",\n \"occupant\": " + occupant);
        const QString path = writeFile(dir.filePath("sala.assimetria"), bytes);
        Study study;
        QVERIFY(study.study().files().openPath(path));
        QWidget* main = study.window(WindowName::Main);
        QVERIFY(!main->isWindowModified());
        study.click(WindowName::Main, "Command6");
        QVERIFY(!main->isWindowModified());
        QVERIFY(study.study().files().mayDiscardChanges());  // no question
        study.click(WindowName::Comfort, "bt_fechar");
        QVERIFY(study.study().files().mayDiscardChanges());
        QCOMPARE(study.dialogs().take().size(), 0u);
    }

    // Each row spoils one thing in an otherwise valid study, apart from the first, which is a JSON
    // object cut short. The expected reason is a fragment of the message, not all of it.
    void aRefusedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << QString::fromUtf8("não é JSON válido");
        QTest::newRow("another format") << validWith("assimetria-radiante-study", "x")
                                        << QString::fromUtf8("não é um estudo deste programa");
        QTest::newRow("newer") << validWith("\"version\": 1", "\"version\": 3") << QString::fromUtf8("versão 3");
        QTest::newRow("missing box") << validWith("\"d3\": \"3\", ", "") << QString::fromUtf8("falta o campo front.d3");
        QTest::newRow("not UTF-8") << validWith("\"24\"", "\"2\xff\"") << QString::fromUtf8("UTF-8 (linha 5");
        // Spaces after the document are allowed in JSON, so the size is the one thing wrong with
        // this file. kMaxBytes of them on top of the study put it over the limit for certain.
        QTest::newRow("too large") << QByteArray(kValid) + QByteArray(studyfile::kMaxBytes, ' ')
                                   << QString::fromUtf8("mais que o limite de 1 MiB");
    }
    // The study is given texts and computed factors first, so that a refusal that came after part
    // of the file had been applied would be noticed in the boxes, in the store or in the title.
    void aRefusedFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath("ruim.assimetria"), bytes);
        Study study;
        study.click(WindowName::Main, "Command1");
        study.computeFactors(WindowName::FrontFactors, {"1", "1", "1", "1", "1"});
        study.type(WindowName::Main, "t_teto", "22");
        const core::FactorSet front = study.store().factorsFront;
        QVERIFY(!study.study().files().openPath(path));
        const auto boxes = study.dialogs().take();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].kind, "critical");
        // The actual message is printed on failure, since a failed contains() alone would not show
        // what was said.
        QVERIFY2(boxes[0].text.contains(path) && boxes[0].text.contains(reason), qPrintable(boxes[0].text));
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), "22");
        QCOMPARE(study.control<QLineEdit>(WindowName::FrontFactors, "d1")->text(), "1");
        QCOMPARE(study.store().factorsFront.wall, front.wall);
        QCOMPARE(study.window(WindowName::Main)->windowTitle(), kTitle);
    }

    void openingStopsAtTheFirstStepThatFailsWithOneMessage() {
        QTemporaryDir dir;
        // The back's d5 becomes 0, which makes the back face's calculation divide by zero; the
        // front is left able to compute.
        const QString path = writeFile(dir.filePath("sala.assimetria"), validWith("\"d5\": \"2,5\"", "\"d5\": \"0\""));
        Study study;
        study.typeTemperatures("1", "2", "3", "4", "5", "6");
        // A failed calculation is not a refused file: openPath still returns true and the file's
        // texts are in the boxes.
        QVERIFY(study.study().files().openPath(path));
        const auto boxes = study.dialogs().take();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text,
                 QString::fromUtf8("O estudo parou no “Calcular” da parede posterior: Ocorreu divisão por "
                                   "zero. Verifique os dados inseridos e tente novamente. Erro n°: 11"));
        // the front computed, the back left as its "Calcular" leaves it, the main window not reached
        QCOMPARE(study.caption(WindowName::FrontFactors, "lb_total"), "Total = 1");
        // "I" is the label's text before any calculation. The later steps must not run either, so
        // the main window's result stays N/D.
        QCOMPARE(study.caption(WindowName::BackFactors, "lb_frontal_I"), "I");
        QCOMPARE(study.caption(WindowName::Main, "lb_Trp_frontal"), "N/D");
        // The temperatures typed before, such as the "1" in this box, have been replaced even
        // though the main window's calculation was not reached.
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_pos")->text(), "20");
    }

    void theQuestionBeforeChangesGo() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sala.assimetria");
        Study study;
        ui::StudyFiles& files = study.study().files();
        QWidget* main = study.window(WindowName::Main);
        // a study never saved goes without a question
        study.type(WindowName::Main, "t_teto", "22");
        // No answer is queued for this call, so being asked anything would fail the test.
        files.newStudy();
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), QString());

        study.type(WindowName::Main, "t_teto", "22");
        study.dialogs().paths = {dir.filePath("sala")};  // the extension is added
        QVERIFY(files.saveAs());
        study.dialogs().take();
        QCOMPARE(files.fileName(), path);
        QVERIFY(!main->isWindowModified());
        // From here the file holds "22" and the window "23"; the two answers below are told apart
        // by which of the values survives.
        study.type(WindowName::Main, "t_teto", "23");
        QVERIFY(main->isWindowModified());

        // Cancel must stop the new study before anything is cleared, so the box still reads "23".
        study.dialogs().saveChangesAnswers = {SaveChangesAnswer::Cancel};
        files.newStudy();
        QCOMPARE(study.dialogs().take().at(0).kind, "save changes");
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), "23");

        // With Save the order matters: the file must receive "23" before the boxes are emptied, or
        // the emptied study would be written.
        study.dialogs().saveChangesAnswers = {SaveChangesAnswer::Save};
        files.newStudy();
        study.dialogs().take();
        QCOMPARE(studyfile::readStudy(path).document->texts.temperatures.ceiling, "23");
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), QString());
        QCOMPARE(main->windowTitle(), kTitle);

        // after "Sim" to the closing question: "Cancelar" keeps the program, "Descartar" lets it end
        QVERIFY(files.openPath(path));
        QCOMPARE(study.dialogs().take().size(), 1u);  // it has no distances: its front "Calcular" failed
        study.type(WindowName::Main, "t_teto", "25");
        // Quitting a changed study asks twice, first whether to close and then what to do with the
        // changes. The two answers come from separate queues, and both must be filled before the
        // press.
        study.dialogs().answers = {true};
        study.dialogs().saveChangesAnswers = {SaveChangesAnswer::Cancel};
        study.click(WindowName::Main, "Command4");
        QCOMPARE(study.dialogs().take().size(), 2u);
        QVERIFY(main->isVisible());
        // The Yes to the first question must not leave the program in its closing state once the
        // second has been cancelled.
        QVERIFY(!study.study().closingApp());
        study.dialogs().answers = {true};
        study.dialogs().saveChangesAnswers = {SaveChangesAnswer::Discard};
        study.click(WindowName::Main, "Command4");
        QCOMPARE(study.dialogs().take().size(), 2u);
        QVERIFY(!study.isPresent(WindowName::Main));
        // Discarding leaves the last saved text, "23", in the file; the "25" is lost with the
        // program.
        QCOMPARE(studyfile::readStudy(path).document->texts.temperatures.ceiling, "23");
    }

    // A new study must equal a fresh start everywhere: texts and tooltips, results, stored factors
    // and geometry, and the other windows, which must be removed and not merely hidden. The room
    // is computed and the comfort window opened first so that there is something to clear.
    void novoGivesTheStudyOfTheStart() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20,5");
        study.click(WindowName::Main, "Command3");
        study.click(WindowName::Main, "Command6");
        menuItem(study.window(WindowName::Main), "&Novo")->trigger();
        for (const char* box : {"t_pos", "t_teto", "t_dir", "t_esq", "t_front", "t_piso"}) {
            QCOMPARE(study.control<QLineEdit>(WindowName::Main, box)->text(), QString());
            QCOMPARE(study.control<QLineEdit>(WindowName::Main, box)->toolTip(), QString());
        }
        for (const char* label : kResults) QCOMPARE(study.caption(WindowName::Main, label), "N/D");
        QCOMPARE(study.control<QLabel>(WindowName::Main, "lb_Trp_diferenca")->toolTip(), QString());
        for (WindowName other :
             {WindowName::FrontFactors, WindowName::BackFactors, WindowName::Report, WindowName::Comfort}) {
            QVERIFY(!study.isPresent(other));
        }
        QCOMPARE(study.store().factorsFront.wall, 0.0f);
        QVERIFY(!study.store().geometryBack);
        // Ctrl+N from a box of the window does the same
        study.type(WindowName::Main, "t_teto", "22");
        QWidget* main = study.window(WindowName::Main);
        main->activateWindow();
        // Qt matches a shortcut against the active window, so the key may be sent only after the
        // window manager has made this window active.
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(study.control<QLineEdit>(WindowName::Main, "t_teto"), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), QString());
        // the front window comes back new
        QCOMPARE(study.control<QLineEdit>(WindowName::FrontFactors, "d1")->text(), QString());
        QCOMPARE(study.caption(WindowName::FrontFactors, "lb_frontal_I"), "I");
    }

    void theFileShortcutsWorkInEveryWindow_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("front") << WindowName::FrontFactors << "d1";
        QTest::newRow("back") << WindowName::BackFactors << "d5";
        QTest::newRow("comfort") << WindowName::Comfort << "tx_velocidade_ar";
    }
    // The shortcuts must reach the study's files from windows other than the main one, where the
    // menu bar is. The first Ctrl+S asks for a path because the study has none; the second must
    // save without asking.
    void theFileShortcutsWorkInEveryWindow() {
        QFETCH(WindowName, window);
        QFETCH(QString, box);
        QTemporaryDir dir;
        const QString path = dir.filePath("sala.assimetria");
        Study study;
        // All three windows are opened for every row, the back one by way of the front, before the
        // row's window is brought to the front.
        study.click(WindowName::Main, "Command1");
        study.click(WindowName::FrontFactors, "Command2");
        study.click(WindowName::Main, "Command6");
        QWidget* shown = study.window(window);
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        auto* edit = shown->findChild<QLineEdit*>(box);
        edit->setText("3");
        study.dialogs().paths = {path};
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(study.dialogs().take().size(), 1u);  // the file dialog of a study never saved
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!study.window(WindowName::Main)->isWindowModified());
        edit->setText("4");
        QVERIFY(study.window(WindowName::Main)->isWindowModified());
        // The path queue is empty now, so a file dialog would fail the test: the save has to go to
        // the file chosen before.
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!study.window(WindowName::Main)->isWindowModified());
        // Ctrl+O asks for a file there too
        study.dialogs().paths = {QString()};
        QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
        const auto boxes = study.dialogs().take();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, "Abrir estudo");
    }

    // A study left by a program that is gone comes back with its file's name, but replaces that
    // file only through the save dialog, which asks before it replaces anything.
    void aRecoveredStudyReplacesItsFileOnlyThroughTheSaveDialog() {
        QTemporaryDir dir;
        const StateFolder state(dir.filePath("estado"));
        const QString path = dir.filePath("sala.assimetria");
        QString left;
        {
            // This Study plays the program that is gone. Its file holds "24" while its window
            // holds "99", so the text tells later which of the two was recovered.
            Study gone;
            gone.type(WindowName::Main, "t_teto", "24");
            gone.dialogs().paths = {path};
            QVERIFY(gone.study().files().saveAs());
            gone.dialogs().take();
            gone.type(WindowName::Main, "t_teto", "99");
            // Writes the recovery file as a program ended by a signal would. The path is fetched
            // before the block ends, because it belongs to this Study.
            gone.study().files().endForSignal();
            left = gone.study().files().recoveryPath();
        }
        // The recovery file must outlast the Study that wrote it.
        QVERIFY(QFileInfo::exists(left));
        // The answer is handed over at construction, because the recovery question comes up while
        // the Study starts and there is no later moment to queue it.
        Study study(kCommaLocale, {.answers = {true}});
        auto boxes = study.dialogs().take();
        QCOMPARE(boxes.size(), 1u);
        QVERIFY2(boxes[0].text.startsWith(QString::fromUtf8("Recuperar o estudo não salvo de ")),
                 qPrintable(boxes[0].text));
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), "99");
        QVERIFY(study.window(WindowName::Main)->isWindowModified());
        // kept at once in this program's own recovery file, the other's gone
        QVERIFY(!QFileInfo::exists(left));
        QCOMPARE(studyfile::readStudy(study.study().files().recoveryPath()).document->texts.temperatures.ceiling, "99");
        // Ctrl+S asks where; cancelled, the file is as it was
        study.dialogs().paths = {QString()};
        // save() acts like "Salvar como" here although the study has a file name. Cancelled, it
        // returns false and the file keeps "24"; the name serves as the dialog's suggestion.
        QVERIFY(!study.study().files().save());
        QCOMPARE(study.dialogs().take().size(), 1u);
        QCOMPARE(studyfile::readStudy(path).document->texts.temperatures.ceiling, "24");
        QCOMPARE(study.dialogs().suggestedPaths.back(), path);
        study.dialogs().paths = {path};
        QVERIFY(study.study().files().save());
        study.dialogs().take();
        QCOMPARE(studyfile::readStudy(path).document->texts.temperatures.ceiling, "99");
        // saved through the dialog, the file is the study's own again
        study.type(WindowName::Main, "t_teto", "98");
        QVERIFY(study.study().files().save());
        QCOMPARE(study.dialogs().take().size(), 0u);
        QCOMPARE(studyfile::readStudy(path).document->texts.temperatures.ceiling, "98");
    }

    // The study on the command line always opens; each recovery is asked about after it, the newest
    // first, and one accepted goes to a program of its own; "Não" removes it.
    void aStudyOnTheCommandLineOpensAndEachRecoveryIsOfferedAfterIt() {
        QTemporaryDir dir;
        const StateFolder state(dir.filePath("estado"));
        const QString path = writeFile(dir.filePath("sala.assimetria"), kValid);
        QStringList left;
        {
            // two programs at once, each with its own recovery, both ended by a signal
            Study first;
            // Both studies must be alive together: that is what makes each take a recovery file of
            // its own, as the comparison of the paths checks at the end of the block.
            Study second;
            first.type(WindowName::Main, "t_teto", "31");
            second.type(WindowName::Main, "t_teto", "32");
            for (Study* gone : {&first, &second}) {
                gone->study().files().endForSignal();
                left << gone->study().files().recoveryPath();
            }
            QVERIFY(left[0] != left[1]);
        }
        // the newer of the two is the second; a folder where a recovery would be is put aside
        QDir().mkdir(QFileInfo(left[0]).path() + "/recuperacao-pasta.assimetria");
        struct timeval times[2] = {};
        gettimeofday(&times[0], nullptr);
        // The two files were written moments apart, too close for their times to order them
        // reliably. The first is dated two minutes back; utimes takes the access time and then the
        // modification time, and both get the same value.
        times[0].tv_sec -= 120;
        times[1] = times[0];
        QCOMPARE(utimes(QFile::encodeName(left[0]).constData(), times), 0);
        QStringList elsewhere;
        // The answers go to the newest first: Yes to the second program's recovery, left[1], then
        // No to the first one's, left[0]. openElsewhere records the path in place of starting a
        // program, and returns true to report success.
        Study study(kCommaLocale,
                    {.path = path, .answers = {true, false}, .openElsewhere = [&elsewhere](const QString& at) {
                         elsewhere << at;
                         return true;
                     }});
        const auto boxes = study.dialogs().take();
        QCOMPARE(boxes.size(), 3u);
        QCOMPARE(boxes[0].kind, "critical");
        QVERIFY2(boxes[0].text.contains("recuperacao-pasta.assimetria") &&
                     boxes[0].text.contains(QString::fromUtf8("não é um arquivo comum (é uma pasta)")),
                 qPrintable(boxes[0].text));
        QCOMPARE(boxes[1].kind, "question");
        QCOMPARE(boxes[2].kind, "question");
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), "24");
        QCOMPARE(study.study().files().fileName(), path);
        QVERIFY(!study.window(WindowName::Main)->isWindowModified());
        // The accepted recovery goes to another program because this one already holds the study
        // from the command line, whose "24" must stay as it is.
        QCOMPARE(elsewhere, QStringList{left[1]});
        // The accepted file must stay until that other program has read it; the declined one is
        // deleted.
        QVERIFY(QFileInfo::exists(left[1]));  // for the program that opens it
        QVERIFY(!QFileInfo::exists(left[0]));
    }

    // A text put into a box behind an open box (an assistive technology can) is put back.
    void noBoxChangesBehindAnOpenBox_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("main") << WindowName::Main << "t_teto";
        QTest::newRow("front") << WindowName::FrontFactors << "d1";
        QTest::newRow("back") << WindowName::BackFactors << "d5";
    }
    // Text set by code gets past the keyboard and mouse blocking of an open box, so the window
    // itself has to undo it. The study is saved first, so that a change that slipped through would
    // also show in the modified mark.
    void noBoxChangesBehindAnOpenBox() {
        QFETCH(WindowName, window);
        QFETCH(QString, box);
        QTemporaryDir dir;
        Study study;
        auto* edit = study.window(window)->findChild<QLineEdit*>(box);
        edit->setText("2");
        study.dialogs().paths = {dir.filePath("sala.assimetria")};
        QVERIFY(study.study().files().saveAs());
        study.dialogs().take();
        study.dialogs().open = true;
        edit->setText("35");
        study.dialogs().open = false;
        QCOMPARE(edit->text(), "2");
        QVERIFY(!study.window(WindowName::Main)->isWindowModified());
        // The same text is accepted once the box is closed, which shows that the open box was the
        // reason for putting it back.
        edit->setText("35");
        QCOMPARE(edit->text(), "35");
        QVERIFY(study.window(WindowName::Main)->isWindowModified());
    }

    void aFailedSaveSaysWhereAndWhyAndTheStudyStaysUnsaved() {
        QTemporaryDir dir;
        Study study;
        ui::StudyFiles& files = study.study().files();
        study.dialogs().paths = {dir.filePath("sala.assimetria")};
        QVERIFY(files.saveAs());
        study.dialogs().take();
        study.type(WindowName::Main, "t_teto", "22");
        // A folder with the name of the study file cannot be replaced by a file, so the save has
        // to fail there whatever rights the test runs with.
        const QString unwritable = QDir(dir.path()).mkdir("pasta.assimetria") ? dir.filePath("pasta.assimetria") : "";
        study.dialogs().paths = {unwritable};
        QVERIFY(!files.saveAs());
        const auto boxes = study.dialogs().take();
        QCOMPARE(boxes.back().text, QString::fromUtf8("Não foi possível salvar “%1”: é uma pasta.").arg(unwritable));
        // The failed path must not become the study's file: the name stays with the last good save
        // and the changes stay marked.
        QCOMPARE(files.fileName(), dir.filePath("sala.assimetria"));
        QVERIFY(study.window(WindowName::Main)->isWindowModified());
    }

    // Each of the four writers on a disk that refuses it: one message with the path and the reason,
    // every file whole and nothing else in its folder, the study still unsaved, the recent list and
    // the recovery file as they were.
    void aRefusedWriteKeepsEverythingAsItWas_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("step");  // -1: a full tmpfs
        QTest::addColumn<int>("error");
        // Four writers with four faults each make 16 rows. A step of -1 asks for a real disk that
        // fills up; the other rows carry a Step as an int and have that step fail with the given
        // error.
        for (const char* writer : {"study", "csv", "pdf", "recovery"}) {
            QTest::addRow("%s on a full tmpfs", writer) << writer << -1 << ENOSPC;
            QTest::addRow("%s, a short write then ENOSPC", writer)
                << writer << int(write_faults::Step::LaterWrite) << ENOSPC;
            QTest::addRow("%s, EIO at fsync", writer) << writer << int(write_faults::Step::Sync) << EIO;
            QTest::addRow("%s, EIO at close", writer) << writer << int(write_faults::Step::Close) << EIO;
        }
    }

    void aRefusedWriteKeepsEverythingAsItWas() {
        QFETCH(QString, writer);
        QFETCH(int, step);
        QFETCH(int, error);
        std::optional<write_faults::FullDisk> disk;
        QTemporaryDir dir;
        QString folder = dir.path();
        if (step < 0) {
            // A small disk of 4 MiB, declared ahead of the Study and of everything else that uses
            // it, so that it is released last. Where such a disk cannot be had, the row is skipped
            // instead of failing.
            disk.emplace(4 * 1024 * 1024);
            if (!disk->unavailable().empty()) QSKIP(disk->unavailable().c_str());
            folder = disk->folder();
        }
        // The state folder lies in the same folder, so in the full disk rows the recovery file
        // meets the same lack of space as the others.
        const StateFolder state(folder + "/estado");
        Study study;
        ui::StudyFiles& files = study.study().files();
        QWidget* main = study.window(WindowName::Main);
        typeWorkedStudy(study, kCommaLocale);
        // The order is fixed: study, CSV, PDF, recovery. The index worked out further down picks
        // the failing writer's path from this array.
        const QString paths[] = {folder + "/sala.assimetria", folder + "/sala.csv", folder + "/sala.pdf",
                                 files.recoveryPath()};
        study.dialogs().paths = {paths[0], paths[1], paths[2]};
        QVERIFY(files.saveAs());
        files.exportCsv();
        files.exportPdf();
        // All four files are first written successfully. Then "99" goes into the recovery file and
        // "98" stays in the window alone, so any write that got through afterwards would change a
        // file's contents.
        study.type(WindowName::Main, "t_teto", "99");
        files.endForSignal();
        study.type(WindowName::Main, "t_teto", "98");
        // Three file dialogs and the two notices that follow the exports; writing the recovery
        // file shows no box.
        QCOMPARE(study.dialogs().take().size(), 5u);
        QByteArray before[4];
        for (int i = 0; i < 4; ++i) {
            before[i] = write_faults::contentOf(paths[i]);
            QVERIFY2(!before[i].isEmpty(), qPrintable(paths[i]));
        }
        const QStringList recent = recentItems(main);

        std::optional<write_faults::InjectedFault> fault;
        if (disk) {
            // Filled only now, after the good copies exist, because the test is about replacing a
            // file and not about creating one.
            QVERIFY(disk->fill());
        } else {
            fault.emplace(write_faults::Step(step), error);
        }
        QString expected = QString::fromUtf8("Não foi possível salvar “%1”: %2.");
        if (writer == "study") {
            // The study already has its file, so no dialog comes up and the error is the only box.
            // The exports ask for a path each time, which makes two.
            QVERIFY(!files.save());
        } else if (writer == "csv") {
            study.dialogs().paths = {paths[1]};
            files.exportCsv();
        } else if (writer == "pdf") {
            study.dialogs().paths = {paths[2]};
            files.exportPdf();
            expected = QString::fromUtf8("Não foi possível exportar o PDF para “%1”: %2.");
        } else {
            // nobody to ask while the program ends: the terminal is told
            files.endForSignal();
        }
        // The fault is lifted before any check, so that reading the files back is not affected by
        // it. It must cover the writer's call and nothing more.
        fault.reset();
        const auto boxes = study.dialogs().take();
        const int written = writer == "study" ? 0 : writer == "csv" ? 1 : writer == "pdf" ? 2 : 3;
        if (written < 3) {
            QVERIFY(!boxes.empty());
            // The error is the last box, with the path and the system's own reason for the
            // injected error number.
            QCOMPARE(boxes.back(),
                     (ShownBox{"critical", kTitle, expected.arg(paths[written], studyfile::systemReason(error))}));
            QCOMPARE(boxes.size(), written == 0 ? 1u : 2u);
        } else {
            QCOMPARE(boxes.size(), 0u);
        }
        for (int i = 0; i < 4; ++i) QCOMPARE(write_faults::contentOf(paths[i]), before[i]);
        // The exact listing also catches a leftover temporary file beside the three files; the
        // next line checks the recovery folder in the same way.
        QCOMPARE(write_faults::filesIn(folder), QStringList({"sala.assimetria", "sala.csv", "sala.pdf"}));
        QCOMPARE(write_faults::filesIn(QFileInfo(paths[3]).path()), QStringList{QFileInfo(paths[3]).fileName()});
        QVERIFY(main->isWindowModified());
        QCOMPARE(recentItems(main), recent);
        // Neither an export path nor a failed save may alter which file the study belongs to.
        QCOMPARE(files.fileName(), paths[0]);
    }

    // A study the reader would refuse is not written: one message, the old file as it was.
    void aStudyTooLargeToOpenIsNotSaved() {
        QTemporaryDir dir;
        Study study;
        ui::StudyFiles& files = study.study().files();
        study.dialogs().paths = {dir.filePath("sala.assimetria")};
        QVERIFY(files.saveAs());
        study.dialogs().take();
        const QByteArray before = write_faults::contentOf(dir.filePath("sala.assimetria"));
        // control characters are written as \u escapes, six bytes each: six boxes of them are more
        // than a study file may hold
        for (const char* box : {"t_pos", "t_teto", "t_dir", "t_esq", "t_front", "t_piso"}) {
            auto* edit = study.control<QLineEdit>(WindowName::Main, box);
            // The boxes' own limit is raised so that six of them suffice: 6 × 32767 characters × 6
            // bytes = 1179612 bytes, over the 1048576 of 1 MiB. Five boxes would give 983010 and
            // still fit.
            edit->setMaxLength(32767);
            edit->setText(QString(edit->maxLength(), QChar(0x01)));
        }
        // The size has to be checked before the old file is replaced, since the file must come out
        // byte for byte the same.
        QVERIFY(!files.save());
        const auto boxes = study.dialogs().take();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].kind, "critical");
        QVERIFY2(boxes[0].text.contains(QString::fromUtf8("mais que o limite de 1 MiB de um arquivo de estudo")),
                 qPrintable(boxes[0].text));
        QCOMPARE(write_faults::contentOf(dir.filePath("sala.assimetria")), before);
        QCOMPARE(write_faults::filesIn(dir.path()), QStringList{"sala.assimetria"});
        QVERIFY(study.window(WindowName::Main)->isWindowModified());
    }

    // The open dialog starts where the last study file was opened or saved, in this run or an
    // earlier one; a new study is suggested there too, an export beside its study.
    void theFileDialogsStartWhereTheLastStudyWas() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("obra"));
        const QString folder = dir.filePath("obra");
        {
            Study study;
            ui::StudyFiles& files = study.study().files();
            // Two dialogs follow, the study's and the CSV's. The first path has no extension and
            // gets ".assimetria" from the dialog.
            study.dialogs().paths = {folder + "/sala", folder + "/sala.csv"};
            QVERIFY(files.saveAs());
            QCOMPARE(files.fileName(), folder + "/sala.assimetria");
            files.exportCsv();
            files.newStudy();
            // The open dialog is cancelled; what counts is the folder it started in, which must
            // survive the change to a new study without a file.
            study.dialogs().paths = {QString()};
            files.open();
            study.dialogs().take();
            QCOMPARE(study.dialogs().openFolders, QStringList{folder});
            QCOMPARE(study.dialogs().suggestedPaths.back(), folder + "/sala.csv");
        }
        // Stands for a later run: nothing has been opened or saved in this Study, so the folder
        // can only come from what the earlier one stored. Two cancelled dialogs are queued, one to
        // open and one to save.
        Study later;
        later.dialogs().paths = {QString(), QString()};
        later.study().files().open();
        QVERIFY(!later.study().files().saveAs());
        later.dialogs().take();
        QCOMPARE(later.dialogs().openFolders, QStringList{folder});
        // A study without a file is offered a default name in the remembered folder.
        QCOMPARE(later.dialogs().suggestedPaths, QStringList{folder + "/estudo.assimetria"});
    }

    void recentListDropsAFileThatIsGone() {
        QTemporaryDir dir;
        Study study;
        auto* recent = study.window(WindowName::Main)->findChild<QMenu*>("menuRecentes");
        // The last entry clears the list, which is kept between studies; without this the exact
        // comparison below would depend on the tests run before.
        recent->actions().back()->trigger();  // what the other tests saved
        study.dialogs().paths = {dir.filePath("a.assimetria"), dir.filePath("b.assimetria")};
        QVERIFY(study.study().files().saveAs());
        QVERIFY(study.study().files().saveAs());
        study.dialogs().take();
        QStringList items;
        for (QAction* action : recent->actions()) items << action->text();
        // The newest comes first, so b, saved second, has number 1. The empty text is the
        // separator before the clearing entry.
        QCOMPARE(items, QStringList({"&1 b.assimetria", "&2 a.assimetria", "", "&Limpar lista"}));
        QFile::remove(dir.filePath("a.assimetria"));
        // Entry 1 is a.assimetria, deleted just before. The user is informed and the entry goes,
        // which leaves b, the separator and the clearing entry: 3 actions.
        recent->actions()[1]->trigger();
        QCOMPARE(study.dialogs().take().at(0).kind, "information");
        QCOMPARE(recent->actions().size(), 3);
        recent->actions().back()->trigger();
        QCOMPARE(recent->actions().size(), 2);
        // With no files left in the list, the clearing entry stays but is disabled.
        QVERIFY(!recent->actions().back()->isEnabled());
    }

    void aFileDroppedOnTheMainWindowOpens() {
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath("sala.assimetria"), kValid);
        Study study;
        QWidget* main = study.window(WindowName::Main);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The enter event is built here as well because dropOn does not tell whether it was
        // accepted, and a window that refuses the enter would get no drop from a real drag.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main, &enter);
        QVERIFY(enter.isAccepted());
        dropOn(main, path);
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), "24");
        // Opening by a drop must also run the calculations, so the difference is no longer N/D.
        QVERIFY(study.caption(WindowName::Main, "lb_Trp_diferenca") != "N/D");
    }

    void aboutAndPrintingFromTheMenu() {
        Study study;
        QWidget* main = study.window(WindowName::Main);
        menuItem(main, "&Sobre")->trigger();
        menuItem(main, QString::fromUtf8("&Imprimir…"))->trigger();
        menuItem(main, QString::fromUtf8("&Visualizar impressão…"))->trigger();
        const auto boxes = study.dialogs().take();
        QCOMPARE(boxes.size(), 3u);
        QCOMPARE(boxes[0].title, "Sobre");
        for (const char* part : {"Assimetria da Temperatura Radiante", "Versão ", "GPL-3.0-or-later", "07/04/2004"}) {
            QVERIFY2(boxes[0].text.contains(QString::fromUtf8(part)), part);
        }
        QCOMPARE(boxes[1].kind, "print");
        QCOMPARE(boxes[2].kind, "print preview");
        // behind an open box the menu does nothing
        study.dialogs().open = true;
        menuItem(main, "&Sobre")->trigger();
        study.dialogs().open = false;
        QCOMPARE(study.dialogs().take().size(), 0u);
    }

    void exportsTheStudyAsItStands() {
        QTemporaryDir dir;
        Study study;
        typeWorkedStudy(study, kCommaLocale);
        // The names for the two exports have no extension, and the dialog adds ".csv" and ".pdf"
        // from the suffix the program passes.
        study.dialogs().paths = {dir.filePath("sala.assimetria"), dir.filePath("resultados"), dir.filePath("sala")};
        QVERIFY(study.study().files().saveAs());
        study.study().files().exportCsv();
        study.study().files().exportPdf();
        // the three file dialogs, and each export says where it wrote
        const auto boxes = study.dialogs().take();
        // The order is the study's dialog, then for each export its dialog and its notice, so the
        // notices are at 2 and 4.
        QCOMPARE(boxes.size(), 5u);
        QCOMPARE(
            boxes[2],
            (ShownBox{
                "information", kTitle,
                QString::fromUtf8("Os resultados foram exportados para “%1”.").arg(dir.filePath("resultados.csv"))}));
        QCOMPARE(
            boxes[4],
            (ShownBox{"information", kTitle,
                      QString::fromUtf8("O relatório foi exportado em PDF para “%1”.").arg(dir.filePath("sala.pdf"))}));
        QFile csv(dir.filePath("resultados.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = csv.readAll().split('\n');
        QVERIFY(rows[0].startsWith("file,front_wall,"));
        // The factor has a decimal point although the study uses a comma, because the comma
        // separates the fields of the CSV. The first field is the study's file name, without its
        // folder.
        QVERIFY(rows[1].startsWith("sala.assimetria,0.3965,"));
        QVERIFY(QFileInfo(dir.filePath("sala.pdf")).size() > 0);
    }
};

UI_TEST_MAIN(StudyFilesTest)
#include "study_files_test.moc"
