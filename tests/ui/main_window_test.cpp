// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: its start, the guard, the plane radiant temperatures and
// the failures of "Calcular".

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "study_fixture.h"
#include "ui/platform/dialogs.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

const ShownBox kGuard{"information", "Calcule os fatores de forma!",
                      "Você deve calcular os fatores de forma antes de solicitar o cálculo das temperaturas radiantes "
                      "planas."};

QStringList resultCaptions(Study& study) {
    return {study.caption(WindowName::Form1, "lb_Trp_frontal"), study.caption(WindowName::Form1, "lb_Trp_posterior"),
            study.caption(WindowName::Form1, "lb_Trp_diferenca")};
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsEmptyWithTheFocusInTheBackWallBox() {
        Study study;
        QWidget* form = study.window(WindowName::Form1);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->windowTitle(), QString("Assimetria da Temperatura Radiante"));
        QCOMPARE(QApplication::focusWidget(), study.control(WindowName::Form1, "t_pos"));
        for (const char* box : {"t_pos", "t_teto", "t_dir", "t_esq", "t_front", "t_piso"}) {
            QVERIFY(study.control<QLineEdit>(WindowName::Form1, box)->text().isEmpty());
        }
        QCOMPARE(resultCaptions(study), QStringList({"N/D", "N/D", "N/D"}));
        QVERIFY(!study.isPresent(WindowName::formFrontal));

        // a box takes any text, however long; only "Calcular" judges it
        const QString longText(40000, '9');
        study.control<QLineEdit>(WindowName::Form1, "t_piso")->setText(longText);
        QCOMPARE(study.control<QLineEdit>(WindowName::Form1, "t_piso")->text(), longText);
    }

    void tabFollowsTheRoomThenTheButtons() {
        Study study;
        QVERIFY(QTest::qWaitForWindowActive(study.window(WindowName::Form1)));
        const QStringList expected{"t_teto",   "t_esq",    "t_front",  "t_piso",   "t_dir", "Command1",
                                   "Command3", "Command4", "Command5", "Command6", "t_pos"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void buttonsHaveNoDefaultAndNoAccessKey() {
        Study study;
        for (QPushButton* button : study.window(WindowName::Form1)->findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault() && !button->autoDefault());
            QVERIFY(!button->text().contains('&'));
        }
        QVERIFY(study.control(WindowName::Form1, "Command3")->font().bold());
        QVERIFY(study.control(WindowName::Form1, "lb_Trp_diferenca")->font().bold());
        QVERIFY(!study.control(WindowName::Form1, "lb_Trp_frontal")->font().bold());
        QVERIFY(study.caption(WindowName::Form1, "Label23").endsWith("Versão 1.0 - 07/04/2004"));
    }

    void guardAsksForTheViewFactorsFirst() {
        Study study;
        study.typeTemperatures("20", "20", "20", "20", "20", "20");
        study.click(WindowName::Form1, "Command3");
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kGuard});
        QCOMPARE(study.window(WindowName::Form1)->focusWidget(), study.control(WindowName::Form1, "Command1"));
        QCOMPARE(resultCaptions(study), QStringList({"N/D", "N/D", "N/D"}));

        // the front factors alone are not enough
        study.click(WindowName::Form1, "Command1");
        study.computeFactors(WindowName::formFrontal, {"1", "1", "1", "1", "1"});
        study.click(WindowName::Form1, "Command3");
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{kGuard});
        QCOMPARE(resultCaptions(study), QStringList({"N/D", "N/D", "N/D"}));
    }

    void cubeRoomWithAWarmFrontWall() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Form1, "Command3");
        QVERIFY(study.dialogs().take().empty());
        QCOMPARE(resultCaptions(study), QStringList({"25,66", "20", "5,66"}));

        study.setLocale(kPointLocale);  // read afresh at each conversion
        study.click(WindowName::Form1, "Command3");
        QCOMPARE(resultCaptions(study), QStringList({"25.66", "20", "5.66"}));
    }

    void backWallIsReadStrictlyTheOthersLeniently() {
        Study study;
        study.computeCubeRoom();
        // 22,5 is 22.5 in t_pos but 22 in t_front: the faces differ by the back wall's half degree
        study.typeTemperatures("22,5", "22", "22", "22", "22,5", "22");
        study.click(WindowName::Form1, "Command3");
        QCOMPARE(resultCaptions(study), QStringList({"22", "22,28", "0,28"}));
        study.type(WindowName::Form1, "t_front", "22.5");
        study.click(WindowName::Form1, "Command3");
        QCOMPARE(resultCaptions(study), QStringList({"22,28", "22,28", "0"}));
        QVERIFY(study.dialogs().take().empty());
    }

    void failuresKeepWhatWasShownBefore() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Form1, "Command3");

        // the front face overflows: no caption changes
        study.type(WindowName::Form1, "t_front", "1E+30");
        study.click(WindowName::Form1, "Command3");
        QCOMPARE(study.dialogs().take().at(0).text,
                 QString("Ocorreu 'overflow'. Verifique os dados inseridos e tente novamente. Código do Erro: 6"));
        QCOMPARE(resultCaptions(study), QStringList({"25,66", "20", "5,66"}));

        // only the back face overflows: the new front value is already shown
        study.type(WindowName::Form1, "t_front", "22");
        study.type(WindowName::Form1, "t_pos", "1E+30");
        study.click(WindowName::Form1, "Command3");
        QCOMPARE(study.dialogs().take().size(), size_t(1));
        QCOMPARE(resultCaptions(study), QStringList({"21,11", "20", "5,66"}));

        study.type(WindowName::Form1, "t_pos", "");
        study.click(WindowName::Form1, "Command3");
        const ShownBox typeMismatch{"critical", "Erro!",
                                    "Verifique se os valores digitados são números válidos. Código do Erro: 13"};
        QCOMPARE(study.dialogs().take(), std::vector<ShownBox>{typeMismatch});
    }

    void asymmetryCarriesAComfortVerdict() {
        Study study;
        QLabel* difference = study.control<QLabel>(WindowName::Form1, "lb_Trp_diferenca");
        QVERIFY(difference->toolTip().isEmpty());
        const QString description = difference->accessibleDescription();

        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(WindowName::Form1, "Command3");
        const QString verdict = QString::fromUtf8(
            "Porcentagem de insatisfeitos com assimetria de 5,66 K, pela ISO 7730 e ASHRAE 55:\n"
            "parede quente: 0 %; atende ao limite de 23 K\n"
            "parede fria: 0,9 %; atende ao limite de 10 K");
        QCOMPARE(difference->toolTip(), verdict);
        QCOMPARE(difference->accessibleDescription(),
                 description + QString::fromUtf8(". Porcentagem de insatisfeitos com assimetria de 5,66 K, pela ISO "
                                                 "7730 e ASHRAE 55: parede quente: 0 %; atende ao limite de 23 K; "
                                                 "parede fria: 0,9 %; atende ao limite de 10 K."));

        // a failed computation leaves the verdict of the last success
        study.type(WindowName::Form1, "t_pos", "");
        study.click(WindowName::Form1, "Command3");
        QCOMPARE(difference->toolTip(), verdict);
        QCOMPARE(study.dialogs().take().size(), 1u);  // code 13

        study.type(WindowName::Form1, "t_pos", "20");
        study.type(WindowName::Form1, "t_front", "60");
        study.click(WindowName::Form1, "Command3");
        QVERIFY2(difference->toolTip().contains(QString::fromUtf8("parede fria: fora da faixa de validade (Δt < 15 K); "
                                                                  "não atende ao limite de 10 K")),
                 qPrintable(difference->toolTip()));
    }

    void theVerdictJudgesTheAsymmetryAsShown() {
        // both asymmetries show as 10 in the example room: both fail the cool wall's 10 K
        for (const QString& front : {QString("43.54"), QString("43.551")}) {
            Study study;
            study.click(WindowName::Form1, "Command1");
            study.computeFactors(WindowName::formFrontal, {"1,6", "1", "3", "1,1", "2"});
            study.click(WindowName::formFrontal, "Command2");
            study.computeFactors(WindowName::formPosterior, {QString(), QString(), QString(), QString(), "2,5"});
            study.typeTemperatures("20", "20", "20", "20", front, "20");
            study.click(WindowName::Form1, "Command3");
            QLabel* difference = study.control<QLabel>(WindowName::Form1, "lb_Trp_diferenca");
            QCOMPARE(difference->text(), QString("10"));
            QVERIFY2(
                difference->toolTip().contains(QString::fromUtf8("parede fria: 4,1 %; não atende ao limite de 10 K")),
                qPrintable(difference->toolTip()));
        }
    }

    void aLenientBoxNotReadWholeSaysWhatWasRead() {
        Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "abc", "22,5", "");
        study.click(WindowName::Form1, "Command3");
        QLineEdit* front = study.control<QLineEdit>(WindowName::Form1, "t_front");
        const QString comma = QString::fromUtf8("Lido como 22 °C: neste campo o separador decimal é o ponto (22.5)");
        QCOMPARE(front->toolTip(), comma);
        QCOMPARE(front->accessibleDescription(), comma);
        QCOMPARE(study.control<QLineEdit>(WindowName::Form1, "t_esq")->toolTip(),
                 QString::fromUtf8("Lido como 0 °C: o texto a partir de “abc” não faz parte do número"));
        QVERIFY(front->palette().color(QPalette::Text) !=
                study.window(WindowName::Form1)->palette().color(QPalette::Text));
        QLineEdit* floor = study.control<QLineEdit>(WindowName::Form1, "t_piso");  // empty: read whole as 0
        QVERIFY(floor->toolTip().isEmpty());
        QCOMPARE(floor->palette().color(QPalette::Text),
                 study.window(WindowName::Form1)->palette().color(QPalette::Text));
        const QRect place = front->geometry();

        study.type(WindowName::Form1, "t_front", "22.5");
        study.click(WindowName::Form1, "Command3");
        QVERIFY(front->toolTip().isEmpty());
        QVERIFY(front->accessibleDescription().isEmpty());
        QCOMPARE(front->palette().color(QPalette::Text),
                 study.window(WindowName::Form1)->palette().color(QPalette::Text));
        QCOMPARE(front->geometry(), place);
    }

    void eachCodeHasItsMessage() {
        const struct {
            core::ErrorCode code;
            ShownBox box;
        } cases[] = {
            {core::kTypeMismatch,
             {"critical", "Erro!", "Verifique se os valores digitados são números válidos. Código do Erro: 13"}},
            {core::kOverflow,
             {"critical", "Erro!",
              "Ocorreu 'overflow'. Verifique os dados inseridos e tente novamente. Código do Erro: 6"}},
            {core::kDivisionByZero,
             {"plain", "Assimetria da Temperatura Radiante",
              "Ocorreu divisão por zero. Verifique os dados inseridos e tente novamente. Erro n°: 11"}},
            {core::kInvalidArgument,
             {"plain", "Assimetria da Temperatura Radiante",
              "Verifique os dados inseridos e tente novamente. Erro n°: 5"}},
        };
        for (const auto& c : cases) {
            ScriptedDialogs dialogs;
            ui::reportCalcError(dialogs, nullptr, c.code);
            QCOMPARE(dialogs.take(), std::vector<ShownBox>{c.box});
        }
    }
};

UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
