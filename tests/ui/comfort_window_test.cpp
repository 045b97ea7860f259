// SPDX-License-Identifier: GPL-3.0-or-later
// The comfort window: what it says before the study is complete, the worked rooms, the map and
// its closing rules.

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "study_fixture.h"
#include "ui/widgets/comfort_map_view.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

QString shown(Study& study, const char* label) { return study.caption(WindowName::Comfort, label); }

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
    study.computeCubeRoom();
    study.typeTemperatures(t[0], t[1], t[2], t[3], t[4], t[5]);
    study.click(WindowName::Main, main_window::kCalculate);
}

bool mapShown(Study& study) { return shown(study, comfort_window::kMapShare).contains("do piso atende"); }

}  // namespace

class ComfortWindowTest : public QObject {
    Q_OBJECT

private slots:
    void saysWhichComputationIsMissing() {
        Study study;
        study.click(WindowName::Main, main_window::kComfort);
        QVERIFY(study.window(WindowName::Comfort)->isVisible());
        QCOMPARE(study.window(WindowName::Comfort)->windowTitle(), QString("Conforto Radiante"));
        QCOMPARE(shown(study, comfort_window::kSituation),
                 QStringLiteral("Para a análise, calcule antes os fatores de forma das faces frontal e posterior e "
                                "as temperaturas radiantes planas (janela principal)."));
        QCOMPARE(directions(study), QStringList(6, QStringLiteral("–")));

        study.computeCubeRoom();
        study.click(WindowName::Main, main_window::kComfort);
        QCOMPARE(shown(study, comfort_window::kSituation),
                 QStringLiteral("Para a análise, calcule antes as temperaturas radiantes planas (janela principal)."));
    }

    void showsTheWorkedRooms() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        QCOMPARE(directions(study), QStringList({"25,66 °C", "20 °C", "21,17 °C", "21,17 °C", "21,17 °C", "21,17 °C"}));
        QCOMPARE(shown(study, "lb_tr_sentado"), QString("21,88 °C"));
        QCOMPARE(shown(study, "lb_tr_em_pe"), QString("22,05 °C"));
        QCOMPARE(shown(study, "lb_assimetria_frontal_posterior"), QString("5,66 K"));
        QCOMPARE(shown(study, "lb_veredito_frontal_posterior"),
                 QStringLiteral("parede quente: 0 %; atende ao limite de 23 K\n"
                                "parede fria: 0,9 %; atende ao limite de 10 K"));

        // refreshed by each successful "Calcular" while open
        study.typeTemperatures("20", "35", "20", "20", "20", "20");
        study.click(WindowName::Main, main_window::kCalculate);
        QCOMPARE(directions(study), QStringList({"21,79 °C", "21,79 °C", "21,79 °C", "21,79 °C", "28,59 °C", "20 °C"}));
        QCOMPARE(shown(study, "lb_assimetria_vertical"), QString("8,59 K"));
        QVERIFY2(shown(study, "lb_veredito_vertical").contains(QStringLiteral("não atende ao limite de 5 K")),
                 qPrintable(shown(study, "lb_veredito_vertical")));
        QCOMPARE(study.control(WindowName::Comfort, "lb_trp_teto")->accessibleDescription(),
                 QStringLiteral("Temperatura radiante plana da face voltada para o teto, em °C"));
    }

    void summarisesTheRoomAsItWasTyped() {
        Study study;
        study.click(WindowName::Main, main_window::kViewFactors);
        study.computeFactors(WindowName::FrontFactors, {"1,5", "2,4", "5,8", "1,2", "0,02"});
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), "0,08"});
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Main, main_window::kCalculate);
        study.click(WindowName::Main, main_window::kComfort);
        // each sum to the decimals of its parts, not the float sums 8,200001 and 0,09999999
        QCOMPARE(shown(study, comfort_window::kSituation),
                 QStringLiteral("Sala de 8,2 × 0,1 × 2,7 (largura × comprimento × pé-direito); elemento a 2,4 da "
                                "parede esquerda, 0,02 da frontal e 1,2 do piso."));
    }

    void refusesToMixTwoRooms() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        // the front face computed again for a wider room; the back one still holds the old
        study.computeFactors(WindowName::FrontFactors, {QString(), "2", QString(), QString(), QString()});
        study.click(WindowName::Main, main_window::kComfort);
        QCOMPARE(shown(study, comfort_window::kSituation),
                 QStringLiteral("A face posterior foi calculada com outras distâncias (d3) que a frontal: calcule "
                                "de novo a face posterior, para não misturar duas salas."));
        QCOMPARE(directions(study), QStringList(6, QStringLiteral("–")));

        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), "1"});
        study.click(WindowName::Main, main_window::kComfort);
        QVERIFY(shown(study, comfort_window::kSituation).startsWith(QStringLiteral("Sala de 3 × 2 × 2")));
    }

    void sendsBackToTheFrontWhenTheBackTookUncomputedDistances() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        // d1 typed in the front window but not computed there, then taken by the back window
        study.type(WindowName::FrontFactors, "d1", "3");
        study.click(WindowName::FrontFactors, factors_window::kOtherFace);
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), "1"});
        study.click(WindowName::Main, main_window::kComfort);
        QCOMPARE(shown(study, comfort_window::kSituation),
                 QStringLiteral("A face posterior foi calculada com outras distâncias (d1) que a frontal: calcule "
                                "de novo a face frontal e, depois, a posterior, para não misturar duas salas."));

        // as it says: the front, which hands its distances to the back, then the back
        study.computeFactors(WindowName::FrontFactors, {QString(), QString(), QString(), QString(), QString()});
        study.computeFactors(WindowName::BackFactors, {QString(), QString(), QString(), QString(), QString()});
        study.click(WindowName::Main, main_window::kComfort);
        QVERIFY(shown(study, comfort_window::kSituation).startsWith(QStringLiteral("Sala de 2 × 2 × 4")));
    }

    void mapsTheFloorOffTheGuiThread() {
        Study study;
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        QCOMPARE(shown(study, comfort_window::kMapShare), QStringLiteral("Calculando o mapa…"));  // not on this thread
        QTRY_VERIFY_WITH_TIMEOUT(mapShown(study), 20000);
        const auto* map = study.window(WindowName::Comfort)->findChild<ui::ComfortMapView*>(comfort_window::kMap);
        QVERIFY(map->result());
        QCOMPARE(map->result()->cells.size(), size_t(200 * 200));
        QCOMPARE(map->accessibleDescription(), shown(study, comfort_window::kMapShare));
        // hovering the middle of the plan names a position and a value
        QVERIFY(map->describeAt(map->rect().center() - QPoint(30, 0)).contains("assimetria de"));

        // a new axis replaces the map; choosing again before it ends cancels the one running
        auto* axis = study.control<QComboBox>(WindowName::Comfort, comfort_window::kMapAxis);
        axis->setCurrentIndex(1);
        axis->setCurrentIndex(2);
        QTRY_VERIFY_WITH_TIMEOUT(mapShown(study) && map->result()->request.axis == core::AsymmetryAxis::Vertical,
                                 20000);
        QVERIFY(shown(study, comfort_window::kMapShare).contains("vertical"));

        // behind an open box nothing changes
        study.dialogs().open = true;
        axis->setCurrentIndex(0);
        QCOMPARE(axis->currentIndex(), 2);
        study.click(WindowName::Comfort, comfort_window::kClose);
        QVERIFY(study.window(WindowName::Comfort)->isVisible());
        study.dialogs().open = false;
    }

    void closesLikeTheReport() {
        Study study;
        study.click(WindowName::Main, main_window::kComfort);
        study.click(WindowName::Comfort, comfort_window::kClose);
        QVERIFY(study.isPresent(WindowName::Comfort));
        QVERIFY(!study.window(WindowName::Comfort)->isVisible());

        study.window(WindowName::Comfort)->close();  // the frame's close button
        QVERIFY(!study.isPresent(WindowName::Comfort));

        // closed through its frame, and then the program ended, each while a map runs
        studyTheCube(study, {"20", "20", "20", "20", "30", "20"});
        study.click(WindowName::Main, main_window::kComfort);
        study.window(WindowName::Comfort)->close();
        QVERIFY(!study.isPresent(WindowName::Comfort));
        study.click(WindowName::Main, main_window::kComfort);
        study.dialogs().answers = {true};
        study.click(WindowName::Main, main_window::kQuit);
        QCOMPARE(study.dialogs().take().size(), 1u);
        QVERIFY(!study.isPresent(WindowName::Comfort));
    }
};

UI_TEST_MAIN(ComfortWindowTest)
#include "comfort_window_test.moc"
