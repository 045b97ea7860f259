// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/study_print.h"

#include <algorithm>
#include <memory>
#include <span>

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "core/messages.h"
#include "language/language.h"
#include "study/occupant_units.h"
#include "studyfile/checked_write.h"
#include "ui/jobs/seat_map_job.h"
#include "ui/text/adaptive_texts.h"
#include "ui/text/number_locale.h"
#include "ui/text/seat_texts.h"
#include "ui/text/unit_texts.h"
#include "ui/widgets/comfort_chart.h"
#include "ui/widgets/element_drawing.h"
#include "ui/widgets/seat_map_view.h"

namespace ui {
namespace {
// The context of this file's texts in the translation.
struct StudyPrint {
    // Gives the struct a tr() that looks texts up under the context "StudyPrint". The captions
    // marked with QT_TRANSLATE_NOOP below name the same context, and the two must match or those
    // captions print untranslated.
    Q_DECLARE_TR_FUNCTIONS(StudyPrint)
};
}  // namespace
namespace {

// Blank border on all four sides of the page. At 300 dpi, 18 mm is 18 × 300 / 25.4, about 213
// dots, which leaves a body about 2055 dots wide on A4.
constexpr double kMarginMm = 18;
constexpr int kPdfResolution = 300;      // dpi
// Sizes in pixels are multiplied by dotsPerPixel() on the page: at 300 dpi the 440 px width
// becomes 440 × 3.125 = 1375 dots.
constexpr QSize kDrawingSize{440, 220};  // px at 96 dpi, as the widgets draw themselves
constexpr QSize kMapSize{420, 320};
// At 300 dpi a chart takes 1937 by 1250 dots, so it fits the body's width, and two of them use
// 2500 of its roughly 3083 dots of height. The rest is for the header, the headings and the
// sentences, so a taller chart could push the second one to another page.
constexpr QSize kChartSize{620, 400};  // two to a page

struct DirectionCaption {
    core::Direction direction;
    const char* caption;
};
// The order here is the order of the printed lines; the value is found by `direction`, not by the
// row's position. The captions are only marked for translation and go through StudyPrint::tr when
// printed, because a constant table is built before any language is chosen.
constexpr DirectionCaption kDirectionCaptions[] = {
    {core::Direction::Front, QT_TRANSLATE_NOOP("StudyPrint", "Frontal")},
    {core::Direction::Back, QT_TRANSLATE_NOOP("StudyPrint", "Posterior")},
    {core::Direction::Left, QT_TRANSLATE_NOOP("StudyPrint", "Esquerda")},
    {core::Direction::Right, QT_TRANSLATE_NOOP("StudyPrint", "Direita")},
    {core::Direction::Up, QT_TRANSLATE_NOOP("StudyPrint", "Teto")},
    {core::Direction::Down, QT_TRANSLATE_NOOP("StudyPrint", "Piso")},
};

QString u(const char* text) { return QString::fromUtf8(text); }

// Writes lines down a page, starting a new page when one is full.
class PageWriter {
public:
    // The painter must already be active on the device, since the first page's header is drawn
    // here. The body has to be set before startPage(), which places the header by it. All three
    // arguments are kept as references and must outlive the writer.
    PageWriter(QPagedPaintDevice& device, QPainter& painter, const PrintedStudy& study)
        : device_(device), painter_(painter), study_(study) {
        const double dotsPerMm = device.logicalDpiY() / 25.4;
        margin_ = kMarginMm * dotsPerMm;
        body_ = QRectF(margin_, margin_, device.width() - 2 * margin_, device.height() - 2 * margin_);
        startPage();
    }

    // Device dots for one widget pixel: 300 / 96 = 3.125 in the PDF. Taking the device's own
    // resolution lets the same sizes come out equally large on a printer with another one.
    double dotsPerPixel() const { return device_.logicalDpiY() / 96.0; }

    // The gap above is lost when the heading itself starts a new page, because the header resets
    // the position.
    void heading(const QString& text) {
        space(0.6);
        line(text, true);
    }

    // A long line wraps at its blanks onto the lines below.
    void line(const QString& text, bool bold = false) {
        QFont font = textFont();
        font.setBold(bold);
        const QString shown = text.isEmpty() ? QString(" ") : text;
        const QFontMetricsF metrics(font, &device_);
        // Measured against the device, so the height is in page dots and not in screen pixels.
        // Wrapped text gives the height of all its lines, while an empty report line still takes
        // one full line spacing.
        const double height = std::max(
            metrics.lineSpacing(),
            metrics.boundingRect(QRectF(0, 0, body_.width(), body_.height()), Qt::TextWordWrap, shown).height());
        // The check comes before drawing and covers the whole wrapped text, so a paragraph moves
        // to the next page in one piece and is not split.
        if (y_ + height > body_.bottom()) newPage();
        painter_.setFont(font);  // after the header's
        painter_.drawText(QRectF(body_.left(), y_, body_.width(), height), Qt::AlignLeft | Qt::TextWordWrap, shown);
        y_ += height;
    }

    // Moves down without looking at the page's end; the next line, widget or chart finds that it
    // no longer fits and starts the page.
    void space(double lines) { y_ += lines * QFontMetricsF(textFont(), &device_).lineSpacing(); }

    // A widget drawn as it draws itself on screen, scaled to the page's resolution.
    void widget(QWidget& widget) {
        const double scale = dotsPerPixel();
        const double height = widget.height() * scale;
        if (y_ + height > body_.bottom()) newPage();
        // The shift and the scale must not outlast the widget, or the text after it would be drawn
        // 3.125 times too large and in the wrong place.
        painter_.save();
        painter_.translate(body_.left(), y_);
        painter_.scale(scale, scale);
        // DrawChildren alone leaves out the window background that render() would paint by
        // default, so the paper shows through.
        widget.render(&painter_, QPoint(), QRegion(), QWidget::DrawChildren);
        painter_.restore();
        y_ += height;
    }

    // A comfort chart as the window draws it, `size` px at 96 dpi scaled to the page.
    void chart(const ChartContent& content, QSize size, const core::NumberLocale& locale) {
        const double scale = dotsPerPixel();
        // The width is cut to the body's on a narrow page, while the height keeps its scaled size.
        const QRectF target(body_.left(), y_, std::min(size.width() * scale, body_.width()), size.height() * scale);
        if (target.bottom() > body_.bottom()) newPage();
        // The target was placed before a possible page break, which changes y_. The shift moves it
        // to the new position and is zero when no page was started.
        paintChart(painter_, target.translated(0, y_ - target.top()), content, locale);
        y_ += target.height();
    }

    void newPage() {
        device_.newPage();
        startPage();
    }

private:
    QFont textFont() const {
        QFont font(u("Liberation Sans"));
        font.setPointSizeF(10);
        return font;
    }

    // The header: the program, the file and the date, above a rule.
    void startPage() {
        QFont font = textFont();
        font.setPointSizeF(8);
        painter_.setFont(font);
        const double height = QFontMetricsF(font, &device_).lineSpacing();
        const QRectF band(body_.left(), body_.top(), body_.width(), height);
        const QString file =
            study_.fileName.isEmpty() ? StudyPrint::tr("Estudo sem nome") : QFileInfo(study_.fileName).fileName();
        painter_.drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                          file + u(" – ") + language::translated("Messages", core::kApplicationTitle));
        // The date follows Brazilian Portuguese whatever number locale the study is printed with.
        painter_.drawText(
            band, Qt::AlignRight | Qt::AlignVCenter,
            QLocale(QLocale::Portuguese, QLocale::Brazil).toString(study_.date, StudyPrint::tr("dd/MM/yyyy HH:mm")));
        painter_.drawLine(QPointF(band.left(), band.bottom() + height * 0.2),
                          QPointF(band.right(), band.bottom() + height * 0.2));
        y_ = band.bottom() + height;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    const PrintedStudy& study_;
    double margin_ = 0;
    QRectF body_;
    // Top of the next thing to be written, in device dots from the page's top. Each drawing method
    // adds the height it used.
    double y_ = 0;
};

// The occupant's inputs as the window holds them, a box left empty shown as "–".
void writeOccupant(PageWriter& page, const study::OccupantTexts& texts, core::UnitSystem units) {
    page.heading(StudyPrint::tr("Ocupante e ar no assento"));
    QStringList items;
    for (const study::OccupantBox box : study::kOccupantBoxes) {
        // The text goes out as typed, without being parsed, so an entry that could not be read is
        // still seen on paper beside the message that asks for its correction.
        const QString& text = texts.text(box);
        items << u("%1: %2").arg(captionInUnits(study::occupantBoxName(box, texts), units),
                                 text.isEmpty() ? u("–") : text);
    }
    // two or three to a line, as they fit on A4
    for (qsizetype i = 0; i < items.size(); i += 3) page.line(items.mid(i, 3).join(u("; ")));
    page.line(StudyPrint::tr("Postura: %1; Método: %2")
                  .arg((texts.posture == core::Posture::Standing ? StudyPrint::tr("Em pé") : StudyPrint::tr("Sentado")),
                       methodTitle(texts.method, texts.adaptive)));
}

// Needs both the assessment and the occupant to be set, as they are read without a check;
// writeComfort returns earlier when either is missing.
void writeSeat(PageWriter& page, const study::SeatResults& results, const core::NumberLocale& locale) {
    const core::SeatAssessment& seat = *results.assessment;
    const core::Occupant& occupant = *results.occupant;
    const std::optional<QString> adaptive = adaptiveSeatVerdict(occupant, results.adaptive, locale);
    // The adaptive verdict takes the place of the general one only when there is a whole-body
    // result as well; otherwise the seat's usual verdict heads the section.
    page.line(seat.wholeBody && adaptive ? *adaptive : seatVerdict(seat, occupant.method, locale), true);
    if (const QString outside = adaptiveSeatRange(occupant, results.adaptive); !outside.isEmpty()) page.line(outside);
    page.heading(StudyPrint::tr("Corpo inteiro (%1)").arg(methodName(occupant.method)));
    // Held back and not printed yet, because the line ends either with the operative temperature
    // or with the note that the air temperature is needed.
    QString whole = StudyPrint::tr("Temperatura radiante média da postura: %1")
                        .arg(celsiusText(seat.meanRadiant, locale, occupant.units));
    if (seat.wholeBody) {
        const core::WholeBody& body = *seat.wholeBody;
        page.line(
            whole +
            StudyPrint::tr("; Temperatura operativa: %1").arg(celsiusText(body.operative, locale, occupant.units)));
        // A gap replaces the PMV and PPD figures with its own text, under either method, so it is
        // tested before the method is.
        if (body.gap) {
            page.line(StudyPrint::tr("PMV e PPD: %1").arg(gapText(*body.gap)));
        } else if (occupant.method == core::ComfortMethod::Ashrae55) {
            // as the window: ISO 7730's category is no part of ASHRAE 55's judgement
            page.line(StudyPrint::tr("PMV: %1; PPD: %2").arg(pmvText(body.pmv, locale), percentText(body.ppd, locale)));
        } else {
            page.line(StudyPrint::tr("PMV: %1; PPD: %2; Categoria (tabela A.1): %3")
                          .arg(pmvText(body.pmv, locale), percentText(body.ppd, locale), categoryName(body.category)));
        }
        if (occupant.method == core::ComfortMethod::Ashrae55)
            page.line(StudyPrint::tr("Calculado com ") + ashraeBasisText(body, locale, occupant.units));
        if (const QString outside = rangeText(body, occupant.method, locale, occupant.units); !outside.isEmpty())
            page.line(outside);
    } else {
        page.line(whole + StudyPrint::tr("; PMV, PPD e temperatura operativa pedem a temperatura do ar"));
    }
    page.heading(localHeading(occupant.method));
    // The loop's number serves both as the LocalItem and as the index into `seat.local`, so the
    // two must keep the same order. An item with no result still gets a line, with the reason it
    // is missing.
    for (int i = 0; i < core::kLocalItemCount; ++i) {
        const auto item = static_cast<core::LocalItem>(i);
        const std::optional<core::LocalResult>& result = seat.local[static_cast<size_t>(i)];
        if (!result) {
            page.line(u("%1 – (%2)").arg(localCaption(item), localMissingText(item, occupant.method)));
            continue;
        }
        page.line(u("%1 %2").arg(localCaption(item), localValueText(item, *result, locale, occupant.units)));
        page.line(u("    ") +
                  localVerdictText(item, *result, occupant.method, occupant.posture, locale, occupant.units));
    }
}

// Needs `study.comfort.analysis`, which paintStudy checks before calling. The directions and the
// occupant's boxes are written first, so they appear even when the seat could not be assessed; the
// section then ends at the first stage that has no result.
void writeComfort(PageWriter& page, const PrintedStudy& study) {
    const core::ComfortAnalysis& analysis = *study.comfort.analysis;
    const auto celsius = [&study](const std::optional<float>& value) {
        return value ? celsiusText(*value, study.locale, study.units) : u("–");
    };
    page.heading(StudyPrint::tr("Temperatura radiante plana nas seis direções"));
    for (const DirectionCaption& row : kDirectionCaptions) {
        page.line(u("%1: %2").arg(StudyPrint::tr(row.caption),
                                  celsius(analysis.directions.planeRadiant[static_cast<size_t>(row.direction)])));
    }
    page.heading(StudyPrint::tr("Temperatura radiante média"));
    page.line(StudyPrint::tr("Sentado: %1; Em pé: %2")
                  .arg(celsius(analysis.meanRadiantSeated), celsius(analysis.meanRadiantStanding)));
    writeOccupant(page, study.occupant, study.units);
    page.heading(StudyPrint::tr("Avaliação do assento"));
    if (!study.comfort.analysed()) return;
    const study::SeatResults& seat = study.comfort.seat;
    // Without an occupant the boxes could not all be read, so the line names the bad ones in place
    // of an assessment.
    if (!seat.occupant) {
        QStringList bad;
        for (const study::OccupantBox box : seat.badBoxes) bad << study::occupantBoxName(box);
        page.line(StudyPrint::tr("Corrija a entrada marcada: %1.").arg(bad.join(u(", "))));
        return;
    }
    // The occupant was read but the calculation gave no assessment. When no error code came with
    // it, the message for an invalid argument is used.
    if (!seat.assessment) {
        const core::CalcErrorMessage message =
            core::calcErrorMessage(seat.errorCode.value_or(core::kInvalidArgument), language::translatedUtf8);
        page.line(StudyPrint::tr("A avaliação parou: %1").arg(QString::fromStdString(message.text)));
        return;
    }
    writeSeat(page, seat, study.locale);
}

// Every chart the comfort window offers for the method, each with the sentence under it, on a
// page of their own.
void drawCharts(PageWriter& page, const PrintedStudy& study) {
    const study::SeatResults& seat = study.comfort.seat;
    if (!seat.assessment) return;
    const core::Occupant& occupant = *seat.occupant;
    const ChartInput input = chartInput(occupant, seat.assessment->meanRadiant);
    // Tested before the page break, so this short note follows the map on the same page and does
    // not take up one of its own.
    if (!occupant.airTemperature) {
        page.heading(StudyPrint::tr("Cartas de conforto"));
        page.line(StudyPrint::tr("As cartas de conforto pedem a temperatura do ar."));
        return;
    }
    page.newPage();
    for (const ChartKind kind : chartKinds(input)) {
        // A chart that cannot be made leaves its name and the reason, and the loop goes on to the
        // other kinds.
        const std::optional<ChartContent> content = chartContent(input, kind);
        if (!content) {
            page.heading(chartName(kind));
            page.line(input.adaptive ? StudyPrint::tr("A carta do modelo adaptativo pede a temperatura externa.")
                                     : StudyPrint::tr("A carta não pôde ser calculada para este ocupante."));
            continue;
        }
        page.heading(chartTitle(*content));
        page.chart(*content, kChartSize, study.locale);
        page.line(chartSummary(*content, study.locale));
    }
}

// Builds the widgets off screen, sizes and fills them, and has the page render them. Being
// widgets, they need a running QApplication and its main thread, so printing cannot simply be
// moved to a worker thread.
void drawFigures(PageWriter& page, const PrintedStudy& study) {
    const core::ComfortAnalysis& analysis = *study.comfort.analysis;
    ElementDrawing drawing;
    ElementDrawing::Values values;
    // The position is used directly as the direction, so the drawing's values must be in the order
    // of core::Direction. A face with no value shows a dash; the unit stands in the heading.
    for (size_t i = 0; i < values.size(); ++i) {
        const auto& value = analysis.directions.planeRadiant[i];
        values[i] = value ? fixedNumberInUnits(core::Quantity::Temperature, *value, study.units, study.locale) : u("–");
    }
    drawing.setValues(values);
    drawing.resize(kDrawingSize);
    page.heading(captionInUnits(StudyPrint::tr("O elemento e as suas seis faces (°C)"), study.units));
    page.widget(drawing);

    const study::SeatResults& seat = study.comfort.seat;
    if (!study.comfort.analysed() || !seat.occupant) return;
    // the window's map is computed off its thread; the pages compute their own, row after row
    auto result = std::make_shared<SeatMapResult>();
    result->request = {.room = *study.comfort.room.room,
                       .kelvins = *study.comfort.room.temperatures,
                       .occupant = *seat.occupant,
                       .grid = core::MapGrid{}};
    // The cells are sized before the fill, which is handed this vector to write its rows into,
    // from row 0 up to the grid's row count.
    result->cells.resize(static_cast<size_t>(result->request.grid.cellCount()));
    core::SeatMapFill(result->request).fillRows(0, result->request.grid.rows, result->cells);
    SeatMapView map;
    map.resize(kMapSize);
    map.setQuantity(study.mapQuantity);
    map.showResult(result, study.locale);
    page.heading(StudyPrint::tr("Mapa do piso à altura do elemento: %1").arg(quantityName(study.mapQuantity)));
    page.widget(map);
    page.line(mapShareText(result->cells, study.mapQuantity, study.locale, study.units));
    drawCharts(page, study);
}

}  // namespace

PrintedStudy printedStudy(const QString& fileName, const QStringList& reportLines, const study::OccupantTexts& occupant,
                          const study::ComfortResults& comfort, core::SeatQuantity mapQuantity,
                          const core::NumberLocale& locale, core::UnitSystem units) {
    // The struct holds its own copies, so the pages can be painted later or more than once from
    // the same content. The date is taken here, which gives all the pages of one PrintedStudy the
    // same time.
    return {.fileName = fileName,
            .date = QDateTime::currentDateTime(),
            .reportLines = reportLines,
            .occupant = occupant,
            .comfort = comfort,
            .mapQuantity = mapQuantity,
            .locale = locale,
            .units = units};
}

PrintedStudy printedStudy(const QString& fileName, const QStringList& reportLines, const core::FactorStore& store,
                          const core::NumberLocale& locale) {
    const study::OccupantTexts occupant = study::defaultOccupantTexts(locale);
    // The same default texts go into the calculation and onto the page, so the printed inputs are
    // those behind the printed results.
    return printedStudy(fileName, reportLines, occupant,
                        study::comfortResultsOf(core::studyRoomOf(store), occupant, locale), core::SeatQuantity::Pmv,
                        locale, core::UnitSystem::SI);
}

// The painter is declared before the writer that refers to it and ends on return, which finishes
// the document. A study without an analysis still succeeds, with the report and a note on what to
// calculate.
bool paintStudy(QPagedPaintDevice& device, const PrintedStudy& study) {
    QPainter painter(&device);
    if (!painter.isActive()) return false;
    PageWriter page(device, painter, study);
    page.heading(StudyPrint::tr("Relatório"));
    for (const QString& line : study.reportLines) page.line(line);
    if (!study.comfort.analysis) {
        page.heading(StudyPrint::tr("Conforto radiante"));
        page.line(StudyPrint::tr(
            "Para a análise das seis direções, calcule as duas faces e as temperaturas radiantes planas."));
        return true;
    }
    writeComfort(page, study);
    page.newPage();
    drawFigures(page, study);
    return true;
}

// Returns nothing on success. An error while making the pages returns before the path is touched,
// so a file already there stays as it was.
std::optional<QString> writeStudyPdf(const QString& path, const PrintedStudy& study) {
    // QPdfWriter writes as it goes and tells no failure: the pages are made in memory and reach the
    // file only whole, through the writer every file of the program takes
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is gone and the PDF complete before the buffer
        // is read below.
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // No margins from the writer: PageWriter takes its 18 mm from the device's full width and
        // height, and a margin here would be added to it.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Set before painting starts, because PageWriter works out its margins and scale from the
        // device's resolution once the painter is active.
        writer.setResolution(kPdfResolution);
        writer.setTitle(study.fileName.isEmpty() ? language::translated("Messages", core::kApplicationTitle)
                                                 : QFileInfo(study.fileName).fileName());
        writer.setCreator(u("assimetria-radiante"));
        if (!paintStudy(writer, study)) {
            return StudyPrint::tr("Não foi possível exportar o PDF para “%1”: as páginas não puderam ser feitas.")
                .arg(path);
        }
    }
    if (const auto error = studyfile::writeFileChecked(path, pdf.data())) {
        return StudyPrint::tr("Não foi possível exportar o PDF para “%1”: %2.").arg(path, error->reason);
    }
    return std::nullopt;
}

}  // namespace ui
