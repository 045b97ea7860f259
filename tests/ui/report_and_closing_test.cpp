// SPDX-License-Identifier: GPL-3.0-or-later
// The report window, and how windows close and the program ends.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "study_fixture.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

const ShownBox kClosingQuestion{"question", "Encerrando o aplicativo...",
                                "Tem certeza que deseja fechar o aplicativo?"};

QStringList reportOf(Study& study) {
    QListWidget* list = study.control<QListWidget>(WindowName::formRelat, "List1");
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
        study.type(WindowName::Form1, "t_front", "22,5abc");
        study.click(WindowName::Form1, "Command5");
        QWidget* report = study.window(WindowName::formRelat);
        QVERIFY(report->isVisible());
        QCOMPARE(report->windowTitle(), QString("Form2"));
        QCOMPARE(report->focusWidget(), study.control(WindowName::formRelat, "List1"));
        const QStringList lines = reportOf(study);
        QCOMPARE(lines.size(), 30);
        QCOMPARE(lines[2], QString("Parede Frontal: 0"));
        QCOMPARE(lines[14], QString("Piso: 0"));
        QCOMPARE(lines[18], QString("Parede Frontal: 22,5abc"));
        QCOMPARE(lines[19], QString("Parede Posterior: "));
        QCOMPARE(lines[27], QString("Temperatura Radiante Plana - Frontal: N/D"));
        QCOMPARE(lines[29], QString("Diferença entre as Temperaturas Radiantes:N/D"));

        study.click(WindowName::Form1, "Command5");
        QCOMPARE(reportOf(study).size(), 30);
    }

    void reportOfTheCubeRoom() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Form1, "Command3");
        study.type(WindowName::Form1, "t_piso", "19");  // edited after the computation: listed as it stands
        study.click(WindowName::Form1, "Command5");
        const QStringList lines = reportOf(study);
        QCOMPARE(lines.mid(2, 5), QStringList({"Parede Frontal: 0,5541", "Parede Esquerda: 0,1115",
                                               "Parede Direita: 0,1115", "Teto: 0,1115", "Piso: 0,1115"}));
        QCOMPARE(lines[22], QString("Piso: 19"));
        QCOMPARE(lines[29], QString("Diferença entre as Temperaturas Radiantes:5,66"));

        // "Fechar" hides; the content stays until the next report
        study.click(WindowName::formRelat, "Command4");
        QVERIFY(!study.window(WindowName::formRelat)->isVisible());
        QCOMPARE(reportOf(study).size(), 30);
    }

    void frameCloseHidesAViewFactorWindowUntilTheAppIsClosing() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        study.computeFactors(WindowName::formFrontal, {"1", "1", "1", "1", "1"});
        closeFromFrame(study.window(WindowName::formFrontal));
        QVERIFY(study.isPresent(WindowName::formFrontal));
        QVERIFY(!study.window(WindowName::formFrontal)->isVisible());
        study.click(WindowName::Form1, "Command1");
        QCOMPARE(study.control<QLineEdit>(WindowName::formFrontal, "d1")->text(), QString("1"));

        // No keeps the program and changes nothing: the frame's close still only hides
        study.dialogs().answers = {false};
        study.click(WindowName::Form1, "Command4");
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kClosingQuestion});
        QVERIFY(study.window(WindowName::Form1)->isVisible());
        QVERIFY(!study.store().closingApp);

        closeFromFrame(study.window(WindowName::formFrontal));
        QVERIFY(study.isPresent(WindowName::formFrontal));
        study.click(WindowName::Form1, "Command1");
        QCOMPARE(study.control<QLineEdit>(WindowName::formFrontal, "d1")->text(), QString("1"));
        QCOMPARE(study.caption(WindowName::formFrontal, "lb_total"), QString("Total = 1"));
        // and the back window still gets the typed room
        study.click(WindowName::formFrontal, "Command2");
        QCOMPARE(study.control<QLineEdit>(WindowName::formPosterior, "d2")->text(), QString("1"));
        QVERIFY(study.dialogs().take().empty());
    }

    void nothingRunsWhileABoxIsOpen() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Form1, "Command5");
        study.click(WindowName::Form1, "Command6");
        study.dialogs().open = true;
        const struct {
            WindowName window;
            const char* button;
        } presses[] = {{WindowName::Form1, "Command3"},         {WindowName::Form1, "Command5"},
                       {WindowName::Form1, "Command4"},         {WindowName::formFrontal, "Command3"},
                       {WindowName::formPosterior, "Command2"}, {WindowName::formPosterior, "Command1"},
                       {WindowName::Form1, "Command6"},         {WindowName::formRelat, "Command4"},
                       {WindowName::formConforto, "bt_fechar"}};
        for (const auto& press : presses) study.click(press.window, press.button);
        const WindowName everyWindow[] = {WindowName::Form1, WindowName::formFrontal, WindowName::formPosterior,
                                          WindowName::formRelat, WindowName::formConforto};
        for (WindowName window : everyWindow) closeFromFrame(study.window(window));
        QCOMPARE(study.caption(WindowName::Form1, "lb_Trp_diferenca"), QString("N/D"));
        for (WindowName window : everyWindow) QVERIFY(study.window(window)->isVisible());
        QVERIFY(study.window(WindowName::formFrontal)->isVisible());
        QVERIFY(study.window(WindowName::formPosterior)->isVisible());
        QVERIFY(study.window(WindowName::Form1)->isVisible());
        QVERIFY(study.dialogs().take().empty());

        study.dialogs().open = false;
        study.click(WindowName::Form1, "Command3");
        QCOMPARE(study.caption(WindowName::Form1, "lb_Trp_diferenca"), QString("5,66"));
    }

    void aWindowShownAgainStaysWhereTheUserLeftIt() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        QWidget* front = study.window(WindowName::formFrontal);
        front->move(front->pos() + QPoint(37, 23));
        const QPoint left = front->pos();
        study.click(WindowName::formFrontal, "Command3");
        study.click(WindowName::Form1, "Command1");
        QCOMPARE(front->pos(), left);
    }

    void reportWindowJustCloses() {
        Study study;
        study.click(WindowName::Form1, "Command5");
        closeFromFrame(study.window(WindowName::formRelat));
        QVERIFY(!study.isPresent(WindowName::formRelat));
        QVERIFY(study.window(WindowName::Form1)->isVisible());
        QVERIFY(study.dialogs().take().empty());
    }

    void frameCloseOfTheMainWindowAsksTheSameQuestion() {
        Study study;
        study.dialogs().answers = {false};
        closeFromFrame(study.window(WindowName::Form1));
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kClosingQuestion});
        QVERIFY(study.isPresent(WindowName::Form1));
    }

    void yesWithAllWindowsOpenEndsTheProgram() {
        Study study;
        study.computeCubeRoom();
        study.click(WindowName::Form1, "Command5");
        study.dialogs().answers = {true};
        QTimer::singleShot(0, [&study] { study.click(WindowName::Form1, "Command4"); });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // the loop did not end
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kClosingQuestion});
        for (WindowName name :
             {WindowName::Form1, WindowName::formFrontal, WindowName::formPosterior, WindowName::formRelat}) {
            QVERIFY(!study.isPresent(name));
        }
    }
};

UI_TEST_MAIN(ReportAndClosingTest)
#include "report_and_closing_test.moc"
