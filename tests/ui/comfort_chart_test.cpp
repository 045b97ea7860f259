// SPDX-License-Identifier: GPL-3.0-or-later
// The comfort charts: what each draws (titled axes, the zone where the core puts it, the seat's
// point), the sentence that says where the seat lies, its export as PNG and SVG and the pane that
// shows it.
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <memory>

#include "core/psychrometrics.h"
#include "scripted_dialogs.h"
#include "ui/widgets/comfort_chart.h"
#include "ui/widgets/comfort_chart_pane.h"
#include "ui_test_main.h"

using namespace ui;

namespace {

// Each test makes a ChartInput for one seat, lets chartContent turn it into a ChartContent, and
// checks what chartSummary, buildChart, chartPng and chartSvg make of that one content, so
// sentence, drawing and export are held to the same data. The last test goes through
// ComfortChartPane instead, with scripted dialogs in place of real ones, and follows one pane
// through a fixed run of states. The locale below is passed to the text and chart calls, which is
// why the expected numbers have a decimal comma.
const core::NumberLocale kBrazil{.decimalSeparator = ",", .groupSeparator = "."};

// Humidity, metabolic rate and clothing are fixed, so two inputs differ in nothing but
// temperatures, method and air speed. The adaptive model and the outdoor temperature stay at their
// defaults; a test of the adaptive chart has to set both itself.
ChartInput inputAt(double ta, double tr, core::ComfortMethod method, double v = 0.1) {
    ChartInput input;
    input.occupant.airTemperature = ta;
    input.occupant.relativeHumidity = 50;
    input.occupant.airSpeed = v;
    input.occupant.metabolicRate = 1.2;
    input.occupant.clothing = 0.5;
    input.occupant.method = method;
    input.meanRadiant = tr;
    return input;
}

// The titles keep the order of chart->axes(), and the callers count on the horizontal axis coming
// first and the vertical one last.
QStringList axisTitles(QChart* chart) {
    QStringList titles;
    for (QAbstractAxis* axis : chart->axes()) titles << axis->titleText();
    return titles;
}

// A legend holds markers for the series of its chart, hidden ones included, so without the
// visibility test the humidity lines would be listed too. The chart has to be on screen before
// this is called, or the list comes back short.
QStringList legendNames(QChart* chart) {
    QStringList names;
    for (QLegendMarker* marker : chart->legend()->markers()) {
        if (marker->isVisible()) names << marker->label();
    }
    return names;
}

// The seat is found by object name and then cast without a check of its type, so that name must
// stay reserved for a scatter series. A chart without a seat gives nullptr, which the callers test
// before they read the point.
QScatterSeries* seatOf(QChart* chart) {
    for (QAbstractSeries* series : chart->series()) {
        if (series->objectName() == "ponto_assento") return static_cast<QScatterSeries*>(series);
    }
    return nullptr;
}

}  // namespace

class ComfortChartTest final : public QObject {
    Q_OBJECT

private slots:
    // Where the seat lies, in one sentence measured on the core's own slice at its humidity.
    void summarySaysWhereTheSeatLies_data() {
        // The method travels as an int and is cast back to the enum in the test, so 0 and 1 here
        // depend on the order of the enumerators. Air and radiant temperature are equal in these
        // rows, which makes the operative temperature that same number.
        QTest::addColumn<double>("ta");
        QTest::addColumn<double>("tr");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("start");
        // The expected text stops just before the distance, because the test works that number out
        // from the slice instead of fixing it here.
        QTest::newRow("ISO, neutral") << 25.0 << 25.0 << 0
                                      << "O ponto do assento está dentro da zona de conforto da categoria A, a ";
        // Outside the zones the sentence is expected to name C, while the neutral row above
        // expects A.
        QTest::newRow("ISO, cool") << 22.0 << 22.0 << 0
                                   << "O ponto do assento está fora da zona de conforto da categoria C, ";
        QTest::newRow("ASHRAE, neutral") << 25.0 << 25.0 << 1
                                         << "O ponto do assento está dentro da zona de conforto, a ";
        QTest::newRow("ASHRAE, warm") << 29.0 << 29.0 << 1 << "O ponto do assento está fora da zona de conforto, ";
    }
    void summarySaysWhereTheSeatLies() {
        QFETCH(double, ta);
        QFETCH(double, tr);
        QFETCH(int, method);
        QFETCH(QString, start);
        const auto m = static_cast<core::ComfortMethod>(method);
        const std::optional<ChartContent> content = chartContent(inputAt(ta, tr, m), ChartKind::Psychrometric);
        QVERIFY(content);
        // The slice is optional inside an optional content, and both are dereferenced below, so
        // both are tested first.
        QVERIFY(content->seatSlice);
        const QString summary = chartSummary(*content, kBrazil);
        QVERIFY2(summary.startsWith(start), qPrintable(summary));
        // the distance named is the one to the slice's nearer edge, as shown
        const double cool = content->seatSlice->cool, warm = content->seatSlice->warm;
        // The edges are rounded to two decimals before the comparison, so a seat that lies on the
        // edge as shown counts as inside: with a warm edge of 24.996, a seat at 25.00 is in.
        const bool inside = ta >= core::roundHalfEven(cool, 2) && ta <= core::roundHalfEven(warm, 2);
        // Inside, the nearer edge counts; outside, the edge that was passed. For a slice from 23
        // to 26, a seat at 25 gives min(2, 1) = 1, one at 29 gives 3 and one at 22 gives 1. The
        // unrounded edges are used here, and the result alone is rounded to one decimal.
        const double distance = inside ? std::min(ta - cool, warm - ta) : (ta > warm ? ta - warm : cool - ta);
        QVERIFY2(summary.contains(fixedNumber(distance, 1, kBrazil) + " °C"), qPrintable(summary));
        QVERIFY(summary.endsWith('.'));
    }

    // The psychrometric chart: titled axes with units, the saturation curve and nine humidity
    // lines, ISO's three zones or ASHRAE's one, and the seat at its temperature and humidity ratio.
    void psychrometricChartDrawsTheZoneAndTheSeat() {
        for (const auto method : {core::ComfortMethod::Iso7730, core::ComfortMethod::Ashrae55}) {
            // Air and radiant temperature differ on purpose: the point's x must be 24, the air
            // temperature, and an operative temperature drawn by mistake would fall between 23 and
            // 24.
            const std::optional<ChartContent> content = chartContent(inputAt(24, 23, method), ChartKind::Psychrometric);
            QVERIFY(content);
            // The caller owns the chart that buildChart returns. Further down the view takes it
            // over through release(), which leaves this pointer null, so the later checks go
            // through view.chart().
            std::unique_ptr<QChart> chart(buildChart(*content, kBrazil));
            QCOMPARE(axisTitles(chart.get()),
                     QStringList({"Temperatura do ar (bulbo seco) (°C)", "Razão de umidade (g/kg)"}));
            int areas = 0, lines = 0;
            for (QAbstractSeries* series : chart->series()) {
                if (series->type() == QAbstractSeries::SeriesTypeArea) ++areas;
                if (series->type() == QAbstractSeries::SeriesTypeLine) ++lines;
            }
            QCOMPARE(areas, method == core::ComfortMethod::Iso7730 ? 3 : 1);
            // One saturation curve and nine humidity lines make ten. The line series that bound a
            // QAreaSeries belong to the area and are not in chart->series() unless added on their
            // own, so a zone adds nothing to this count.
            QCOMPARE(lines, 10);
            // a marker is visible once its chart is on screen
            QChartView view(chart.release());
            view.resize(800, 600);
            view.show();
            const QStringList legend = legendNames(view.chart());
            // the lines are labelled where they end, the legend keeps to the zones and the seat
            QCOMPARE(legend, method == core::ComfortMethod::Iso7730
                                 ? QStringList({"Zona C", "Zona B", "Zona A", "Assento"})
                                 : QStringList({"Zona de conforto", "Assento"}));
            QScatterSeries* seat = seatOf(view.chart());
            QVERIFY(seat);
            QCOMPARE(seat->count(), 1);
            QCOMPARE(seat->at(0).x(), 24.0);
            // The core gives kilograms of water per kilogram of dry air and the axis shows grams,
            // hence the factor 1000. The tolerance absorbs the rounding of that product.
            QVERIFY(std::fabs(seat->at(0).y() - core::humidityRatio(24, 50) * 1000) < 1e-9);
            const QString values = seatPointText(*content, kBrazil);
            QVERIFY2(values.contains("Temperatura do ar: 24,00 °C"), qPrintable(values));
            QVERIFY2(values.contains("Razão de umidade: 9,3 g/kg"), qPrintable(values));
            // The label alone is checked here, not the value after it.
            QVERIFY2(values.contains("PMV: "), qPrintable(values));
        }
    }

    void airSpeedChartIsAshraes() {
        // The input names ISO 7730 and the chart is still expected to be ASHRAE's, because the
        // chart kind decides the standard here. The speed of 0.5 differs from the default 0.1, so
        // a point drawn at the default would be noticed.
        const std::optional<ChartContent> content =
            chartContent(inputAt(26, 26, core::ComfortMethod::Iso7730, 0.5), ChartKind::AirSpeed);
        QVERIFY(content);
        std::unique_ptr<QChart> chart(buildChart(*content, kBrazil));
        QCOMPARE(chart->title(), QString("Temperatura operativa × velocidade do ar (ASHRAE 55-2020)"));
        QCOMPARE(axisTitles(chart.get()), QStringList({"Temperatura operativa (°C)", "Velocidade do ar (m/s)"}));
        // The series can be read without showing the chart; it is the legend's visibility that
        // needs a view.
        QScatterSeries* seat = seatOf(chart.get());
        QVERIFY(seat);
        QCOMPARE(seat->at(0), QPointF(content->operative, 0.5));
        QVERIFY(chartSummary(*content, kBrazil).startsWith("O ponto do assento está "));
    }

    void adaptiveChartsAndTheirSentences_data() {
        // 0 stands for ASHRAE's model and 1 for EN's, again cast to an enum in the test.
        QTest::addColumn<int>("standard");
        QTest::addColumn<double>("outdoor");
        QTest::addColumn<double>("operative");
        // Whole sentences are compared, distance included. In the first row 25,0 lies 1,5 below
        // the upper 90 % limit of 26,5 and 3,5 above the lower one of 21,5, so the upper limit is
        // named.
        QTest::addColumn<QString>("summary");
        // ASHRAE: t_cmf = 0,31·20 + 17,8 = 24,0; 90 % 21,5-26,5, 80 % 20,5-27,5
        QTest::newRow("ASHRAE 90 %") << 0 << 20.0 << 25.0
                                     << "A temperatura operativa do assento (25,00 °C) está dentro da faixa de 90 % de "
                                        "aceitabilidade, a 1,5 °C do limite superior.";
        // 27,0 is past 26,5 but short of 27,5: outside the 90 % band, inside the 80 % one, and
        // 27,5 - 27,0 = 0,5 is measured to the wider band's edge.
        QTest::newRow("ASHRAE 80 %") << 0 << 20.0 << 27.0
                                     << "A temperatura operativa do assento (27,00 °C) está dentro da faixa de 80 % de "
                                        "aceitabilidade (fora da de 90 %), a 0,5 °C do limite superior.";
        // Below both bands, the distance runs from the 80 % limit: 20,5 - 19,0 = 1,5.
        QTest::newRow("ASHRAE below") << 0 << 20.0 << 19.0
                                      << "A temperatura operativa do assento (19,00 °C) está fora da faixa de 80 % de "
                                         "aceitabilidade, 1,5 °C abaixo do limite inferior.";
        // 35,0 exceeds the model's 33,5, so the sentence gives no band and no distance, although
        // 25,0 would be an ordinary indoor temperature.
        QTest::newRow("ASHRAE outside") << 0 << 35.0 << 25.0
                                        << "A temperatura média externa predominante (35,0 °C) está fora do intervalo "
                                           "do modelo adaptativo da ASHRAE 55-2020 (10 a 33,5 °C): o modelo não se "
                                           "aplica.";
        // EN: θ_c = 0,33·20 + 18,8 = 25,4; I 22,4-27,4
        QTest::newRow("EN I")
            << 1 << 20.0 << 27.0
            << "A temperatura operativa do assento (27,00 °C) está na categoria I, a 0,4 °C do limite "
               "superior.";
        // Outside, the distance is taken to category III: 30,0 less 0,6 puts its upper limit at
        // 29,4, which is 4 above the 25,4 of the comfort temperature.
        QTest::newRow("EN none") << 1 << 20.0 << 30.0
                                 << "A temperatura operativa do assento (30,00 °C) está fora da categoria III, 0,6 °C "
                                    "acima do limite superior.";
    }
    void adaptiveChartsAndTheirSentences() {
        QFETCH(int, standard);
        QFETCH(double, outdoor);
        QFETCH(double, operative);
        QFETCH(QString, summary);
        // Giving the same number as air and radiant temperature makes the operative temperature
        // exactly that number, however the two are weighted.
        ChartInput input = inputAt(operative, operative, core::ComfortMethod::Iso7730);
        input.adaptive = static_cast<core::AdaptiveModel>(standard);
        input.outdoor = outdoor;
        const std::optional<ChartContent> content = chartContent(input, ChartKind::Adaptive);
        // Content is expected for the 35 °C row as well: where the model does not apply, the chart
        // is still drawn and the seat still has its point.
        QVERIFY(content);
        QCOMPARE(chartSummary(*content, kBrazil), summary);
        std::unique_ptr<QChart> chart(buildChart(*content, kBrazil));
        QCOMPARE(axisTitles(chart.get()).last(), QString("Temperatura operativa (°C)"));
        QCOMPARE(axisTitles(chart.get()).first(), standard == 0 ? QString("Temperatura média externa predominante (°C)")
                                                                : QString("Temperatura externa média móvel (°C)"));
        QScatterSeries* seat = seatOf(chart.get());
        QVERIFY(seat);
        QCOMPARE(seat->at(0), QPointF(outdoor, operative));
    }

    void exportsAsPngAndSvg() {
        const std::optional<ChartContent> content =
            chartContent(inputAt(24, 23, core::ComfortMethod::Iso7730), ChartKind::Psychrometric);
        QVERIFY(content);
        const QImage image = QImage::fromData(chartPng(*content, kBrazil, QSize(640, 480)), "PNG");
        QCOMPARE(image.size(), QSize(640, 480));
        // not a blank page: the zones' green is drawn
        int green = 0;
        // Every fourth pixel both ways gives 160 × 120 = 19200 samples, so the 100 asked for below
        // are about half a percent of the page.
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                const QColor c = image.pixelColor(x, y);
                // Green has to lead both other channels by more than 30, which leaves out white,
                // black and the greys of smoothed text. A pixel of (150, 200, 150) counts, one of
                // (200, 220, 200) does not.
                if (c.green() > c.red() + 30 && c.green() > c.blue() + 30) ++green;
            }
        }
        QVERIFY(green > 100);
        const QByteArray svg = chartSvg(*content, kBrazil);
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("Carta psicrométrica (ISO 7730:2005)"));
        // The sentence is sought in the file byte for byte, which works as long as it has no
        // character that XML must escape, such as & or <.
        QVERIFY(svg.contains(chartSummary(*content, kBrazil).toUtf8()));
    }

    // The pane: the method's views, the summary as the chart's accessible description, the export
    // through the file dialog, nothing while a box is open.
    void paneShowsAndExports() {
        // The dialogs are declared before the pane that uses them, so they are destroyed after it.
        ui_testing::ScriptedDialogs dialogs;
        ComfortChartPane pane(dialogs, [] { return kBrazil; });
        // nothing to export yet: the button says why rather than being disabled
        pane.pngButton()->click();
        // take() hands over the dialogs recorded so far and empties the record, so a later take()
        // sees nothing but what came after this one.
        const auto why = dialogs.take();
        QCOMPARE(why.size(), 1u);
        QVERIFY(why[0].text.startsWith("Não há carta a exportar"));
        // hidden, it waits to be seen
        pane.showChart(inputAt(24, 23, core::ComfortMethod::Ashrae55));
        // showChart on a hidden pane keeps the input and builds nothing; show() then builds the
        // content without a second call.
        QVERIFY(!pane.content());
        pane.show();
        QVERIFY(pane.content());
        pane.showChart(inputAt(24, 23, core::ComfortMethod::Ashrae55));
        // A PMV method offers two views, the psychrometric chart at index 0 and the air speed
        // chart at index 1.
        QCOMPARE(pane.viewChooser()->count(), 2);
        QVERIFY(pane.content());
        QCOMPARE(pane.chartView()->accessibleDescription(), pane.summary()->text());
        QVERIFY(pane.summary()->text().startsWith("O ponto do assento"));
        pane.viewChooser()->setCurrentIndex(1);
        QCOMPARE(pane.kind(), ChartKind::AirSpeed);
        QCOMPARE(chartTitle(*pane.content()), QString("Temperatura operativa × velocidade do ar (ASHRAE 55-2020)"));
        QCOMPARE(pane.chartView()->chart()->axes(Qt::Horizontal).front()->titleText(),
                 QString("Temperatura operativa (°C)"));

        QTemporaryDir folder;
        // The chosen name has no extension and the file is read back as carta.svg, so the export
        // must add it. The PNG further down is given its extension and must keep it as it is.
        dialogs.paths = {folder.filePath("carta")};
        pane.svgButton()->click();
        QFile written(folder.filePath("carta.svg"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("<svg"));
        QCOMPARE(dialogs.take().back().kind, QString("information"));
        dialogs.paths = {folder.filePath("carta.png")};
        pane.pngButton()->click();
        QVERIFY(!QImage(folder.filePath("carta.png")).isNull());
        // This drops what the PNG export recorded; otherwise the check for an empty record after
        // the next click would fail.
        dialogs.take();
        dialogs.open = true;
        pane.pngButton()->click();
        QVERIFY(dialogs.take().empty());
        // nor does the chooser change the chart behind a box
        pane.viewChooser()->setCurrentIndex(0);
        // The chooser's index is put back to 1 as well as the chart being kept, so the two cannot
        // disagree once the box closes.
        QCOMPARE(pane.viewChooser()->currentIndex(), 1);
        QCOMPARE(pane.kind(), ChartKind::AirSpeed);
        dialogs.open = false;

        ChartInput adaptive = inputAt(24, 23, core::ComfortMethod::Iso7730);
        // Setting the adaptive model outweighs the ISO method still in the input: the two views
        // give way to a single one, and the air speed choice made before does not survive.
        adaptive.adaptive = core::AdaptiveModel::En16798;
        adaptive.outdoor = 18;
        pane.showChart(adaptive);
        QCOMPARE(pane.viewChooser()->count(), 1);
        QCOMPARE(pane.kind(), ChartKind::Adaptive);
        // clear() drops the content and gives its reason to the chart's accessible description, so
        // a reader hears why the chart is empty instead of the old sentence.
        pane.clear("A carta espera o estudo completo.");
        QVERIFY(!pane.content());
        QCOMPARE(pane.chartView()->accessibleDescription(), QString("A carta espera o estudo completo."));
    }
};

UI_TEST_MAIN(ComfortChartTest)
#include "comfort_chart_test.moc"
