// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/study_print.h"

#include <memory>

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
#include "ui/jobs/map_job.h"
#include "ui/text/comfort_verdict.h"
#include "ui/text/number_locale.h"
#include "ui/widgets/comfort_map_view.h"
#include "ui/widgets/element_drawing.h"

namespace ui {
namespace {

constexpr double kMarginMm = 18;
constexpr int kPdfResolution = 300;      // dpi
constexpr QSize kDrawingSize{440, 220};  // px at 96 dpi, as the widgets draw themselves
constexpr QSize kMapSize{420, 320};

struct DirectionCaption {
    core::Direction direction;
    const char* caption;
};
constexpr DirectionCaption kDirectionCaptions[] = {
    {core::Direction::Front, "Frontal"}, {core::Direction::Back, "Posterior"}, {core::Direction::Left, "Esquerda"},
    {core::Direction::Right, "Direita"}, {core::Direction::Up, "Teto"},        {core::Direction::Down, "Piso"},
};

struct AxisCaption {
    core::AsymmetryAxis axis;
    const char* caption;
};
constexpr AxisCaption kAxisCaptions[] = {
    {core::AsymmetryAxis::FrontBack, "Frontal – posterior"},
    {core::AsymmetryAxis::LeftRight, "Esquerda – direita"},
    {core::AsymmetryAxis::Vertical, "Vertical (teto – piso)"},
};

QString u(const char* text) { return QString::fromUtf8(text); }

// Writes lines down a page, starting a new page when one is full.
class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter, const PrintedStudy& study)
        : device_(device), painter_(painter), study_(study) {
        const double dotsPerMm = device.logicalDpiY() / 25.4;
        margin_ = kMarginMm * dotsPerMm;
        body_ = QRectF(margin_, margin_, device.width() - 2 * margin_, device.height() - 2 * margin_);
        startPage();
    }

    double dotsPerPixel() const { return device_.logicalDpiY() / 96.0; }

    void heading(const QString& text) {
        space(0.6);
        line(text, true);
    }

    void line(const QString& text, bool bold = false) {
        QFont font = textFont();
        font.setBold(bold);
        painter_.setFont(font);
        const double height = QFontMetricsF(font, &device_).lineSpacing();
        if (y_ + height > body_.bottom()) newPage();
        painter_.drawText(QRectF(body_.left(), y_, body_.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                          text.isEmpty() ? QString(" ") : text);
        y_ += height;
    }

    void space(double lines) { y_ += lines * QFontMetricsF(textFont(), &device_).lineSpacing(); }

    // A widget drawn as it draws itself on screen, scaled to the page's resolution.
    void widget(QWidget& widget) {
        const double scale = dotsPerPixel();
        const double height = widget.height() * scale;
        if (y_ + height > body_.bottom()) newPage();
        painter_.save();
        painter_.translate(body_.left(), y_);
        painter_.scale(scale, scale);
        widget.render(&painter_, QPoint(), QRegion(), QWidget::DrawChildren);
        painter_.restore();
        y_ += height;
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
        const QString file = study_.fileName.isEmpty() ? u("Estudo sem nome") : QFileInfo(study_.fileName).fileName();
        painter_.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, file + u(" – ") + u(core::kApplicationTitle));
        painter_.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                          QLocale(QLocale::Portuguese, QLocale::Brazil).toString(study_.date, u("dd/MM/yyyy HH:mm")));
        painter_.drawLine(QPointF(band.left(), band.bottom() + height * 0.2),
                          QPointF(band.right(), band.bottom() + height * 0.2));
        y_ = band.bottom() + height;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    const PrintedStudy& study_;
    double margin_ = 0;
    QRectF body_;
    double y_ = 0;
};

void writeComfort(PageWriter& page, const PrintedStudy& study) {
    const core::ComfortAnalysis& analysis = *study.comfort;
    const auto celsius = [&study](const std::optional<float>& value) {
        return value ? shownNumber(*value, core::kTemperatureDecimals, study.locale) + u(" °C") : u("–");
    };
    page.heading(u("Temperatura radiante plana nas seis direções"));
    for (const DirectionCaption& row : kDirectionCaptions) {
        page.line(u("%1: %2").arg(u(row.caption),
                                  celsius(analysis.directions.planeRadiant[static_cast<size_t>(row.direction)])));
    }
    page.heading(u("Temperatura radiante média"));
    page.line(u("Sentado: %1").arg(celsius(analysis.meanRadiantSeated)));
    page.line(u("Em pé: %1").arg(celsius(analysis.meanRadiantStanding)));
    page.heading(u("Assimetrias da temperatura radiante"));
    for (const AxisCaption& row : kAxisCaptions) {
        const auto& axis = analysis.asymmetries[static_cast<size_t>(row.axis)];
        page.line(u("%1: %2").arg(u(row.caption), axis ? kelvins(axis->asymmetry.value, study.locale) : u("–")));
        if (!axis) continue;
        for (const core::AsymmetryVerdict& verdict : axis->verdicts)
            page.line(u("    ") + verdictLine(verdict, study.locale));
    }
}

void drawFigures(PageWriter& page, const PrintedStudy& study) {
    const core::ComfortAnalysis& analysis = *study.comfort;
    ElementDrawing drawing;
    ElementDrawing::Values values;
    for (size_t i = 0; i < values.size(); ++i) {
        const auto& value = analysis.directions.planeRadiant[i];
        values[i] = value ? shownNumber(*value, core::kTemperatureDecimals, study.locale) : u("–");
    }
    drawing.setValues(values);
    drawing.resize(kDrawingSize);
    page.heading(u("O elemento e as suas seis faces (°C)"));
    page.widget(drawing);

    if (!study.room || !study.kelvins || analysis.errorCode) return;
    auto result = std::make_shared<MapResult>();
    result->request = {.room = *study.room, .kelvins = *study.kelvins, .axis = study.mapAxis, .grid = core::MapGrid{}};
    result->cells.resize(static_cast<size_t>(result->request.grid.cellCount()));
    core::fillMap(result->request, result->cells);
    ComfortMapView map;
    map.resize(kMapSize);
    map.showResult(result, study.locale);
    const core::MapSummary summary = core::summariseMap(result->request, result->cells);
    const char* axisWords = "";
    for (const AxisCaption& row : kAxisCaptions) {
        if (row.axis == summary.axis) axisWords = row.caption;
    }
    page.heading(u("Mapa do piso: assimetria %1").arg(u(axisWords).toLower()));
    page.widget(map);
    page.line(u("%1 % do piso atende ao limite.").arg(summary.sharePercent));
}

}  // namespace

PrintedStudy printedStudy(const QString& fileName, const QStringList& reportLines, const core::FactorStore& store,
                          const core::NumberLocale& locale) {
    PrintedStudy study{.fileName = fileName,
                       .date = QDateTime::currentDateTime(),
                       .reportLines = reportLines,
                       .comfort = std::nullopt,
                       .room = std::nullopt,
                       .kelvins = std::nullopt,
                       .locale = locale};
    const core::StudyRoom room = core::studyRoomOf(store);
    if (room.ready() && !room.mismatched()) {
        study.room = room.room;
        study.kelvins = room.temperatures;
        study.comfort = core::analyseComfort(*room.room, *room.temperatures);
    }
    return study;
}

bool paintStudy(QPagedPaintDevice& device, const PrintedStudy& study) {
    QPainter painter(&device);
    if (!painter.isActive()) return false;
    PageWriter page(device, painter, study);
    page.heading(u("Relatório"));
    for (const QString& line : study.reportLines) page.line(line);
    if (!study.comfort) {
        page.heading(u("Conforto radiante"));
        page.line(u("Para a análise das seis direções, calcule as duas faces e as temperaturas radiantes planas."));
        return true;
    }
    writeComfort(page, study);
    page.newPage();
    drawFigures(page, study);
    return true;
}

std::optional<QString> writeStudyPdf(const QString& path, const PrintedStudy& study) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(kPdfResolution);
    writer.setTitle(study.fileName.isEmpty() ? u(core::kApplicationTitle) : QFileInfo(study.fileName).fileName());
    writer.setCreator(u("assimetria-radiante"));
    // QPdfWriter tells no reason: the file could be opened and written, or not
    if (!paintStudy(writer, study)) {
        return u("Não foi possível exportar o PDF para “%1”: o arquivo não pôde ser criado.").arg(path);
    }
    return std::nullopt;
}

}  // namespace ui
