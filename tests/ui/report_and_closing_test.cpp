// SPDX-License-Identifier: GPL-3.0-or-later
// The report window, and how windows close and the program ends.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "expected_boxes.h"
#include "study_fixture.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

// Drives the program's windows through a Study and checks the report's lines, what closing a
// window does to it and to its contents, and how the program ends. Each test builds its own Study,
// presses buttons or closes frames, then reads captions, box texts and window presence. Message
// boxes go to the study's scripted dialogs: an answer is queued before the press that raises its
// question, and take() hands over the boxes shown so far and empties the record. The last test
// alone runs the application's event loop, since it checks that the loop ends.
QStringList reportOf(Study& study) {
    QListWidget* list = study.control<QListWidget>(WindowName::Report, report_window::kList);
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// Closes a window through its frame's close button, as the window manager asks.
void closeFromFrame(QWidget* window) { window->close(); }

}  // namespace

class ReportAndClosingTest : public QObject {
    Q_OBJECT

private slots:
    void reportBeforeAnyComputation() {
        Study study;
        study.type(WindowName::Main, main_window::kFrontWall, "22,5abc");
        study.click(WindowName::Main, main_window::kReport);
        QWidget* report = study.window(WindowName::Report);
        QVERIFY(report->isVisible());
        QCOMPARE(report->windowTitle(), QString("Form2"));
        QCOMPARE(report->focusWidget(), study.control(WindowName::Report, report_window::kList));
        const QStringList lines = reportOf(study);
        QCOMPARE(lines.size(), 30);
        QCOMPARE(lines[2], QString("Parede Frontal: 0"));
        QCOMPARE(lines[14], QString("Piso: 0"));
        QCOMPARE(lines[18], QString("Parede Frontal: 22,5abc"));
        QCOMPARE(lines[19], QString("Parede Posterior: "));
        QCOMPARE(lines[27], QString("Temperatura Radiante Plana - Frontal: N/D"));
        QCOMPARE(lines[29], QString("Diferença entre as Temperaturas Radiantes:N/D"));

        // A second report replaces the list's lines; if it appended them there would be 60.
        study.click(WindowName::Main, main_window::kReport);
        QCOMPARE(reportOf(study).size(), 30);
    }

    void reportOfTheCubeRoom() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Main, main_window::kCalculate);
        study.type(WindowName::Main, main_window::kFloor, "19");  // edited after the computation: listed as it stands
        study.click(WindowName::Main, main_window::kReport);
        const QStringList lines = reportOf(study);
        // The five factors add up to 0,5541 + 4 × 0,1115 = 1,0001, which is 1 within the rounding
        // to four decimals.
        QCOMPARE(lines.mid(2, 5), QStringList({"Parede Frontal: 0,5541", "Parede Esquerda: 0,1115",
                                               "Parede Direita: 0,1115", "Teto: 0,1115", "Piso: 0,1115"}));
        QCOMPARE(lines[22], QString("Piso: 19"));
        // The front wall alone is at 30, the other surfaces at 20. A plain weighted mean would
        // give 0,5541 × 10 = 5,54; weighting the fourth powers of the absolute temperatures gives
        // 5,66.
        QCOMPARE(lines[29], QString("Diferença entre as Temperaturas Radiantes:5,66"));

        // "Fechar" hides; the content stays until the next report
        study.click(WindowName::Report, report_window::kClose);
        // The button and the frame differ here: after the button the window can still be read,
        // while reportWindowJustCloses expects the frame's close to remove it.
        QVERIFY(!study.window(WindowName::Report)->isVisible());
        QCOMPARE(reportOf(study).size(), 30);
    }

    // A view factor window closed by its frame must stay present but hidden, so that its texts and
    // computed captions are there when it is shown again. The case where the program does end is
    // in yesWithAllWindowsOpenEndsTheProgram.
    void frameCloseHidesAViewFactorWindowUntilTheAppIsClosing() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        study.computeFactors(WindowName::FrontFactors, {"1", "1", "1", "1", "1"});
        closeFromFrame(study.window(WindowName::FrontFactors));
        QVERIFY(study.isPresent(WindowName::FrontFactors));
        QVERIFY(!study.window(WindowName::FrontFactors)->isVisible());
        study.click(WindowName::Main, main_window::kViewFactors);
        QCOMPARE(study.control<QLineEdit>(WindowName::FrontFactors, "d1")->text(), QString("1"));

        // No keeps the program and changes nothing: the frame's close still only hides
        study.dialogs().answers = {false};
        study.click(WindowName::Main, main_window::kQuit);
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kClosingQuestion});
        QVERIFY(study.window(WindowName::Main)->isVisible());
        // A refused question must leave closingApp() false. The steps below depend on it: the
        // frame's close has to go on hiding the window, with d1 and the total kept.
        QVERIFY(!study.study().closingApp());

        closeFromFrame(study.window(WindowName::FrontFactors));
        QVERIFY(study.isPresent(WindowName::FrontFactors));
        study.click(WindowName::Main, main_window::kViewFactors);
        QCOMPARE(study.control<QLineEdit>(WindowName::FrontFactors, "d1")->text(), QString("1"));
        QCOMPARE(study.caption(WindowName::FrontFactors, factors_window::kTotal), QString("Total = 1"));
        // and the back window still gets the typed room
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        QCOMPARE(study.control<QLineEdit>(WindowName::BackFactors, "d2")->text(), QString("1"));
        QVERIFY(study.dialogs().take().empty());
    }

    // With open set, boxOpen() returns true and every press and frame close below must be ignored.
    // All five windows are put on screen beforehand, so that a close that got through would show
    // up as a window no longer visible.
    void nothingRunsWhileABoxIsOpen() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Main, main_window::kReport);
        study.click(WindowName::Main, main_window::kComfort);
        study.dialogs().open = true;
        const struct {
            WindowName window;
            const char* button;
        } presses[] = {{WindowName::Main, main_window::kCalculate},
                       {WindowName::Main, main_window::kReport},
                       {WindowName::Main, main_window::kQuit},
                       {WindowName::FrontFactors, factors_window::kClose},
                       {WindowName::BackFactors, factors_window::kOtherFace},
                       {WindowName::BackFactors, factors_window::kCalculate},
                       {WindowName::Main, main_window::kComfort},
                       {WindowName::Report, report_window::kClose},
                       {WindowName::Comfort, comfort_window::kClose}};
        // No answer is queued, so a closing question raised by kQuit or by the main window's frame
        // would fail the test by itself.
        for (const auto& press : presses) study.click(press.window, press.button);
        const WindowName everyWindow[] = {WindowName::Main, WindowName::FrontFactors, WindowName::BackFactors,
                                          WindowName::Report, WindowName::Comfort};
        for (WindowName window : everyWindow) closeFromFrame(study.window(window));
        // Factors and temperatures are all in place, so N/D can only mean that the kCalculate
        // press did nothing. The same press gives 5,66 once the box is gone.
        QCOMPARE(study.caption(WindowName::Main, main_window::kAsymmetry), QString("N/D"));
        for (WindowName window : everyWindow) QVERIFY(study.window(window)->isVisible());
        QVERIFY(study.window(WindowName::FrontFactors)->isVisible());
        QVERIFY(study.window(WindowName::BackFactors)->isVisible());
        QVERIFY(study.window(WindowName::Main)->isVisible());
        QVERIFY(study.dialogs().take().empty());

        study.dialogs().open = false;
        study.click(WindowName::Main, main_window::kCalculate);
        QCOMPARE(study.caption(WindowName::Main, main_window::kAsymmetry), QString("5,66"));
    }

    void aWindowShownAgainStaysWhereTheUserLeftIt() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        QWidget* front = study.window(WindowName::FrontFactors);
        front->move(front->pos() + QPoint(37, 23));
        // The position is read back instead of being calculated, because a window manager may
        // place the window elsewhere than asked.
        const QPoint left = front->pos();
        study.click(WindowName::FrontFactors, factors_window::kClose);
        study.click(WindowName::Main, main_window::kViewFactors);
        QCOMPARE(front->pos(), left);
    }

    void reportWindowJustCloses() {
        Study study;
        study.click(WindowName::Main, main_window::kReport);
        closeFromFrame(study.window(WindowName::Report));
        QVERIFY(!study.isPresent(WindowName::Report));
        QVERIFY(study.window(WindowName::Main)->isVisible());
        QVERIFY(study.dialogs().take().empty());
    }

    void frameCloseOfTheMainWindowAsksTheSameQuestion() {
        Study study;
        study.dialogs().answers = {false};
        closeFromFrame(study.window(WindowName::Main));
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kClosingQuestion});
        QVERIFY(study.isPresent(WindowName::Main));
    }

    // With Yes, the windows that otherwise hide when closed must be gone too, and the event loop
    // must end with code 0.
    void yesWithAllWindowsOpenEndsTheProgram() {
        Study study;
        study.computeCubeRoom();
        study.click(WindowName::Main, main_window::kReport);
        study.dialogs().answers = {true};
        // The press is queued to run inside exec(): a quit before the loop has started would have
        // nothing to end.
        QTimer::singleShot(0, [&study] { study.click(WindowName::Main, main_window::kQuit); });
        // If a window kept the loop alive, the test would hang; after ten seconds code 99 ends it
        // and fails the comparison with 0.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // the loop did not end
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kClosingQuestion});
        for (WindowName name :
             {WindowName::Main, WindowName::FrontFactors, WindowName::BackFactors, WindowName::Report}) {
            QVERIFY(!study.isPresent(name));
        }
    }
};

UI_TEST_MAIN(ReportAndClosingTest)
#include "report_and_closing_test.moc"
