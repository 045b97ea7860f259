// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: its start, the guard, the plane radiant temperatures and
// the failures of "Calcular".

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "expected_boxes.h"
#include "study_fixture.h"
#include "ui/platform/dialogs.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

// Drives the program through a Study, which types into the boxes, clicks the buttons and records
// the message boxes. Each test makes its own, so it starts without view factors and with N/D as
// results. The usual path is to compute a room's factors, type the six temperatures, click
// kCalculate and compare the captions, listed here as front, back and difference. Taking the
// recorded boxes also empties the record, so each take shows only what came since the one before.
QStringList resultCaptions(Study& study) {
    return {study.caption(WindowName::Main, main_window::kFrontResult),
            study.caption(WindowName::Main, main_window::kBackResult),
            study.caption(WindowName::Main, main_window::kAsymmetry)};
}

}  // namespace

// In typeTemperatures the first text goes to the back wall, the fourth to the left wall, the fifth
// to the front wall and the sixth to the floor. The order matters because the back wall box is
// read by other rules than the rest.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsEmptyWithTheFocusInTheBackWallBox() {
        Study study;
        QWidget* form = study.window(WindowName::Main);
        // QApplication::focusWidget() is null until one of the program's windows is active, so the
        // focus check has to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->windowTitle(), QString("Assimetria da Temperatura Radiante"));
        QCOMPARE(QApplication::focusWidget(), study.control(WindowName::Main, main_window::kBackWall));
        for (const char* box : {main_window::kBackWall, main_window::kCeiling, main_window::kRightWall,
                                main_window::kLeftWall, main_window::kFrontWall, main_window::kFloor}) {
            QVERIFY(study.control<QLineEdit>(WindowName::Main, box)->text().isEmpty());
        }
        QCOMPARE(resultCaptions(study), QStringList({"N/D", "N/D", "N/D"}));
        QVERIFY(!study.isPresent(WindowName::FrontFactors));

        // a box takes any text, however long; only "Calcular" judges it
        const QString longText(40000, '9');
        // A QLineEdit cuts its text at 32767 characters unless told otherwise, so 40000 digits
        // come back whole only if that limit was raised.
        study.control<QLineEdit>(WindowName::Main, main_window::kFloor)->setText(longText);
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, main_window::kFloor)->text(), longText);
    }

    void tabFollowsTheRoomThenTheButtons() {
        Study study;
        QVERIFY(QTest::qWaitForWindowActive(study.window(WindowName::Main)));
        // The focus starts in the back wall box, so the first Tab lands on the ceiling. The back
        // wall comes last in the list: eleven Tabs close the circle.
        const QStringList expected{main_window::kCeiling,   main_window::kLeftWall,  main_window::kFrontWall,
                                   main_window::kFloor,     main_window::kRightWall, main_window::kViewFactors,
                                   main_window::kCalculate, main_window::kQuit,      main_window::kReport,
                                   main_window::kComfort,   main_window::kBackWall};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            // The key goes to whichever control has the focus now, so each step goes on from where
            // the one before landed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void buttonsHaveNoDefaultAndNoAccessKey() {
        Study study;
        for (QPushButton* button : study.window(WindowName::Main)->findChildren<QPushButton*>()) {
            // With a default or autoDefault button, Enter pressed in a box of a dialog could click
            // it.
            QVERIFY(!button->isDefault() && !button->autoDefault());
            // An ampersand in a button's text would turn the next letter into an Alt shortcut.
            QVERIFY(!button->text().contains('&'));
        }
        QVERIFY(study.control(WindowName::Main, main_window::kCalculate)->font().bold());
        QVERIFY(study.control(WindowName::Main, main_window::kAsymmetry)->font().bold());
        QVERIFY(!study.control(WindowName::Main, main_window::kFrontResult)->font().bold());
        QVERIFY(study.caption(WindowName::Main, main_window::kVersionLine).endsWith("Versão 1.0 - 07/04/2004"));
    }

    void guardAsksForTheViewFactorsFirst() {
        Study study;
        study.typeTemperatures("20", "20", "20", "20", "20", "20");
        study.click(WindowName::Main, main_window::kCalculate);
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kViewFactorsFirstBox});
        // The window's own focusWidget() is asked, not the application's, so the answer does not
        // depend on the window being active.
        QCOMPARE(study.window(WindowName::Main)->focusWidget(),
                 study.control(WindowName::Main, main_window::kViewFactors));
        QCOMPARE(resultCaptions(study), QStringList({"N/D", "N/D", "N/D"}));

        // the front factors alone are not enough
        study.click(WindowName::Main, main_window::kViewFactors);
        // Only the front window's factors are computed here; the guard must stop the calculation
        // until both faces have theirs.
        study.computeFactors(WindowName::FrontFactors, {"1", "1", "1", "1", "1"});
        study.click(WindowName::Main, main_window::kCalculate);
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kViewFactorsFirstBox});
        QCOMPARE(resultCaptions(study), QStringList({"N/D", "N/D", "N/D"}));
    }

    void cubeRoomWithAWarmFrontWall() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Main, main_window::kCalculate);
        QVERIFY(study.dialogs().take().empty());
        // Only the front wall is warmer, by 10 degrees. It raises the front result to 25,66 and
        // leaves the back one at 20, hence the difference of 5,66.
        QCOMPARE(resultCaptions(study), QStringList({"25,66", "20", "5,66"}));

        study.setLocale(kPointLocale);  // read afresh at each conversion
        // The captions are rewritten by a new calculation. The typed temperatures are whole
        // numbers, so the change of separator affects only how the results are shown.
        study.click(WindowName::Main, main_window::kCalculate);
        QCOMPARE(resultCaptions(study), QStringList({"25.66", "20", "5.66"}));
    }

    void backWallIsReadStrictlyTheOthersLeniently() {
        Study study;
        study.computeCubeRoom();
        // 22,5 is 22.5 in t_pos but 22 in t_front: the faces differ by the back wall's half degree
        study.typeTemperatures("22,5", "22", "22", "22", "22,5", "22");
        study.click(WindowName::Main, main_window::kCalculate);
        // With the front wall read as 22, the surfaces behind the front result are all at 22. The
        // back wall's 22.5 lifts the back result to 22,28, which leaves 0,28 between them.
        QCOMPARE(resultCaptions(study), QStringList({"22", "22,28", "0,28"}));
        study.type(WindowName::Main, main_window::kFrontWall, "22.5");
        study.click(WindowName::Main, main_window::kCalculate);
        // With a point the front wall is read whole as 22.5. Both faces of the cube now see the
        // same temperatures, so the results agree and the difference shows as a bare 0.
        QCOMPARE(resultCaptions(study), QStringList({"22,28", "22,28", "0"}));
        // Reading only part of a lenient box is not an error, so no message box appeared in either
        // calculation.
        QVERIFY(study.dialogs().take().empty());
    }

    void failuresKeepWhatWasShownBefore() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Main, main_window::kCalculate);

        // the front face overflows: no caption changes
        study.type(WindowName::Main, main_window::kFrontWall, "1E+30");
        study.click(WindowName::Main, main_window::kCalculate);
        QCOMPARE(study.dialogs().take().at(0).text, kOverflowBox.text);
        QCOMPARE(resultCaptions(study), QStringList({"25,66", "20", "5,66"}));

        // only the back face overflows: the new front value is already shown
        study.type(WindowName::Main, main_window::kFrontWall, "22");
        study.type(WindowName::Main, main_window::kBackWall, "1E+30");
        study.click(WindowName::Main, main_window::kCalculate);
        QCOMPARE(study.dialogs().take().size(), size_t(1));
        // Each result is shown as soon as it is computed, front first. The failure at the back
        // face therefore leaves captions from two calculations: 21,11 is new, while 20 and 5,66
        // are from the first.
        QCOMPARE(resultCaptions(study), QStringList({"21,11", "20", "5,66"}));

        study.type(WindowName::Main, main_window::kBackWall, "");
        study.click(WindowName::Main, main_window::kCalculate);
        // An empty back wall box is a type mismatch, while an empty lenient box, such as the
        // floor's, is read as 0.
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kTypeMismatchBox});
    }

    void asymmetryCarriesAComfortVerdict() {
        Study study;
        QLabel* difference = study.control<QLabel>(WindowName::Main, main_window::kAsymmetry);
        QVERIFY(difference->toolTip().isEmpty());
        // Kept from before the first verdict, because the verdict is added after this description
        // and must not replace it.
        const QString description = difference->accessibleDescription();

        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Main, main_window::kCalculate);
        // 5,66 K is below both limits, 23 K for a warm wall and 10 K for a cool one, so both lines
        // say that the limit is met.
        const QString verdict = QStringLiteral(
            "Porcentagem de insatisfeitos com assimetria de 5,66 K, pela ISO 7730 e ASHRAE 55:\n"
            "parede quente: 0 %; atende ao limite de 23 K\n"
            "parede fria: 0,9 %; atende ao limite de 10 K");
        QCOMPARE(difference->toolTip(), verdict);
        // The same words as the tooltip, put on one line: the break after the heading becomes a
        // space, the one between the walls a semicolon, and a full stop closes it.
        QCOMPARE(difference->accessibleDescription(),
                 description + QStringLiteral(". Porcentagem de insatisfeitos com assimetria de 5,66 K, pela ISO "
                                              "7730 e ASHRAE 55: parede quente: 0 %; atende ao limite de 23 K; "
                                              "parede fria: 0,9 %; atende ao limite de 10 K."));

        // a failed computation leaves the verdict of the last success
        study.type(WindowName::Main, main_window::kBackWall, "");
        study.click(WindowName::Main, main_window::kCalculate);
        QCOMPARE(difference->toolTip(), verdict);
        QCOMPARE(study.dialogs().take().size(), 1u);  // code 13

        study.type(WindowName::Main, main_window::kBackWall, "20");
        study.type(WindowName::Main, main_window::kFrontWall, "60");
        study.click(WindowName::Main, main_window::kCalculate);
        // At 60 degrees the asymmetry is outside the range where the cool wall percentage is
        // valid. The text says so in place of a number, but the 10 K limit is still judged.
        QVERIFY2(difference->toolTip().contains(QStringLiteral("parede fria: fora da faixa de validade (Δt < 15 K); "
                                                               "não atende ao limite de 10 K")),
                 qPrintable(difference->toolTip()));
    }

    // both asymmetries show as 10 in the worked room: both fail the cool wall's 10 K
    void theVerdictJudgesTheAsymmetryAsShown_data() {
        QTest::addColumn<QString>("front");
        QTest::newRow("43.54") << QString("43.54");
        QTest::newRow("43.551") << QString("43.551");
    }

    // The verdict goes by the rounded value in the caption. Judged unrounded, a difference a hair
    // under 10 could meet the limit beside a caption that reads 10. A shown value equal to the
    // limit already fails it.
    void theVerdictJudgesTheAsymmetryAsShown() {
        QFETCH(QString, front);
        Study study;
        study.computeWorkedRoom();
        study.typeTemperatures("20", "20", "20", "20", front, "20");
        study.click(WindowName::Main, main_window::kCalculate);
        QLabel* difference = study.control<QLabel>(WindowName::Main, main_window::kAsymmetry);
        QCOMPARE(difference->text(), QString("10"));
        QVERIFY2(difference->toolTip().contains(QStringLiteral("parede fria: 4,1 %; não atende ao limite de 10 K")),
                 qPrintable(difference->toolTip()));
    }

    void aLenientBoxNotReadWholeSaysWhatWasRead() {
        Study study;
        study.computeCubeRoom();
        // Three kinds of lenient reading in one calculation: “abc” in the left wall has no number
        // and counts as 0, “22,5” in the front wall stops at the comma, and the empty floor is 0
        // with nothing left unread.
        study.typeTemperatures("20", "20", "20", "abc", "22,5", "");
        study.click(WindowName::Main, main_window::kCalculate);
        QLineEdit* front = study.control<QLineEdit>(WindowName::Main, main_window::kFrontWall);
        const QString comma = QStringLiteral("Lido como 22 °C: neste campo o separador decimal é o ponto (22.5)");
        QCOMPARE(front->toolTip(), comma);
        QCOMPARE(front->accessibleDescription(), comma);
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, main_window::kLeftWall)->toolTip(),
                 QStringLiteral("Lido como 0 °C: o texto a partir de “abc” não faz parte do número"));
        // The text colour marks the box as well; the window's palette gives the unmarked colour to
        // compare with.
        QVERIFY(front->palette().color(QPalette::Text) !=
                study.window(WindowName::Main)->palette().color(QPalette::Text));
        QLineEdit* floor = study.control<QLineEdit>(WindowName::Main, main_window::kFloor);  // empty: read whole as 0
        QVERIFY(floor->toolTip().isEmpty());
        QCOMPARE(floor->palette().color(QPalette::Text),
                 study.window(WindowName::Main)->palette().color(QPalette::Text));
        // Taken while the box is marked and compared once the mark is gone, to show that marking
        // does not move or resize it.
        const QRect place = front->geometry();

        study.type(WindowName::Main, main_window::kFrontWall, "22.5");
        study.click(WindowName::Main, main_window::kCalculate);
        // Once the box is read whole, the next calculation has to remove the tooltip, the
        // description and the colour; a mark left behind would describe a text no longer there.
        QVERIFY(front->toolTip().isEmpty());
        QVERIFY(front->accessibleDescription().isEmpty());
        QCOMPARE(front->palette().color(QPalette::Text),
                 study.window(WindowName::Main)->palette().color(QPalette::Text));
        QCOMPARE(front->geometry(), place);
    }

    // Codes 13 and 6 are shown as critical boxes titled “Erro!”, while 11 and 5 are plain boxes
    // under the program's title.
    void eachCodeHasItsMessage_data() {
        QTest::addColumn<core::ErrorCode>("code");
        QTest::addColumn<ShownBox>("box");
        QTest::newRow("13 type mismatch") << core::kTypeMismatch << kTypeMismatchBox;
        QTest::newRow("6 overflow") << core::kOverflow << kOverflowBox;
        QTest::newRow("11 division by zero") << core::kDivisionByZero << kDivisionByZeroBox;
        QTest::newRow("5 invalid argument") << core::kInvalidArgument << kInvalidArgumentBox;
    }

    void eachCodeHasItsMessage() {
        QFETCH(core::ErrorCode, code);
        QFETCH(ShownBox, box);
        ScriptedDialogs dialogs;
        // Called directly with each code, so no room or temperatures have to be found that lead to
        // it. The comparison covers the kind of box, its title and its text.
        ui::reportCalcError(dialogs, nullptr, code);
        QCOMPARE(dialogs.take(), std::vector<ShownBox>{box});
    }
};

UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
