// SPDX-License-Identifier: GPL-3.0-or-later
// The study's pages as a PDF: its text is text, as pdftotext reads it back, and it says what the
// comfort window says.

#include <QComboBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/study_run.h"
#include "study_fixture.h"
#include "ui/files/study_files.h"
#include "ui/files/study_print.h"
#include "ui/widgets/occupant_inputs.h"
#include "ui/widgets/seat_map_view.h"
#include "ui_test_main.h"

namespace {

const core::NumberLocale kComma{",", "."};

// The texts are spelt with a decimal comma and have to be run with kComma. The back window
// contributes just its own d5 as backFacing.
core::StudyTexts workedStudy() {
    return {.front = {"1,6", "1", "3", "1,1", "2"},
            .backFacing = "2,5",
            .temperatures = {.back = "20", .front = "30", .right = "21", .left = "19", .floor = "18", .ceiling = "24"}};
}

// The PDF's text, line by line, blanks at the ends trimmed and empty lines dropped.
QStringList pdfText(const QString& path) {
    QProcess process;
    // "-layout" keeps what stands side by side on the page in one line of text, which the
    // whole-line comparisons rely on; the final "-" sends the text to standard output.
    process.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    // A program that does not start, runs longer than 30 seconds or reports an error gives an
    // empty list.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines;
}

// The PDF's text in one line, every run of blanks and line ends one blank: a long sentence wraps.
QString pdfRunningText(const QString& path) { return pdfText(path).join(' ').simplified(); }

// Simplified like pdfRunningText, so a caption that wraps differently on paper still matches.
QString shown(ui_testing::Study& study, const char* label) {
    return study.caption(ui::WindowName::Comfort, label).simplified();
}

}  // namespace

class StudyPrintTest : public QObject {
    Q_OBJECT

private slots:
    void pdfHoldsTheReportAndTheSixDirectionsAsText() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("needs pdftotext");
        const core::StudyTexts texts = workedStudy();
        const core::StudyRun run = core::runStudy(texts, kComma);
        QStringList report;
        for (const std::string& line : core::reportLines(run, texts, kComma)) report << QString::fromStdString(line);
        ui::PrintedStudy study = ui::printedStudy("/tmp/salas/sala.assimetria", report, run.store, kComma);
        // A fixed date makes the heading predictable: 24/12/2026 09:30.
        study.date = QDateTime(QDate(2026, 12, 24), QTime(9, 30));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("sala.pdf");
        // An empty optional means success; a value means that the file could not be written, as
        // the last test provokes.
        QCOMPARE(ui::writeStudyPdf(pdf, study), std::nullopt);
        // Set the variable to a path to keep the PDF for a look, since the temporary folder goes
        // when the test ends. The copy is made before the text is checked, so a failing page is
        // kept too. QFile::copy does not overwrite, so remove an older copy first.
        if (qEnvironmentVariableIsSet("STUDY_PRINT_KEEP")) QFile::copy(pdf, qEnvironmentVariable("STUDY_PRINT_KEEP"));
        const QStringList text = pdfText(pdf);
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.first().contains("sala.assimetria") && text.first().contains("24/12/2026 09:30"),
                 qPrintable(text.first()));
        // the thirty lines in order, each whole on a line of its own
        qsizetype at = 0;
        // Each search starts where the last match was found, so a line printed out of order counts
        // as missing. Empty lines are skipped because pdfText drops them.
        for (const QString& line : report) {
            if (line.isEmpty()) continue;
            at = text.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable("missing: " + line));
        }
        const QString front =
            QString::fromUtf8("Frontal: %1 °C").arg(QString::fromStdString(core::resultCaptions(run, kComma).front));
        QVERIFY2(text.contains(front), qPrintable(front));
        QVERIFY(text.contains(QString::fromUtf8("O elemento e as suas seis faces (°C)")));
        // the window never opened: its default map, the PMV, which needs the air temperature
        QVERIFY(text.contains(QString::fromUtf8("Mapa do piso à altura do elemento: PMV")));
        // filter() keeps the lines that contain the sentence, so a count of 1 also rules out
        // printing it twice.
        QCOMPARE(text.filter(QString::fromUtf8("Informe a temperatura do ar para mapear o PMV e o PPD.")).size(), 1);
    }

    void paperSaysWhatTheComfortWindowSays_data() {
        QTest::addColumn<QString>("airTemperature");
        QTest::addColumn<int>("quantity");  // the map chooser's row
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("kind");   // how the front-back asymmetry's verdict starts
        QTest::addColumn<QString>("limit");  // and the limit it names
        QTest::newRow("front-back asymmetry, no air temperature") << QString() << 3 << "Assimetria frontal – posterior"
                                                                  << "parede quente"
                                                                  << "23,00 K";
        QTest::newRow("PMV") << "22" << 0 << "PMV"
                             << "parede quente"
                             << "23,00 K";
        // air warmer than the cool back wall's plane radiant temperature by more than the front
        // wall's is cooler: against the air, the back wall causes it
        QTest::newRow("operative temperature") << "24,5" << 2 << "Temperatura operativa"
                                               << "parede fria"
                                               << "10,00 K";
    }

    // The side departing more from the air (from t_r without it) causes the asymmetry: the paper
    // judges it as the window does, against that kind's limit, and prints the chosen map's caption
    // and share sentence.
    void paperSaysWhatTheComfortWindowSays() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("needs pdftotext");
        QFETCH(QString, airTemperature);
        QFETCH(int, quantity);
        QFETCH(QString, caption);
        ui_testing::Study study;
        study.computeCubeRoom();
        study.typeTemperatures("20", "20", "20", "20", "30", "20");
        study.click(ui::WindowName::Main, ui_testing::main_window::kCalculate);
        study.click(ui::WindowName::Main, ui_testing::main_window::kComfort);
        QWidget* window = study.window(ui::WindowName::Comfort);
        window->findChild<ui::OccupantInputs*>()->box(ui::OccupantBox::AirTemperature)->setText(airTemperature);
        window->findChild<QComboBox*>("cb_mapa")->setCurrentIndex(quantity);
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<ui::SeatMapView*>(ui_testing::comfort_window::kMap)->result() &&
                                     !shown(study, ui_testing::comfort_window::kMapShare).startsWith("Calculando"),
                                 20000);

        QTemporaryDir dir;
        study.dialogs().paths = {dir.filePath("sala")};
        study.study().files().exportPdf();
        // the file dialog, then where the PDF went, and no other message
        const auto boxes = study.dialogs().take();
        QCOMPARE(boxes.size(), 2u);
        QCOMPARE(boxes[1].text,
                 QString::fromUtf8("O relatório foi exportado em PDF para “%1”.").arg(dir.filePath("sala.pdf")));
        const QString text = pdfRunningText(dir.filePath("sala.pdf"));
        const QString verdict = shown(study, "lb_veredito_frontal_posterior");
        QFETCH(QString, kind);
        QFETCH(QString, limit);
        QVERIFY2(verdict.startsWith(kind) && verdict.contains(limit), qPrintable(verdict));
        for (const char* label :
             {"lb_veredito_frontal_posterior", "lb_veredito_esquerda_direita", "lb_veredito_vertical",
              "lb_veredito_assento", "lb_ppd", ui_testing::comfort_window::kMapShare}) {
            const QString said = shown(study, label);
            QVERIFY2(text.contains(said), qPrintable(QString::fromUtf8("%1 not on paper: %2").arg(label, said)));
        }
        QVERIFY2(text.contains(QString::fromUtf8("Mapa do piso à altura do elemento: ") + caption),
                 qPrintable(caption));
        // the other kind's reading of the same axis is nowhere on paper
        QVERIFY(!text.contains(kind == "parede quente" ? "parede fria (a parede posterior"
                                                       : "parede quente (a parede frontal"));
        // the comfort charts, each with the sentence that says where the seat lies
        if (airTemperature.isEmpty()) {
            QVERIFY(text.contains(QString::fromUtf8("As cartas de conforto pedem a temperatura do ar.")));
        } else {
            QVERIFY(text.contains(QString::fromUtf8("Carta psicrométrica (ISO 7730:2005)")));
            QVERIFY(text.contains(QString::fromUtf8("Temperatura operativa × velocidade do ar (ASHRAE 55-2020)")));
            QCOMPARE(text.count(QString::fromUtf8("O ponto do assento está")), 2);
        }
    }

    void aStudyWithoutItsComfortAnalysisStillPrintsItsReport() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("needs pdftotext");
        core::StudyTexts texts = workedStudy();
        // Without the back's distance the run is incomplete, and the report must still be printed
        // with "N/D" in place of the result.
        texts.backFacing.clear();
        const core::StudyRun run = core::runStudy(texts, kComma);
        QStringList report;
        for (const std::string& line : core::reportLines(run, texts, kComma)) report << QString::fromStdString(line);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sala.pdf");
        QCOMPARE(ui::writeStudyPdf(pdf, ui::printedStudy({}, report, run.store, kComma)), std::nullopt);
        const QStringList text = pdfText(pdf);
        QVERIFY(text.first().startsWith(QString::fromUtf8("Estudo sem nome")));
        QVERIFY(text.contains("Temperatura Radiante Plana - Frontal: N/D"));
        // The folders in this path do not exist, so writing has to fail and the returned optional
        // must hold a value.
        QCOMPARE(
            ui::writeStudyPdf(dir.filePath("nenhuma/pasta/sala.pdf"), ui::printedStudy({}, report, run.store, kComma))
                .has_value(),
            true);
    }
};

UI_TEST_MAIN(StudyPrintTest)
#include "study_print_test.moc"
