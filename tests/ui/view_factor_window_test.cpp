// SPDX-License-Identifier: GPL-3.0-or-later
// The two view-factor windows: first open, the mirrored geometry, the typical study end to end
// and what a failed computation leaves on screen.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "study_fixture.h"
#include "ui/windows/view_factor_window.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

// The label of each partial factor, in the order of the core's table.
constexpr const char* kPartialFactorLabels[] = {"lb_frontal_I", "lb_frontal_II", "lb_frontal_III", "lb_frontal_IV",
                                                "lb_teto_I",    "lb_teto_II",    "lb_piso_I",      "lb_piso_II",
                                                "lb_esq_I",     "lb_esq_II",     "lb_dir_I",       "lb_dir_II"};

constexpr const char* kFirstCaptions[] = {"I", "II", "III", "IV", "I", "II", "I", "II", "I", "II", "I", "II"};

QStringList partials(Study& study, WindowName name) {
    QStringList captions;
    for (const char* label : kPartialFactorLabels) captions << study.caption(name, label);
    return captions;
}

QStringList firstCaptions() {
    QStringList captions;
    for (const char* caption : kFirstCaptions) captions << caption;
    return captions;
}

QStringList distances(Study& study, WindowName name) {
    QStringList texts;
    for (const char* box : {"d1", "d2", "d3", "d4", "d5"}) texts << study.control<QLineEdit>(name, box)->text();
    return texts;
}

QStringList surfaceCaptions(Study& study, WindowName name, const char* wallLabel) {
    QStringList captions;
    for (const char* label : {"lb_teto", "lb_piso", "lb_esq", "lb_dir", wallLabel, "lb_total"}) {
        captions << study.caption(name, label);
    }
    return captions;
}

}  // namespace

class ViewFactorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void firstOpenShowsEmptyBoxesAndDesignCaptions() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        QWidget* front = study.window(WindowName::formFrontal);
        QVERIFY(front->isVisible());
        QCOMPARE(front->windowTitle(), QString("Parede Frontal - Fator de Forma"));
        QCOMPARE(front->size(), QSize(473, 473));
        QVERIFY(!(front->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(distances(study, WindowName::formFrontal), QStringList({"", "", "", "", ""}));
        QCOMPARE(partials(study, WindowName::formFrontal), firstCaptions());
        QCOMPARE(surfaceCaptions(study, WindowName::formFrontal, "lb_frontal"),
                 QStringList({"Teto", "Piso", "Lateral Esquerda", "Lateral Direita", "Frontal", ""}));
        QCOMPARE(front->focusWidget(), study.control(WindowName::formFrontal, "d1"));
        QCOMPARE(study.control(WindowName::formFrontal, "Label6")->toolTip(), QString("Pé-direito do ambiente"));
        QCOMPARE(study.control(WindowName::formFrontal, "Command1")->toolTip(),
                 QString("Clique aqui para calcular os fatores de forma"));
        QVERIFY(!study.isPresent(WindowName::formPosterior));
    }

    void backWindowIsTheMirrorImage() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        study.type(WindowName::formFrontal, "d1", "1,6");
        study.type(WindowName::formFrontal, "d2", "1");
        study.type(WindowName::formFrontal, "d3", "3");
        study.type(WindowName::formFrontal, "d4", "1,1");
        study.click(WindowName::formFrontal, "Command2");
        QWidget* back = study.window(WindowName::formPosterior);
        QVERIFY(back->isVisible());
        QCOMPARE(back->windowTitle(), QString("Parede Posterior - Fator de Forma"));
        QCOMPARE(distances(study, WindowName::formPosterior), QStringList({"1,6", "3", "1", "1,1", ""}));
        for (const char* box : {"d1", "d2", "d3", "d4"})
            QVERIFY(!study.control(WindowName::formPosterior, box)->isEnabled());
        QCOMPARE(back->focusWidget(), study.control(WindowName::formPosterior, "d5"));
        // the room's right wall is drawn on the left
        QVERIFY(study.control(WindowName::formPosterior, "lb_dir")->x() <
                study.control(WindowName::formPosterior, "lb_esq")->x());
        QVERIFY(study.control(WindowName::formFrontal, "lb_esq")->x() <
                study.control(WindowName::formFrontal, "lb_dir")->x());
        QCOMPARE(study.control<QPushButton>(WindowName::formPosterior, "Command2")->text(), QString("Parede Frontal"));
        QCOMPARE(study.caption(WindowName::formPosterior, "lb_pos"), QString("Posterior"));
    }

    void typicalStudyFromStartToResults() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        study.computeFactors(WindowName::formFrontal, {"1,6", "1", "3", "1,1", "2"});
        QVERIFY(study.dialogs().take().empty());
        QCOMPARE(surfaceCaptions(study, WindowName::formFrontal, "lb_frontal"),
                 QStringList({"Teto: 0,138", "Piso: 0,2092", "Lat. Esq.: 0,2169", "Lat. Dir.: 0,0394",
                              "Frontal: 0,3965", "Total = 1"}));
        // the front "Calcular" already made the back window, hidden, with the mirrored geometry
        QVERIFY(study.isPresent(WindowName::formPosterior));
        QVERIFY(!study.window(WindowName::formPosterior)->isVisible());

        study.click(WindowName::formFrontal, "Command2");
        study.computeFactors(WindowName::formPosterior, {QString(), QString(), QString(), QString(), "2,5"});
        QVERIFY(study.dialogs().take().empty());
        // filed mirrored: the viewer's left seen from the back is the room's right
        QCOMPARE(surfaceCaptions(study, WindowName::formPosterior, "lb_pos"),
                 QStringList({"Teto: 0,1652", "Piso: 0,2357", "Lat. Esq.: 0,2391", "Lat. Dir.: 0,0528",
                              "Posterior: 0,3073", "Total = 1"}));

        study.typeTemperatures("20", "24", "21", "19", "30", "18");
        study.click(WindowName::Form1, "Command3");
        QVERIFY(study.dialogs().take().empty());
        for (const char* label : {"lb_Trp_frontal", "lb_Trp_posterior", "lb_Trp_diferenca"}) {
            QVERIFY2(study.caption(WindowName::Form1, label) != "N/D", label);
        }
        const double front = study.caption(WindowName::Form1, "lb_Trp_frontal").replace(',', '.').toDouble();
        const double back = study.caption(WindowName::Form1, "lb_Trp_posterior").replace(',', '.').toDouble();
        const double difference = study.caption(WindowName::Form1, "lb_Trp_diferenca").replace(',', '.').toDouble();
        QVERIFY(front > back);
        QVERIFY(qAbs(difference - (front - back)) <= 0.011);
    }

    void emptyD4StopsAfterTheFirstTwoFactors() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        study.computeFactors(WindowName::formFrontal, {"1", "1", "1", "", "1"});
        const QStringList shown = partials(study, WindowName::formFrontal);
        QCOMPARE(shown.mid(0, 2), QStringList({"0,1385", "0,1385"}));
        QCOMPARE(shown.mid(2), firstCaptions().mid(2));
        QCOMPARE(study.dialogs().take().at(0).text,
                 QString("Verifique se os valores digitados são números válidos. Código do Erro: 13"));
        QCOMPARE(study.caption(WindowName::formFrontal, "lb_total"), QString());
        QCOMPARE(study.store().factorsFront.wall, 0.0f);
    }

    void zeroDistanceToTheWallDividesByZero() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        study.computeFactors(WindowName::formFrontal, {"1", "1", "1", "1", "0"});
        const std::vector<ShownBox> expected{
            {"plain", "Assimetria da Temperatura Radiante",
             "Ocorreu divisão por zero. Verifique os dados inseridos e tente novamente. Erro n°: 11"}};
        QCOMPARE(study.dialogs().take(), expected);
        QCOMPARE(partials(study, WindowName::formFrontal), firstCaptions());

        study.computeFactors(WindowName::formFrontal, {"1", "0", "1", "1", "0"});
        QCOMPARE(study.dialogs().take().at(0).title, QString("Erro!"));
    }

    void backCalculateWithEmptyD5ChangesNoLabel() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        study.computeFactors(WindowName::formFrontal, {"1", "1", "1", "1", "1"});
        study.click(WindowName::formFrontal, "Command2");
        study.click(WindowName::formPosterior, "Command1");
        QCOMPARE(study.dialogs().take().size(), size_t(1));
        QCOMPARE(partials(study, WindowName::formPosterior), firstCaptions());
        QCOMPARE(surfaceCaptions(study, WindowName::formPosterior, "lb_pos"),
                 QStringList({"Teto", "Piso", "Lateral Esquerda", "Lateral Direita", "Posterior", ""}));
    }

    void editedFrontDistanceReachesTheBackOnlyOnACopy() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        study.computeFactors(WindowName::formFrontal, {"1", "1", "1", "1", "1"});
        study.click(WindowName::formFrontal, "Command2");
        study.type(WindowName::formFrontal, "d1", "2");
        study.computeFactors(WindowName::formPosterior, {QString(), QString(), QString(), QString(), "1"});
        QCOMPARE(study.control<QLineEdit>(WindowName::formPosterior, "d1")->text(), QString("1"));
        QCOMPARE(study.caption(WindowName::formPosterior, "lb_pos"), QString("Posterior: 0,5541"));

        study.click(WindowName::formPosterior, "Command2");  // back to the front: nothing copied
        QCOMPARE(study.control<QLineEdit>(WindowName::formPosterior, "d1")->text(), QString("1"));
        study.click(WindowName::formFrontal, "Command1");  // the front "Calcular" copies first
        QCOMPARE(study.control<QLineEdit>(WindowName::formPosterior, "d1")->text(), QString("2"));

        // an assistive technology sets text as setText does, disabled or not: the copy stays
        study.control<QLineEdit>(WindowName::formPosterior, "d2")->setText("7");
        QCOMPARE(study.control<QLineEdit>(WindowName::formPosterior, "d2")->text(), QString("1"));
    }

    void aWindowAloneOnlySaysWhatWasAsked() {
        core::FactorStore store;
        ScriptedDialogs dialogs;
        ui::ViewFactorWindow front({store, dialogs, [] { return kCommaLocale; }}, core::Face::Front);
        QSignalSpy calculateRequests(&front, &ui::ViewFactorWindow::calculateRequested);
        for (const char* box : {"d1", "d2", "d3", "d4", "d5"}) {
            QTest::keyClicks(front.findChild<QLineEdit*>(box), "1");
        }
        QTest::mouseClick(front.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(calculateRequests.size(), 1);
        QCOMPARE(front.findChild<QLabel*>("lb_total")->text(), QString());  // asking computes nothing
        QVERIFY(front.calculate());
        QCOMPARE(front.findChild<QLabel*>("lb_total")->text(), QString("Total = 1"));
        QVERIFY(dialogs.take().empty());
    }

    void hiddenWindowsKeepTheirContent() {
        Study study;
        study.click(WindowName::Form1, "Command1");
        study.computeFactors(WindowName::formFrontal, {"1", "1", "1", "1", "1"});
        study.click(WindowName::formFrontal, "Command3");  // "Fechar" hides
        QVERIFY(!study.window(WindowName::formFrontal)->isVisible());
        study.click(WindowName::Form1, "Command1");
        QVERIFY(study.window(WindowName::formFrontal)->isVisible());
        QCOMPARE(distances(study, WindowName::formFrontal), QStringList({"1", "1", "1", "1", "1"}));
        QCOMPARE(study.caption(WindowName::formFrontal, "lb_total"), QString("Total = 1"));
    }
};

UI_TEST_MAIN(ViewFactorWindowTest)
#include "view_factor_window_test.moc"
