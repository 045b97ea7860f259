// SPDX-License-Identifier: GPL-3.0-or-later
// The comfort window: what it says before the study is complete, the worked rooms, the seat's
// assessment from the occupant typed, the map and its closing rules.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "study_fixture.h"
#include "ui/files/study_files.h"
#include "ui/widgets/comfort_chart_pane.h"
#include "ui/widgets/occupant_inputs.h"
#include "ui/widgets/seat_map_view.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

// These tests run the program's windows through the Study fixture: they type distances and
// temperatures, click, and compare the captions of the comfort window as text. The order matters,
// since the comfort window needs the view factors of both faces and then the plane radiant
// temperatures before it shows values. The map is computed in the background, so a test that reads
// it first waits on mapShown. Setting dialogs().open stands for an open message box, behind which
// the window must not change. Each test makes its own Study, so nothing carries over between them.
QString shown(Study& study, const char* label) { return study.caption(WindowName::Comfort, label); }

// The order is front, back, left, right, ceiling, floor. It is not the order in which studyTheCube
// takes its temperatures, so an expected list cannot be copied from one to the other.
QStringList directions(Study& study) {
    QStringList values;
    for (const char* label :
         {"lb_trp_frontal", "lb_trp_posterior", "lb_trp_esquerda", "lb_trp_direita", "lb_trp_teto", "lb_trp_piso"}) {
        values << shown(study, label);
    }
    return values;
}

// The cube room, then these temperatures (back, ceiling, right, left, front, floor) computed.
void studyTheCube(Study& study, const QStringList& t) {
    // The list must have six entries, as they are read by index without a check. In {"20", "20",
    // "20", "20", "30", "20"} the fifth is the front wall, at 30 °C. The comfort window is not
    // opened here; the tests click for it themselves.
    study.computeCubeRoom();
    study.typeTemperatures(t[0], t[1], t[2], t[3], t[4], t[5]);
    study.click(WindowName::Main, main_window::kCalculate);
}

// The window is dereferenced unchecked, so it must be present, though it may be hidden. The map is
// found by its object name.
ui::SeatMapView* mapOf(Study& study) {
    return study.window(WindowName::Comfort)->findChild<ui::SeatMapView*>(comfort_window::kMap);
}

// Both conditions are needed. The caption alone would also accept "Mapa interrompido.", which
// stands without a result, and the result alone would not say that the caption has caught up with
// it.
bool mapShown(Study& study) {
    return mapOf(study)->result() &&
           !shown(study, comfort_window::kMapShare).startsWith(QString::fromUtf8("Calculando"));
}

// Found by type and not by name, so this relies on the window holding a single OccupantInputs.
ui::OccupantInputs* occupantOf(Study& study) {
    return study.window(WindowName::Comfort)->findChild<ui::OccupantInputs*>();
}

}  // namespace

class ComfortWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The situation names just what is lacking: both computations at first, then the temperatures
    // alone once the view factors are there.
    void saysWhichComputationIsMissing() {
        Study study;
        study.click(WindowName::Main, main_window::kComfort);
        QVERIFY(study.window(WindowName::Comfort)->isVisible());
        QCOMPARE(study.window(WindowName::Comfort)->windowTitle(), QString("Conforto Radiante"));
        QCOMPARE(shown(study, comfort_window::kSituation),
                 QString::fromUtf8("Para a análise, calcule antes os fatores de forma das faces frontal e posterior e "
                                   "as temperaturas radiantes planas (janela principal)."));
        // A dash in all six places means no value, so an incomplete study cannot be read as zeros.
        QCOMPARE(directions(study), QStringList(6, QString::fromUtf8("–")));

        study.computeCubeRoom();
        // The window is already open; clicking its button again must refresh it.
        study.click(WindowName::Main, main_window::kComfort);
        QCOMPARE(
            shown(study, comfort_window::kSituation),
            QString::fromUtf8("Para a análise, calcule antes as temperaturas radiantes planas (janela principal)."));
    }

    void showsTheWorkedRooms() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        // fixed decimals throughout, the surfaces echoed
        QCOMPARE(directions(study),
                 QStringList({"25,66 °C", "20,00 °C", "21,17 °C", "21,17 °C", "21,17 °C", "21,17 °C"}));
        // The six directions weigh differently by posture. Seated: (0,18 · 42,34 + 0,22 · 42,34 +
        // 0,30 · 45,66) / 1,4 = 21,88, where 42,34 is ceiling plus floor and also left plus right,
        // and 45,66 is front plus back. Standing gives front and back more weight, so the warm
        // front wall raises it to 22,05.
        QCOMPARE(shown(study, "lb_tr_sentado"), QString("21,88 °C"));
        QCOMPARE(shown(study, "lb_tr_em_pe"), QString("22,05 °C"));
        QCOMPARE(shown(study, "lb_superficies"),
                 QString::fromUtf8("Superfícies (°C): frontal 30,00, posterior 20,00, esquerda 20,00, direita 20,00, "
                                   "teto 20,00, piso 20,00."));
        // 25,66 for the front less 20,00 for the back. The back face sees surfaces at 20 °C alone,
        // hence its exact 20,00.
        QCOMPARE(shown(study, "lb_assimetria_frontal_posterior"), QString("5,66 K"));
        // one kind, the one the warm front wall causes
        QCOMPARE(shown(study, "lb_veredito_frontal_posterior"),
                 QString::fromUtf8("parede quente (a parede frontal, mais quente, a causa): 0,0 % de insatisfeitos, "
                                   "categoria A; atende ao limite de 23,00 K"));
        // Ceiling and floor both read 21,17, so the vertical pair has no difference to judge.
        QVERIFY(shown(study, "lb_veredito_vertical").startsWith("sem assimetria"));

        // refreshed by each successful "Calcular" while open
        study.typeTemperatures("20", "35", "20", "20", "20", "20");
        study.click(WindowName::Main, main_window::kCalculate);
        // The comfort window was not clicked again after the new temperatures; "Calcular" in the
        // main window refreshed it. With the ceiling at 35 and the rest at 20, the four walls'
        // values are equal by symmetry.
        QCOMPARE(directions(study),
                 QStringList({"21,79 °C", "21,79 °C", "21,79 °C", "21,79 °C", "28,59 °C", "20,00 °C"}));
        // 28,59 - 20,00 = 8,59, above the 5,00 K allowed for a warm ceiling, so this verdict must
        // be a refusal.
        QCOMPARE(shown(study, "lb_assimetria_vertical"), QString("8,59 K"));
        QVERIFY2(shown(study, "lb_veredito_vertical").startsWith("teto quente (o teto, mais quente, a causa)") &&
                     shown(study, "lb_veredito_vertical").contains(QString::fromUtf8("não atende ao limite de 5,00 K")),
                 qPrintable(shown(study, "lb_veredito_vertical")));
        QCOMPARE(study.control(WindowName::Comfort, "lb_trp_teto")->accessibleDescription(),
                 QString::fromUtf8("Temperatura radiante plana da face voltada para o teto, em °C"));
    }

    void summarisesTheRoomAsItWasTyped() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        // The five distances end up as ceiling, left, right, floor and facing wall. Width is 2,4 +
        // 5,8 = 8,2 and height 1,5 + 1,2 = 2,7.
        study.computeFactors(WindowName::FrontFactors, {"1,5", "2,4", "5,8", "1,2", "0,02"});
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        // An empty QString leaves its box as it is, so the back keeps the four distances handed
        // over by the click before. Its own 0,08 and the front's 0,02 add up to the length of 0,1.
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), "0,08"});
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Main, main_window::kCalculate);
        study.click(WindowName::Main, main_window::kComfort);
        // each sum to the decimals of its parts, not the float sums 8,200001 and 0,09999999
        QCOMPARE(shown(study, comfort_window::kSituation),
                 QString::fromUtf8("Sala de 8,2 × 0,1 × 2,7 (largura × comprimento × pé-direito); elemento a 2,4 da "
                                   "parede esquerda, 0,02 da frontal e 1,2 do piso."));
    }

    void refusesToMixTwoRooms() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        // the front face computed again for a wider room; the back one still holds the old
        study.computeFactors(WindowName::FrontFactors, {QString(), "2", QString(), QString(), QString()});
        study.click(WindowName::Main, main_window::kComfort);
        // Only d2 was changed, from 1 to 2, so it alone is named. The front is up to date here,
        // which is why recomputing the back is enough.
        QCOMPARE(shown(study, comfort_window::kSituation),
                 QString::fromUtf8("A face posterior foi calculada com outras distâncias que a frontal (d2 na janela "
                                   "da parede frontal): calcule de novo a face posterior, para não misturar duas "
                                   "salas."));
        // The values are withheld altogether, because a mean over two different rooms would look
        // plausible and be wrong.
        QCOMPARE(directions(study), QStringList(6, QString::fromUtf8("–")));

        // The back now takes the front's distances, and the width becomes 2 + 1 = 3 in the room
        // shown below.
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), "1"});
        study.click(WindowName::Main, main_window::kComfort);
        QVERIFY(shown(study, comfort_window::kSituation).startsWith(QString::fromUtf8("Sala de 3 × 2 × 2")));
    }

    // The opposite case to the one above: here the back has the newer distance and the front's
    // results are the old ones. Computing the back again would not help, so the advice must put
    // the front first.
    void sendsBackToTheFrontWhenTheBackTookUncomputedDistances() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        // d1 typed in the front window but not computed there, then taken by the back window
        study.type(WindowName::FrontFactors, "d1", "3");
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), "1"});
        study.click(WindowName::Main, main_window::kComfort);
        QCOMPARE(shown(study, comfort_window::kSituation),
                 QString::fromUtf8("A face posterior foi calculada com outras distâncias que a frontal (d1 na janela "
                                   "da parede frontal): calcule de novo a face frontal e, depois, a posterior, para "
                                   "não misturar duas salas."));

        // as it says: the front, which hands its distances to the back, then the back
        study.computeFactors(WindowName::FrontFactors, {QString(), QString(), QString(), QString(), QString()});
        // Both faces are computed with nothing typed, using what their boxes already hold. The
        // height is then d1 plus the distance to the floor, 3 + 1 = 4.
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), QString()});
        study.click(WindowName::Main, main_window::kComfort);
        QVERIFY(shown(study, comfort_window::kSituation).startsWith(QString::fromUtf8("Sala de 2 × 2 × 4")));
    }

    void mapsTheFloorOffTheGuiThread() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        // Read straight after the click, before the event loop has run again: had the map been
        // computed within the click, the caption would already show its outcome.
        QCOMPARE(shown(study, comfort_window::kMapShare),
                 QString::fromUtf8("Calculando o mapa…"));  // not on this thread
        // The macro keeps the event loop running while it polls, which the finished map needs in
        // order to reach the window.
        QTRY_VERIFY_WITH_TIMEOUT(mapShown(study), 20000);
        ui::SeatMapView* map = mapOf(study);
        QCOMPARE(map->result()->cells.size(), size_t(200 * 200));
        // The caption doubles as the map's accessible description, so a reader gets the share of
        // the floor without seeing the colours.
        QCOMPARE(map->accessibleDescription(), shown(study, comfort_window::kMapShare));
        // without an air temperature the PMV waits for it; the asymmetries are there
        QVERIFY(shown(study, comfort_window::kMapShare).startsWith("Informe a temperatura do ar"));
        // The cube's element stands in the middle of the plan, and its own point is described
        // differently. The 30 pixels lead to an ordinary cell.
        QVERIFY(map->describeAt(map->planRect().center() + QPoint(30, 0)).contains("assimetrias: frontal"));

        // another quantity is drawn from the cells already there, with its own fixed legend
        auto* quantity = study.control<QComboBox>(WindowName::Comfort, comfort_window::kMapAxis);
        QCOMPARE(quantity->count(), 6);
        quantity->setCurrentIndex(3);
        // Index 3 of the chooser must be the front to back asymmetry. Checked on the map and not
        // on the combo, so that the link between the two is tested.
        QCOMPARE(map->quantity(), core::SeatQuantity::FrontBack);
        // the warm front wall causes the asymmetry nearly everywhere, judged against the warm wall's
        // 23 K; along that wall, where the back departs more from t_r, as a cool wall
        QVERIFY2(shown(study, comfort_window::kMapShare).startsWith("99 % do piso atende"),
                 qPrintable(shown(study, comfort_window::kMapShare)));
        QVERIFY(shown(study, comfort_window::kMapShare).contains("A linha preta é o limite"));

        // behind an open box nothing changes
        study.dialogs().open = true;
        quantity->setCurrentIndex(0);
        // The refused choice must be undone in the combo too, or it would name a quantity that the
        // map does not show.
        QCOMPARE(quantity->currentIndex(), 3);
        study.click(WindowName::Comfort, comfort_window::kClose);
        // The click on the close button is ignored as well while the box is open.
        QVERIFY(study.window(WindowName::Comfort)->isVisible());
        study.dialogs().open = false;
    }

    void assessesTheSeatFromTheOccupantTyped() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        QVERIFY(shown(study, "lb_veredito_assento").startsWith("Informe a temperatura do ar"));
        QCOMPARE(shown(study, "lb_pmv"), QString::fromUtf8("–"));
        ui::OccupantInputs* occupant = occupantOf(study);
        QTest::keyClicks(occupant->box(ui::OccupantBox::AirTemperature), "22");
        QCOMPARE(shown(study, "lb_tr_postura"), QString("21,88 °C"));
        // The mean of air and radiant temperature: (22,00 + 21,88) / 2 = 21,94.
        QCOMPARE(shown(study, "lb_temperatura_operativa"), QString("21,94 °C"));
        QCOMPARE(shown(study, "lb_pmv"), QString("-0,83"));
        // Computed from the unrounded PMV: putting the -0,83 shown above into the PPD formula
        // would give 19,5 %.
        QCOMPARE(shown(study, "lb_ppd"), QString("19,4 %"));
        // ISO 7730's widest category ends at a PMV of ±0,7, and -0,83 is beyond it.
        QCOMPARE(shown(study, "lb_categoria_corpo"), QString("nenhuma"));
        QCOMPARE(shown(study, "lb_veredito_assento"),
                 QString::fromUtf8("Pela ISO 7730:2005 (anexo A), o assento não atinge categoria alguma (A, B ou C); "
                                   "decide o corpo inteiro (PMV)."));
        QCOMPARE(shown(study, "lb_local_piso"), QString("20,00 °C"));
        QCOMPARE(shown(study, "lb_local_corrente_de_ar"), QString("8,7 %"));
        // ASHRAE 55's row says nothing under ISO 7730, not even a dash a reader would read
        const auto* ashraeRow = study.window(WindowName::Comfort)->findChild<QLabel*>("lb_ashrae");
        // isHidden() asks whether the row itself was hidden, whatever the state of its parents, so
        // the answer does not depend on the window being on screen.
        QVERIFY(ashraeRow->isHidden());

        // the study's own point on the map tells exactly the window's values
        QTRY_VERIFY_WITH_TIMEOUT(mapShown(study), 20000);
        ui::SeatMapView* map = mapOf(study);
        // The cell of the study's element comes from the request the map was computed for, so the
        // point tested below is the one the map itself marks.
        const core::GridPosition at = core::studyCell(map->result()->request);
        const QRect plan = map->planRect();
        // The centre of the cell in pixels, with 200 cells each way: on a plan 400 pixels wide,
        // column 99 gives 99,5 · 400 / 200 = 199. Without the half, the point would sit on the
        // cell's border and could be read as its neighbour.
        const QPoint marker(plan.left() + static_cast<int>((at.cellColumn + 0.5) * plan.width() / 200),
                            plan.top() + static_cast<int>((at.cellRow + 0.5) * plan.height() / 200));
        const QString there = map->describeAt(marker);
        QVERIFY2(there.startsWith("O elemento do estudo, a 1,00 da parede esquerda e 1,00 da parede frontal") &&
                     there.contains("PMV -0,83, PPD 19,4 %, t_o 21,94 °C") &&
                     there.contains("frontal – posterior 5,66 K"),
                 qPrintable(there));
        // A step of slightly over two cells, enough to leave the element's own. On a 400 pixel
        // plan it is 5 pixels, or 2,5 cells; a cell is 2 m / 200 = 0,01 m here, so the distance
        // still begins with 1,0.
        const QString next = map->describeAt(marker + QPoint(plan.width() / 100 + 1, 0));
        QVERIFY2(next.startsWith("Ponto a 1,0"), qPrintable(next));

        // ASHRAE 55, standing: its own sentence and the numbers it computed with
        occupant->method()->setCurrentIndex(1);
        // Index 1 is standing, so the radiant temperature changes from 21,88 to the 22,05 found
        // for the standing posture in showsTheWorkedRooms.
        occupant->posture()->setCurrentIndex(1);
        QCOMPARE(shown(study, "lb_tr_postura"), QString("22,05 °C"));
        QVERIFY2(shown(study, "lb_veredito_assento")
                     .startsWith("Pela ASHRAE 55-2020 (PMV, 5.3; desconforto local, 5.3.4), o assento não atende ao "
                                 "critério: falha o corpo inteiro (PMV) (PMV de -0,"),
                 qPrintable(shown(study, "lb_veredito_assento")));
        QVERIFY(!ashraeRow->isHidden());
        QVERIFY(shown(study, "lb_ashrae").startsWith("velocidade relativa do ar 0,16 m/s"));
        // The captions and first digits are compared, not whole values, so this does not pin the
        // cooling effect or the SET exactly.
        QVERIFY2(shown(study, "lb_ashrae").contains(", efeito de resfriamento 0,") &&
                     shown(study, "lb_ashrae").contains(", SET 2"),
                 qPrintable(shown(study, "lb_ashrae")));
        // its own local heading and no ISO category in the seat's sentence
        QVERIFY(!shown(study, "lb_veredito_assento").contains("ISO"));
    }

    // An adaptive method: its model's verdict naming the standard and clause, the outdoor
    // temperature it asks for first, the local items kept, and its chart beside the map.
    void judgesTheSeatByTheAdaptiveModels() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        ui::OccupantInputs* occupant = occupantOf(study);
        QTest::keyClicks(occupant->box(ui::OccupantBox::AirTemperature), "22");
        // Indexes 2 and 3 of the method chooser are the adaptive models of ASHRAE 55 and EN
        // 16798-1; 0 and 1 are the PMV methods. The missing outdoor temperature is asked for
        // before any verdict is given.
        occupant->method()->setCurrentIndex(2);
        QCOMPARE(shown(study, "lb_veredito_assento"),
                 QString::fromUtf8("Informe a temperatura média externa predominante para avaliar o assento pelo "
                                   "modelo adaptativo da ASHRAE 55-2020, 5.4."));
        QTest::keyClicks(occupant->box(ui::OccupantBox::OutdoorTemperature), "15");
        // t_o 21,94 °C; t_cmf = 0,31 · 15 + 17,8 = 22,45: within 90 % (20,0 to 25,0)
        const QString verdict = shown(study, "lb_veredito_assento");
        QVERIFY2(verdict.startsWith(QString::fromUtf8("Pela ASHRAE 55-2020, 5.4 (modelo adaptativo), a temperatura "
                                                      "operativa de 21,94 °C é aceitável para 90 % dos ocupantes")),
                 qPrintable(verdict));
        QVERIFY2(verdict.contains(QString::fromUtf8("condição que o usuário afirma")), qPrintable(verdict));
        // The floor item reads as it does under ISO 7730: changing the model replaces the
        // whole-body verdict and leaves the local items.
        QCOMPARE(shown(study, "lb_local_piso"), QString("20,00 °C"));
        // the chart, once in sight, is the model's
        study.window(WindowName::Comfort)->findChild<QPushButton*>("bt_mostrar_carta")->click();
        // The pane makes its content when it is first seen, so the button that reveals it has to
        // be clicked before content() is tested.
        auto* pane = study.window(WindowName::Comfort)->findChild<ui::ComfortChartPane*>();
        QVERIFY(pane->content());
        QCOMPARE(pane->kind(), ui::ChartKind::Adaptive);
        QVERIFY2(pane->summary()->text().startsWith(QString::fromUtf8(
                     "A temperatura operativa do assento (21,94 °C) está dentro da faixa de 90 % de aceitabilidade")),
                 qPrintable(pane->summary()->text()));

        // EN 16798-1: its own box's name, its category
        occupant->method()->setCurrentIndex(3);
        // The same box serves both adaptive models under another name. The 15 typed for ASHRAE
        // stays in it, which is why the EN verdict follows without new typing.
        QCOMPARE(occupant->box(ui::OccupantBox::OutdoorTemperature)->accessibleName(),
                 QString::fromUtf8("Temperatura externa média móvel (°C)"));
        // θ_c = 0,33 · 15 + 18,8 = 23,75 -> 23,8: I from 20,8 to 25,8
        QVERIFY2(shown(study, "lb_veredito_assento")
                     .startsWith(QString::fromUtf8("Pela EN 16798-1:2019, anexo B.2.2 (modelo adaptativo), a "
                                                   "temperatura operativa de 21,94 °C está na categoria I")),
                 qPrintable(shown(study, "lb_veredito_assento")));
        QVERIFY(pane->summary()->text().contains("categoria I"));
        // back to a PMV method: the psychrometric chart again
        occupant->method()->setCurrentIndex(0);
        // The pane stays in sight while the method changes, so this also checks that it drops the
        // adaptive view by itself.
        QCOMPARE(pane->kind(), ui::ChartKind::Psychrometric);
        QVERIFY(pane->summary()->text().startsWith("O ponto do assento"));
    }

    // What an assistive technology or a combo's own list can do behind a box: each is put back.
    void noInputChangesBehindAnOpenBox_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");  // of a combo; -1 for a box, which is typed into
        // The rows are named after the boxes' object names, by which the test then finds each one.
        for (const char* box :
             {"tx_temperatura_ar", "tx_umidade", "tx_velocidade_ar", "tx_taxa_metabolica", "tx_isolamento_roupa",
              "tx_turbulencia", "tx_diferenca_vertical", "tx_velocidade_tornozelos"}) {
            QTest::newRow(box) << box << -1;
        }
        // For a combo, the index must differ from the one it holds at the start; otherwise setting
        // it would change nothing and the test would pass without testing.
        QTest::newRow("posture") << "cb_postura" << 1;
        QTest::newRow("method") << "cb_metodo" << 1;
        QTest::newRow("typical activity") << "cb_atividade" << 5;
        QTest::newRow("typical clothing") << "cb_vestimenta" << 5;
        QTest::newRow("map quantity") << comfort_window::kMapAxis << 2;
    }
    void noInputChangesBehindAnOpenBox() {
        QFETCH(QString, control);
        QFETCH(int, index);
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        // A valid air temperature is needed for there to be a PMV at all; with dashes before and
        // after, comparing them would prove nothing.
        occupantOf(study)->box(ui::OccupantBox::AirTemperature)->setText("22");
        const QTemporaryDir dir;
        study.dialogs().paths = {dir.filePath("sala.assimetria")};
        // Saving clears the window's modified mark, which the test needs as its starting point: a
        // change that slipped through would set it again.
        QVERIFY(study.study().files().saveAs());
        study.dialogs().take();
        const ui::OccupantTexts before = occupantOf(study)->texts();
        const QString pmv = shown(study, "lb_pmv");
        QWidget* main = study.window(WindowName::Main);
        QWidget* comfort = study.window(WindowName::Comfort);
        // All five choices are read, not just the one under test, because a typical activity or
        // clothing could also move other controls.
        const auto choices = [comfort] {
            QList<int> indexes;
            for (const char* combo : {"cb_mapa", "cb_atividade", "cb_vestimenta", "cb_postura", "cb_metodo"})
                indexes << comfort->findChild<QComboBox*>(combo)->currentIndex();
            return indexes;
        };
        const QList<int> chosen = choices();
        study.dialogs().open = true;
        if (index < 0) {
            // setText changes the box without a key press, the way an assistive technology would,
            // so blocking the keyboard alone is not enough.
            comfort->findChild<QLineEdit*>(control)->setText("35");
        } else {
            auto* combo = comfort->findChild<QComboBox*>(control);
            combo->setCurrentIndex(index);
            // setCurrentIndex emits currentIndexChanged but not activated, which Qt keeps for a
            // choice made by the user. It is emitted by hand so that code listening to either
            // signal is tried.
            emit combo->activated(index);
        }
        // The box is closed before the comparisons, so they see what remains afterwards, not a
        // change held back until then.
        study.dialogs().open = false;
        QCOMPARE(occupantOf(study)->texts(), before);
        QCOMPARE(shown(study, "lb_pmv"), pmv);
        QVERIFY(!main->isWindowModified());
        QCOMPARE(choices(), chosen);
        // once the box has gone the same change is taken
        if (index < 0) {
            // Repeating the same edit shows that the refusal came from the open box and not from
            // the value. The combos are not tried again.
            comfort->findChild<QLineEdit*>(control)->setText("35");
            QCOMPARE(comfort->findChild<QLineEdit*>(control)->text(), "35");
            // The accepted edit must mark the study as modified, the counterpart of the check made
            // behind the box.
            QVERIFY(main->isWindowModified());
        }
    }

    void aBadEntryHoldsTheAssessmentAndIsNamed() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        ui::OccupantInputs* occupant = occupantOf(study);
        occupant->box(ui::OccupantBox::AirTemperature)->setText("22");
        occupant->box(ui::OccupantBox::AirSpeed)->setText("0.1");  // a point where the locale has a comma
        // The message gives the name of the field at fault, so it can be found without seeing the
        // mark on it.
        QCOMPARE(shown(study, "lb_veredito_assento"),
                 QString::fromUtf8("Corrija a entrada marcada: Velocidade do ar (m/s)."));
        QCOMPARE(shown(study, "lb_pmv"), QString::fromUtf8("–"));
        // The map goes along with the assessment: one drawn from the earlier entries would
        // contradict the dashes beside it.
        QVERIFY(!mapOf(study)->result());
        QVERIFY(study.dialogs().take().empty());  // no message box
        // With the comma the entry is valid, and the PMV is again the -0,83 that
        // assessesTheSeatFromTheOccupantTyped finds without touching the speed.
        occupant->box(ui::OccupantBox::AirSpeed)->setText("0,1");
        QCOMPARE(shown(study, "lb_pmv"), QString("-0,83"));
    }

    void fecharStopsARunningMap() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        occupantOf(study)->method()->setCurrentIndex(1);  // ASHRAE 55 with 0,16 m/s: the longer map
        occupantOf(study)->box(ui::OccupantBox::AirTemperature)->setText("22");
        QCOMPARE(shown(study, comfort_window::kMapShare), QString::fromUtf8("Calculando o mapa…"));
        study.click(WindowName::Comfort, comfort_window::kClose);
        // The window is hidden and not destroyed by this button, so its caption can still be read.
        QCOMPARE(shown(study, comfort_window::kMapShare), QString::fromUtf8("Mapa interrompido."));
        // Time for a late result to arrive. If the computation went on after closing, it could
        // deliver its cells during this wait and the next check would fail.
        QTest::qWait(300);
        QVERIFY(!mapOf(study)->result());
        // shown again, it maps again
        study.click(WindowName::Main, main_window::kComfort);
        QTRY_VERIFY_WITH_TIMEOUT(mapShown(study), 20000);
    }

    void drawsALongNarrowRoomReadably() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        // The width is 0,61 + 0,61 = 1,22 and the length 17 + 17 = 34, a ratio of about 1 to 28.
        // Drawn to one scale, a plan 280 pixels long would be 10 wide.
        study.computeFactors(WindowName::FrontFactors, {"1,5", "0,61", "0,61", "1,2", "17"});
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), "17"});
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Main, main_window::kCalculate);
        study.click(WindowName::Main, main_window::kComfort);
        QTRY_VERIFY_WITH_TIMEOUT(mapShown(study), 20000);
        ui::SeatMapView* map = mapOf(study);
        QVERIFY(map->planRect().width() >= 64);  // 1,22 m across 34 m: not a 10 px strip
        // A value above 1 tells that the two directions are drawn at different scales, which is
        // how the minimum width is kept.
        QVERIFY(map->stretch() > 1);
    }

    void closesLikeTheReport() {
        Study study;
        study.click(WindowName::Main, main_window::kComfort);
        study.click(WindowName::Comfort, comfort_window::kClose);
        // The window's own button hides it and keeps it, while closing it through the frame
        // removes it from the program. isPresent and isVisible tell the two apart.
        QVERIFY(study.isPresent(WindowName::Comfort));
        QVERIFY(!study.window(WindowName::Comfort)->isVisible());

        study.window(WindowName::Comfort)->close();  // the frame's close button
        QVERIFY(!study.isPresent(WindowName::Comfort));

        // closed through its frame, and then the program ended, each while a map runs
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        // Opening the window on a complete study starts a map, so the close that follows without
        // any wait hits a running computation. The window must go without waiting for it or being
        // reached by its result.
        study.click(WindowName::Main, main_window::kComfort);
        study.window(WindowName::Comfort)->close();
        QVERIFY(!study.isPresent(WindowName::Comfort));
        study.click(WindowName::Main, main_window::kComfort);
        // The answer is set in advance, because quitting asks for confirmation within the click
        // itself.
        study.dialogs().answers = {true};
        study.click(WindowName::Main, main_window::kQuit);
        // Exactly one question is expected on quitting, with no further box about the map that was
        // interrupted.
        QCOMPARE(study.dialogs().take().size(), 1u);
        QVERIFY(!study.isPresent(WindowName::Comfort));
    }
};

UI_TEST_MAIN(ComfortWindowTest)
#include "comfort_window_test.moc"
