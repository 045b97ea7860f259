// SPDX-License-Identifier: GPL-3.0-or-later
// "Exibir › Unidades": a study switched to IP shows its boxes, results, captions and verdicts in
// °F, and switched back shows every text as it was.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <QChart>
#include <QScatterSeries>
#include <QValueAxis>

#include <memory>

#include "study_fixture.h"
#include "ui/widgets/comfort_chart.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

QAction* unitsItem(Study& study, const char* key) {
    QAction* menu = nullptr;
    for (QAction* action : study.window(WindowName::Main)->findChild<QMenuBar*>()->findChildren<QAction*>()) {
        if (action->text().startsWith(QString::fromUtf8(key))) menu = action;
    }
    if (!menu) qFatal("no item %s", key);
    return menu;
}

double number(QString text) { return text.replace(',', '.').toDouble(); }

}  // namespace

class UnitsTest : public QObject {
    Q_OBJECT

private slots:
    void switchingConvertsTheBoxesAndBackGivesThemAsTyped() {
        Study study;
        study.computeWorkedRoom();
        study.typeTemperatures("20,5", "24", "21", "19", "30", "18,5");
        study.click(WindowName::Main, main_window::kCalculate);
        const QStringList boxes{"t_pos", "t_teto", "t_dir", "t_esq", "t_front", "t_piso"};
        QStringList typed, siResults;
        for (const QString& box : boxes) typed << study.control<QLineEdit>(WindowName::Main, qPrintable(box))->text();
        for (const char* label : {"lb_Trp_frontal", "lb_Trp_posterior", "lb_Trp_diferenca"}) {
            siResults << study.caption(WindowName::Main, label);
        }
        const QString siCaption = study.caption(WindowName::Main, "Label22");
        const QString siVerdict = study.control<QLabel>(WindowName::Main, "lb_Trp_diferenca")->toolTip();

        unitsItem(study, "&IP")->trigger();
        QVERIFY(unitsItem(study, "&IP")->isChecked());
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_pos")->text(), QString("68,9"));
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_teto")->text(), QString("75.2"));
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_piso")->text(), QString("64.4,5"));  // read as 18
        QCOMPARE(study.caption(WindowName::Main, "Label22"), QString::fromUtf8("Entre com as temperaturas, em °F."));
        QVERIFY(
            study.control<QLineEdit>(WindowName::Main, "t_pos")->accessibleName().endsWith(QString::fromUtf8("°F")));
        QVERIFY(qAbs(number(study.caption(WindowName::Main, "lb_Trp_frontal")) - (number(siResults[0]) * 1.8 + 32)) <
                0.011);
        QVERIFY(qAbs(number(study.caption(WindowName::Main, "lb_Trp_diferenca")) - number(siResults[2]) * 1.8) < 0.011);
        const QString verdict = study.control<QLabel>(WindowName::Main, "lb_Trp_diferenca")->toolTip();
        QVERIFY2(verdict.contains(QString::fromUtf8("limite de 18 °F")), qPrintable(verdict + "/" + siVerdict));
        QVERIFY(!verdict.contains(" K"));

        unitsItem(study, "&SI")->trigger();
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(study.control<QLineEdit>(WindowName::Main, qPrintable(boxes[i]))->text(), typed[i]);
        }
        QCOMPARE(study.caption(WindowName::Main, "lb_Trp_frontal"), siResults[0]);
        QCOMPARE(study.caption(WindowName::Main, "lb_Trp_diferenca"), siResults[2]);
        QCOMPARE(study.caption(WindowName::Main, "Label22"), siCaption);
        QCOMPARE(study.control<QLabel>(WindowName::Main, "lb_Trp_diferenca")->toolTip(), siVerdict);
    }

    // Typed in IP, a study goes to SI and back with its texts as typed; a box edited in SI is converted.
    void typedInIpGoesToSiAndBackAsTyped() {
        Study study;
        study.computeWorkedRoom();
        unitsItem(study, "&IP")->trigger();
        study.typeTemperatures("70", "75.3", "69.8", "66.2", "86", "64.4");
        unitsItem(study, "&SI")->trigger();
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_pos")->text(), QString("21,11"));
        study.type(WindowName::Main, main_window::kFrontWall, "30");
        unitsItem(study, "&IP")->trigger();
        const QStringList boxes{"t_pos", "t_teto", "t_dir", "t_esq", "t_front", "t_piso"};
        const QStringList expected{"70", "75.3", "69.8", "66.2", "86", "64.4"};
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(study.control<QLineEdit>(WindowName::Main, qPrintable(boxes[i]))->text(), expected[i]);
        }
        study.type(WindowName::Main, main_window::kFrontWall, "86.5");
        unitsItem(study, "&SI")->trigger();
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_front")->text(), QString("30.278"));
        QCOMPARE(study.control<QLineEdit>(WindowName::Main, "t_pos")->text(), QString("21,11"));
    }

    // Saved in IP, the study opens in IP with its texts and results, the units chosen in the menu;
    // "Novo" is SI again.
    void aStudySavedInIpOpensInIp() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sala.assimetria");
        Study original;
        original.computeWorkedRoom();
        unitsItem(original, "&IP")->trigger();
        original.typeTemperatures("68", "75.2", "69.8", "66.2", "86", "64.4");
        original.click(WindowName::Main, main_window::kCalculate);
        const QString result = original.caption(WindowName::Main, "lb_Trp_frontal");
        original.dialogs().paths = {path};
        QVERIFY(original.study().files().saveAs());
        QCOMPARE(original.dialogs().take().size(), 1u);  // the file dialog
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.contains("\"version\": 2,") && saved.contains("\"units\": \"IP\""));

        Study reopened;
        QVERIFY(reopened.study().files().openPath(path));
        QCOMPARE(reopened.dialogs().take().size(), 0u);
        QVERIFY(unitsItem(reopened, "&IP")->isChecked());
        QCOMPARE(reopened.control<QLineEdit>(WindowName::Main, "t_pos")->text(), QString("68"));
        QCOMPARE(reopened.caption(WindowName::Main, "lb_Trp_frontal"), result);
        QCOMPARE(reopened.caption(WindowName::Main, "Label22"), QString::fromUtf8("Entre com as temperaturas, em °F."));
        reopened.study().files().newStudy();
        QVERIFY(unitsItem(reopened, "&SI")->isChecked());
        QCOMPARE(reopened.caption(WindowName::Main, "Label22"), QString::fromUtf8("Entre com as temperaturas, em °C."));
    }

    // The comfort window's occupant and seat follow: the air temperature box in °F, the results in
    // °F, its captions naming °F and ft/min.
    void theComfortWindowFollows() {
        Study study;
        study.computeWorkedRoom();
        study.typeTemperatures("20", "24", "21", "19", "30", "18");
        study.click(WindowName::Main, main_window::kCalculate);
        study.click(WindowName::Main, "Command6");
        study.type(WindowName::Comfort, "tx_temperatura_ar", "23");
        const QString siMean = study.caption(WindowName::Comfort, "lb_tr_sentado");
        unitsItem(study, "&IP")->trigger();
        QCOMPARE(study.control<QLineEdit>(WindowName::Comfort, "tx_temperatura_ar")->text(), QString("73,4"));
        QCOMPARE(study.control<QLineEdit>(WindowName::Comfort, "tx_velocidade_ar")->text(), QString("19,7"));
        const QString mean = study.caption(WindowName::Comfort, "lb_tr_sentado");
        QVERIFY2(mean.endsWith(QString::fromUtf8(" °F")), qPrintable(mean));
        QVERIFY(qAbs(number(mean.section(' ', 0, 0)) - (number(siMean.section(' ', 0, 0)) * 1.8 + 32)) < 0.011);
        QVERIFY(study.control<QLineEdit>(WindowName::Comfort, "tx_velocidade_ar")->accessibleName().contains("ft/min"));
        QVERIFY(study.control<QLineEdit>(WindowName::Comfort, "tx_temperatura_externa")
                    ->accessibleName()
                    .endsWith(QString::fromUtf8("(°F)")));
        unitsItem(study, "&SI")->trigger();
        QCOMPARE(study.control<QLineEdit>(WindowName::Comfort, "tx_temperatura_ar")->text(), QString("23"));
        QCOMPARE(study.control<QLineEdit>(WindowName::Comfort, "tx_velocidade_ar")->text(), QString("0,1"));
        QCOMPARE(study.caption(WindowName::Comfort, "lb_tr_sentado"), siMean);
    }

    // A chart of a seat in IP: its points and axes in °F and ft/min, its ticks at round steps.
    void theChartsAreDrawnInTheUnits() {
        core::Occupant occupant;
        occupant.airTemperature = 24;
        occupant.airSpeed = 0.3;
        occupant.method = core::ComfortMethod::Ashrae55;
        occupant.units = core::UnitSystem::IP;
        const std::optional<ui::ChartContent> content =
            ui::chartContent(ui::chartInput(occupant, 24), ui::ChartKind::AirSpeed);
        QVERIFY(content);
        std::unique_ptr<QChart> chart(ui::buildChart(*content, kCommaLocale));
        auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
        auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
        QVERIFY(x && y);
        QCOMPARE(x->titleText(), QString::fromUtf8("Temperatura operativa (°F)"));
        QCOMPARE(y->titleText(), QString("Velocidade do ar (ft/min)"));
        QVERIFY(x->min() > 60 && x->max() < 100);
        QCOMPARE(y->tickInterval(), 40.0);
        bool seat = false;
        for (QAbstractSeries* series : chart->series()) {
            auto* points = qobject_cast<QScatterSeries*>(series);
            if (!points || points->count() != 1) continue;
            const QPointF at = points->at(0);
            if (qAbs(at.y() - 0.3 / 0.3048 * 60) < 1e-6) {
                seat = qAbs(at.x() - (content->operative * 1.8 + 32)) < 1e-6;
            }
        }
        QVERIFY(seat);
    }
};

UI_TEST_MAIN(UnitsTest)
#include "units_test.moc"
