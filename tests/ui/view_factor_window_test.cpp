// SPDX-License-Identifier: GPL-3.0-or-later
// The two view-factor windows: first open, the mirrored geometry, the typical study end to end
// and what a failed computation leaves on screen.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "expected_boxes.h"
#include "study/study.h"
#include "study_fixture.h"
#include "ui/windows/view_factor_window.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

// Drives the two view-factor windows through their controls and compares what a user would read:
// captions, box texts, tooltips, focus and message boxes. The helpers gather a group of labels or
// boxes into one string list, so a single comparison covers the whole group in a fixed order.
// Apart from one test that builds a lone window, every test makes its own Study, opens the front
// window from the main one and goes on from there. That order matters, because the back window
// does not exist until the button for the other face or a front calculation brings it up.
constexpr const char* kFirstCaptions[] = {"I", "II", "III", "IV", "I", "II", "I", "II", "I", "II", "I", "II"};

// The result follows the order of kPartials, so comparing it with firstCaptions() works only while
// both tables agree: four numerals for the first group, then four pairs of "I" and "II". A label
// added to one table needs its caption in the other.
QStringList partials(Study& study, WindowName name) {
    QStringList captions;
    for (const char* label : factors_window::kPartials) captions << study.caption(name, label);
    return captions;
}

// What the partial labels read before any calculation, and what they must still read after one
// that fails. The whole list stands for "nothing written"; its tail, mid(2), stands for "only the
// first two factors written".
QStringList firstCaptions() {
    QStringList captions;
    for (const char* caption : kFirstCaptions) captions << caption;
    return captions;
}

// Reads the boxes from d1 to d5. A box that was never filled gives an empty string, and QString
// compares null and empty as equal, so the expected lists can simply use "".
QStringList distances(Study& study, WindowName name) {
    QStringList texts;
    for (const char* box : factors_window::kDistances) texts << study.control<QLineEdit>(name, box)->text();
    return texts;
}

// The wall label is a parameter because each window names its own wall, front or back. Left and
// right mean the room's sides, not the screen's, so the order ceiling, floor, left, right, wall,
// total stays the same for the back window although it draws the two side walls the other way
// round.
QStringList surfaceCaptions(Study& study, WindowName name, const char* wallLabel) {
    QStringList captions;
    for (const char* label :
         {factors_window::kCeilingCaption, factors_window::kFloorCaption, factors_window::kLeftCaption,
          factors_window::kRightCaption, wallLabel, factors_window::kTotal}) {
        captions << study.caption(name, label);
    }
    return captions;
}

}  // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for its namesake. The class has no members, so nothing typed or computed in one test can
// reach another.
class ViewFactorWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Opening the front window alone must not bring the back one into being, which the last check
    // pins down. The captions compared here are the full design names; a calculation replaces them
    // with shorter ones and a value, such as "Teto: 0,138".
    void firstOpenShowsEmptyBoxesAndDesignCaptions() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        QWidget* front = study.window(WindowName::FrontFactors);
        QVERIFY(front->isVisible());
        QCOMPARE(front->windowTitle(), QString("Parede Frontal - Fator de Forma"));
        QCOMPARE(front->size(), QSize(473, 473));
        QVERIFY(!(front->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(distances(study, WindowName::FrontFactors), QStringList({"", "", "", "", ""}));
        QCOMPARE(partials(study, WindowName::FrontFactors), firstCaptions());
        QCOMPARE(surfaceCaptions(study, WindowName::FrontFactors, factors_window::kFrontWallCaption),
                 QStringList({"Teto", "Piso", "Lateral Esquerda", "Lateral Direita", "Frontal", ""}));
        QCOMPARE(front->focusWidget(), study.control(WindowName::FrontFactors, "d1"));
        QCOMPARE(study.control(WindowName::FrontFactors, factors_window::kHeightCaption)->toolTip(),
                 QString("Pé-direito do ambiente"));
        QCOMPARE(study.control(WindowName::FrontFactors, factors_window::kCalculate)->toolTip(),
                 QString("Clique aqui para calcular os fatores de forma"));
        QVERIFY(!study.isPresent(WindowName::BackFactors));
    }

    void backWindowIsTheMirrorImage() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        // Stops before d5 on purpose: only d1 to d4 are carried over to the other face. The
        // distance to the facing wall belongs to each window, which is why the back d5 is expected
        // empty below.
        for (int i = 0; i < 4; ++i)
            study.type(WindowName::FrontFactors, factors_window::kDistances[i], kWorkedFront[i]);
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        QWidget* back = study.window(WindowName::BackFactors);
        QVERIFY(back->isVisible());
        QCOMPARE(back->windowTitle(), QString("Parede Posterior - Fator de Forma"));
        // Ceiling and floor keep their places while the sides trade theirs: the back d2 is the
        // front d3 and the back d3 is the front d2. A front of 1,6 / 1 / 3 / 1,1 therefore reads
        // 1,6 / 3 / 1 / 1,1 here.
        QCOMPARE(distances(study, WindowName::BackFactors), QStringList({"1,6", "3", "1", "1,1", ""}));
        // The copied distances can be changed only in the front window, so d5 is the one box left
        // to fill and has to take the focus.
        for (const char* box : {"d1", "d2", "d3", "d4"})
            QVERIFY(!study.control(WindowName::BackFactors, box)->isEnabled());
        QCOMPARE(back->focusWidget(), study.control(WindowName::BackFactors, "d5"));
        // the room's right wall is drawn on the left
        QVERIFY(study.control(WindowName::BackFactors, factors_window::kRightCaption)->x() <
                study.control(WindowName::BackFactors, factors_window::kLeftCaption)->x());
        QVERIFY(study.control(WindowName::FrontFactors, factors_window::kLeftCaption)->x() <
                study.control(WindowName::FrontFactors, factors_window::kRightCaption)->x());
        QCOMPARE(study.control<QPushButton>(WindowName::BackFactors, factors_window::kOtherFace)->text(),
                 QString("Parede Frontal"));
        QCOMPARE(study.caption(WindowName::BackFactors, factors_window::kBackWallCaption), QString("Posterior"));
    }

    // A box's caption is only its name, so its tooltip and what a screen reader describes say which
    // distance it is; the back window's viewer has the room's right wall on the left.
    void eachDistanceBoxSaysWhichDistanceItIs_data() {
        // QFETCH finds a column by its name and type, so these three declarations and the fetches
        // in the test must change together. The row name is what a failure report shows, hence the
        // face and the box in it.
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("hint");
        QTest::newRow("front d1") << false << "d1"
                                  << "Distância do elemento até o teto";
        QTest::newRow("front d2") << false << "d2"
                                  << "Distância do elemento até a parede lateral esquerda";
        QTest::newRow("front d3") << false << "d3"
                                  << "Distância do elemento até a parede lateral direita";
        QTest::newRow("front d4") << false << "d4"
                                  << "Distância do elemento até o piso";
        QTest::newRow("front d5") << false << "d5"
                                  << "Distância do elemento até a parede frontal";
        QTest::newRow("back d1") << true << "d1"
                                 << "Distância do elemento até o teto: a d1 da face frontal";
        // The sides are where the mirror shows: this box is the distance to the right wall and
        // points to the front d3, while the next row points to the front d2. Ceiling and floor
        // refer to the box of the same name.
        QTest::newRow("back d2") << true << "d2"
                                 << "Distância do elemento até a parede lateral direita: a d3 da face frontal";
        QTest::newRow("back d3") << true << "d3"
                                 << "Distância do elemento até a parede lateral esquerda: a d2 da face frontal";
        QTest::newRow("back d4") << true << "d4"
                                 << "Distância do elemento até o piso: a d4 da face frontal";
        QTest::newRow("back d5") << true << "d5"
                                 << "Distância do elemento até a parede posterior";
    }
    // Each row starts from a new Study and visits both windows whichever face it checks, since the
    // back window has to exist before its boxes can be looked up.
    void eachDistanceBoxSaysWhichDistanceItIs() {
        QFETCH(bool, back);
        QFETCH(QString, box);
        QFETCH(QString, hint);
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        const WindowName window = back ? WindowName::BackFactors : WindowName::FrontFactors;
        auto* edit = study.control<QLineEdit>(window, box.toUtf8().constData());
        QCOMPARE(edit->toolTip(), hint);
        QCOMPARE(edit->accessibleDescription(), hint);
        // the name a screen reader calls it by stays as it was
        QVERIFY(edit->accessibleName().startsWith(box + ": distância até "));
        // the copy of the room and both computations leave them as they are
        study.computeWorkedRoom();
        QCOMPARE(edit->toolTip(), hint);
        QCOMPARE(edit->accessibleDescription(), hint);
    }

    void typicalStudyFromStartToResults() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        study.computeFactors(WindowName::FrontFactors, kWorkedFront);
        QVERIFY(study.dialogs().take().empty());
        QCOMPARE(surfaceCaptions(study, WindowName::FrontFactors, factors_window::kFrontWallCaption),
                 QStringList({"Teto: 0,138", "Piso: 0,2092", "Lat. Esq.: 0,2169", "Lat. Dir.: 0,0394",
                              "Frontal: 0,3965", "Total = 1"}));
        // the front "Calcular" already made the back window, hidden, with the mirrored geometry
        QVERIFY(study.isPresent(WindowName::BackFactors));
        QVERIFY(!study.window(WindowName::BackFactors)->isVisible());

        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        // The first four entries are null because those boxes are disabled here and already hold
        // the mirrored distances; the only value this window adds is d5.
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), kWorkedBackFacing});
        QVERIFY(study.dialogs().take().empty());
        // filed mirrored: the viewer's left seen from the back is the room's right
        QCOMPARE(surfaceCaptions(study, WindowName::BackFactors, factors_window::kBackWallCaption),
                 QStringList({"Teto: 0,1652", "Piso: 0,2357", "Lat. Esq.: 0,2391", "Lat. Dir.: 0,0528",
                              "Posterior: 0,3073", "Total = 1"}));

        study.typeTemperatures("20", "24", "21", "19", "30", "18");
        study.click(WindowName::Main, main_window::kCalculate);
        QVERIFY(study.dialogs().take().empty());
        for (const char* label : {main_window::kFrontResult, main_window::kBackResult, main_window::kAsymmetry}) {
            QVERIFY2(study.caption(WindowName::Main, label) != "N/D", label);
        }
        const double front = study.caption(WindowName::Main, main_window::kFrontResult).replace(',', '.').toDouble();
        const double back = study.caption(WindowName::Main, main_window::kBackResult).replace(',', '.').toDouble();
        const double difference = study.caption(WindowName::Main, main_window::kAsymmetry).replace(',', '.').toDouble();
        QVERIFY(front > back);
        // All three numbers come from rounded captions, so the shown difference need not equal the
        // difference of the shown values. The tolerance accepts a gap of 0,01 with its binary
        // error and refuses one of 0,02.
        QVERIFY(qAbs(difference - (front - back)) <= 0.011);
    }

    // Captions are written as the calculation advances, not all at the end: the two factors that
    // can do without d4 appear, both 0,1385 because d2 and d3 are equal, and the rest keep their
    // numerals. The total stays empty and the stored wall factor stays 0, so a half-done
    // calculation never passes for a result.
    void emptyD4StopsAfterTheFirstTwoFactors() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        study.computeFactors(WindowName::FrontFactors, {"1", "1", "1", "", "1"});
        const QStringList shown = partials(study, WindowName::FrontFactors);
        QCOMPARE(shown.mid(0, 2), QStringList({"0,1385", "0,1385"}));
        QCOMPARE(shown.mid(2), firstCaptions().mid(2));
        QCOMPARE(study.dialogs().take().at(0).text, kTypeMismatchBox.text);
        QCOMPARE(study.caption(WindowName::FrontFactors, factors_window::kTotal), QString());
        QCOMPARE(study.store().factorsFront.wall, 0.0f);
    }

    // A zero d5 fails before any partial caption is written. The second run, with d2 zero as well,
    // is held only to the title of its first box, not to the text.
    void zeroDistanceToTheWallDividesByZero() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        study.computeFactors(WindowName::FrontFactors, {"1", "1", "1", "1", "0"});
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kDivisionByZeroBox});
        QCOMPARE(partials(study, WindowName::FrontFactors), firstCaptions());

        study.computeFactors(WindowName::FrontFactors, {"1", "0", "1", "1", "0"});
        QCOMPARE(study.dialogs().take().at(0).title, QString("Erro!"));
    }

    // Unlike an empty d4, an empty d5 stops the calculation before the first factor, so every
    // partial and surface caption keeps its design text and a single box is shown.
    void backCalculateWithEmptyD5ChangesNoLabel() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        study.computeFactors(WindowName::FrontFactors, {"1", "1", "1", "1", "1"});
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        study.click(WindowName::BackFactors, factors_window::kCalculate);
        QCOMPARE(study.dialogs().take().size(), size_t(1));
        QCOMPARE(partials(study, WindowName::BackFactors), firstCaptions());
        QCOMPARE(surfaceCaptions(study, WindowName::BackFactors, factors_window::kBackWallCaption),
                 QStringList({"Teto", "Piso", "Lateral Esquerda", "Lateral Direita", "Posterior", ""}));
    }

    // The back window works on its own copy of the distances. With the front d1 changed to 2 but
    // not copied, the back wall still comes to 0,5541, which is four equal corner parts of about
    // 0,1385 for distances of 1.
    void editedFrontDistanceReachesTheBackOnlyOnACopy() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        study.computeFactors(WindowName::FrontFactors, {"1", "1", "1", "1", "1"});
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        study.type(WindowName::FrontFactors, "d1", "2");
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), "1"});
        QCOMPARE(study.control<QLineEdit>(WindowName::BackFactors, "d1")->text(), QString("1"));
        QCOMPARE(study.caption(WindowName::BackFactors, factors_window::kBackWallCaption),
                 QString("Posterior: 0,5541"));

        study.click(WindowName::BackFactors, factors_window::kOtherFace);  // back to the front: nothing copied
        QCOMPARE(study.control<QLineEdit>(WindowName::BackFactors, "d1")->text(), QString("1"));
        study.click(WindowName::FrontFactors, factors_window::kCalculate);  // the front "Calcular" copies first
        QCOMPARE(study.control<QLineEdit>(WindowName::BackFactors, "d1")->text(), QString("2"));

        // an assistive technology sets text as setText does, disabled or not: the copy stays
        study.control<QLineEdit>(WindowName::BackFactors, "d2")->setText("7");
        QCOMPARE(study.control<QLineEdit>(WindowName::BackFactors, "d2")->text(), QString("1"));
    }

    void aWindowAloneOnlySaysWhatWasAsked() {
        // The store and the dialogs are declared before the window that is given them, so they are
        // destroyed after it. No Study fixture takes part, which leaves the signal spy as the only
        // listener to the request.
        core::FactorStore store;
        ScriptedDialogs dialogs;
        ui::ViewFactorWindow front({store, dialogs, [] { return kCommaLocale; }}, core::Face::Front);
        QSignalSpy calculateRequests(&front, &ui::ViewFactorWindow::calculateRequested);
        for (const char* box : factors_window::kDistances) {
            QTest::keyClicks(front.findChild<QLineEdit*>(box), "1");
        }
        QTest::mouseClick(front.findChild<QPushButton*>(factors_window::kCalculate), Qt::LeftButton);
        QCOMPARE(calculateRequests.size(), 1);
        QCOMPARE(front.findChild<QLabel*>(factors_window::kTotal)->text(), QString());  // asking computes nothing
        // the wiring computes in the model and the window shows it
        study::Study model;
        for (core::Distance distance : core::kDistances) model.setDistanceText(core::Face::Front, distance, "1");
        // QVERIFY leaves the test on failure, so the factors dereferenced on the next line are
        // known to have been computed.
        QVERIFY(model.computeFactors(core::Face::Front, kCommaLocale));
        front.showFactors(*model.results().front.factors);
        QCOMPARE(front.findChild<QLabel*>(factors_window::kTotal)->text(), QString("Total = 1"));
        QVERIFY(dialogs.take().empty());
    }

    // Closing only hides the window: opening it again from the main window must bring back the
    // typed distances and the computed captions without a new calculation.
    void hiddenWindowsKeepTheirContent() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        study.computeFactors(WindowName::FrontFactors, {"1", "1", "1", "1", "1"});
        study.click(WindowName::FrontFactors, factors_window::kClose);  // "Fechar" hides
        QVERIFY(!study.window(WindowName::FrontFactors)->isVisible());
        study.click(WindowName::Main, main_window::kViewFactors);
        QVERIFY(study.window(WindowName::FrontFactors)->isVisible());
        QCOMPARE(distances(study, WindowName::FrontFactors), QStringList({"1", "1", "1", "1", "1"}));
        QCOMPARE(study.caption(WindowName::FrontFactors, factors_window::kTotal), QString("Total = 1"));
    }
};

// The class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included here, after the class is complete.
UI_TEST_MAIN(ViewFactorWindowTest)
#include "view_factor_window_test.moc"
