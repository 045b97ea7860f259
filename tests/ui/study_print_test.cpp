// SPDX-License-Identifier: GPL-3.0-or-later
// The study's pages as a PDF: its text is text, as pdftotext reads it back.

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/study_run.h"
#include "ui/files/study_print.h"
#include "ui_test_main.h"

namespace {

const core::NumberLocale kComma{",", "."};

core::StudyTexts workedStudy() {
    return {.front = {"1,6", "1", "3", "1,1", "2"},
            .backFacing = "2,5",
            .temperatures = {.back = "20", .front = "30", .right = "21", .left = "19", .floor = "18", .ceiling = "24"}};
}

// The PDF's text, line by line, blanks at the ends trimmed and empty lines dropped.
QStringList pdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines;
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
        study.date = QDateTime(QDate(2026, 12, 24), QTime(9, 30));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("sala.pdf");
        QCOMPARE(ui::writeStudyPdf(pdf, study), std::nullopt);
        if (qEnvironmentVariableIsSet("STUDY_PRINT_KEEP")) QFile::copy(pdf, qEnvironmentVariable("STUDY_PRINT_KEEP"));
        const QStringList text = pdfText(pdf);
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.first().contains("sala.assimetria") && text.first().contains("24/12/2026 09:30"),
                 qPrintable(text.first()));
        // the thirty lines in order, each whole on a line of its own
        qsizetype at = 0;
        for (const QString& line : report) {
            if (line.isEmpty()) continue;
            at = text.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable("missing: " + line));
        }
        const QString front =
            QString::fromUtf8("Frontal: %1 °C").arg(QString::fromStdString(core::resultCaptions(run, kComma).front));
        QVERIFY2(text.contains(front), qPrintable(front));
        QVERIFY(text.contains(QString::fromUtf8("O elemento e as suas seis faces (°C)")));
        QVERIFY(text.filter(QString::fromUtf8("% do piso atende ao limite.")).size() == 1);
    }

    void aStudyWithoutItsComfortAnalysisStillPrintsItsReport() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("needs pdftotext");
        core::StudyTexts texts = workedStudy();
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
        QCOMPARE(
            ui::writeStudyPdf(dir.filePath("nenhuma/pasta/sala.pdf"), ui::printedStudy({}, report, run.store, kComma))
                .has_value(),
            true);
    }
};

UI_TEST_MAIN(StudyPrintTest)
#include "study_print_test.moc"
