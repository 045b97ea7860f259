// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/comfort_map_view.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "ui/text/comfort_verdict.h"
#include "ui/text/number_locale.h"

namespace ui {
namespace {

// Pixels. Together with the gap and the text width this reserves 62 pixels to the right of the
// plan, which planRect subtracts.
constexpr int kLegendWidth = 12;
constexpr int kLegendGap = 6;
constexpr int kLegendTextWidth = 44;

// A sequential scale from cool blue to warm red, easy to read in grey too.
QRgb rgbAt(double t) {
    // Colour components from 0 to 255. The stops are evenly spaced along the scale.
    struct Stop {
        int red, green, blue;
    };
    static constexpr Stop stops[] = {
        {0x2C, 0x7B, 0xB6}, {0xAB, 0xD9, 0xE9}, {0xFF, 0xFF, 0xBF}, {0xFD, 0xAE, 0x61}, {0xD7, 0x19, 0x1C}};
    constexpr int last = static_cast<int>(std::size(stops)) - 1;
    // Stretches 0..1 over the four intervals between the five stops: 0.6 becomes 2.4, which is 40
    // % of the way from the third stop to the fourth. A NaN would pass through the clamp, so
    // callers must give a finite value.
    t = std::clamp(t, 0.0, 1.0) * last;
    // Capped at the last interval, so t = 1 gives i = 3 and f = 1, the last stop exactly, without
    // reading past the array.
    const int i = std::min(static_cast<int>(t), last - 1);
    const double f = t - i;
    const auto mix = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    const Stop& from = stops[i];
    const Stop& to = stops[i + 1];
    return qRgb(mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue));
}

QColor colourAt(double t) { return QColor::fromRgb(rgbAt(t)); }

// A round top for the legend, so its ticks read as whole kelvins.
float legendTop(float maxValue) {
    // A map that is zero throughout, or has no finite value, still gets a top of 1, which keeps
    // the later divisions by it valid.
    if (!(maxValue > 0)) return 1;
    // The step grows with the range: 7.3 uses steps of 2 and gives 8, while 23 uses steps of 5 and
    // gives 25.
    const float step = maxValue <= 5 ? 1 : maxValue <= 20 ? 2 : maxValue <= 50 ? 5 : 10;
    return std::ceil(maxValue / step) * step;
}

}  // namespace

ComfortMapView::ComfortMapView(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events arrive only while a button is held, and hovering would show no
    // tooltip.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// A null result is what marks the view as empty for painting, for planRect and for describeAt.
void ComfortMapView::clear() {
    result_.reset();
    image_ = QImage();
    update();
}

// The result must not be null, as it is read at once. Colours are computed here once, so
// repainting or resizing only stretches the finished image.
void ComfortMapView::showResult(std::shared_ptr<const MapResult> result, const core::NumberLocale& locale) {
    result_ = std::move(result);
    locale_ = locale;
    const core::MapGrid grid = result_->request.grid;
    float maxValue = 0;
    for (const core::MapCell& cell : result_->cells) {
        // Cells that failed are skipped, so an infinite value cannot take over the scale.
        if (std::isfinite(cell.asymmetry)) maxValue = std::max(maxValue, cell.asymmetry);
    }
    scaleMax_ = legendTop(maxValue);
    // One pixel per cell, stretched to the plan when painted. The 32-bit format is what lets each
    // row be written as an array of QRgb.
    image_ = QImage(grid.columns, grid.rows, QImage::Format_RGB32);
    const QRgb failed = QColor(Qt::gray).rgb();
    for (int row = 0; row < grid.rows; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        for (int column = 0; column < grid.columns; ++column) {
            const core::MapCell& cell = result_->cells[core::cellIndex(grid, column, row)];
            line[column] = std::isfinite(cell.asymmetry) ? rgbAt(cell.asymmetry / scaleMax_) : failed;
        }
    }
    update();
}

// Fits the floor into the space left of the legend without distorting it: an area of 400 by 300
// with a floor of 4 by 6 gives a scale of 50 and a plan of 200 by 300. Painting and hovering both
// call this, so they agree on where each cell lies.
QRect ComfortMapView::planRect() const {
    const QRect area = rect().adjusted(1, 1, -(kLegendGap + kLegendWidth + kLegendTextWidth), -1);
    if (!result_) return area;
    const double width = core::floorWidth(result_->request.room);
    const double length = core::floorLength(result_->request.room);
    if (!(width > 0 && length > 0)) return area;
    const double scale = std::min(area.width() / width, area.height() / length);
    // At least one pixel each way, so a very narrow floor cannot produce an empty plan.
    const QSize size(std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(length * scale)));
    return {area.topLeft(), size};
}

QRect ComfortMapView::legendRect() const {
    const QRect plan = planRect();
    return {plan.right() + kLegendGap, plan.top(), kLegendWidth, plan.height()};
}

void ComfortMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!result_) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        // drawRect with a thin pen reaches one pixel beyond the rectangle's width and height,
        // hence the -1 here and on the other frames.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    paintPlan(painter);
    paintLegend(painter);
}

void ComfortMapView::paintPlan(QPainter& painter) const {
    const QRect plan = planRect();
    const core::MapGrid grid = result_->request.grid;
    painter.drawImage(plan, image_);

    // The limit's contour: the edges between a cell that meets it and one that does not.
    const double cw = static_cast<double>(plan.width()) / grid.columns;
    const double ch = static_cast<double>(plan.height()) / grid.rows;
    const auto meets = [&](int column, int row) {
        return result_->cells[core::cellIndex(grid, column, row)].meetsLimit;
    };
    QPainterPath contour;
    // Each cell is compared with its right and lower neighbours only, so every inner edge is
    // examined once. The outer border never becomes part of the contour.
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const double x = plan.left() + column * cw;
            const double y = plan.top() + row * ch;
            if (column + 1 < grid.columns && meets(column, row) != meets(column + 1, row)) {
                contour.moveTo(x + cw, y);
                contour.lineTo(x + cw, y + ch);
            }
            if (row + 1 < grid.rows && meets(column, row) != meets(column, row + 1)) {
                contour.moveTo(x, y + ch);
                contour.lineTo(x + cw, y + ch);
            }
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPath(contour);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawRect(plan.adjusted(0, 0, -1, -1));

    // The study's element: a small cross in a ring.
    const core::GridPosition at =
        core::gridPositionOf(result_->request.room, grid, core::studyPoint(result_->request.room));
    // The position is in cells, so multiplying by the cell size gives pixels, in the same way as
    // for the contour.
    const QPointF centre(plan.left() + at.column * cw, plan.top() + at.row * ch);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The wider white ring goes first and shows on both sides of the black one, keeping the mark
    // visible on dark colours.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(centre, 5, 5);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(centre, 5, 5);
    painter.drawLine(centre + QPointF(-3, 0), centre + QPointF(3, 0));
    painter.drawLine(centre + QPointF(0, -3), centre + QPointF(0, 3));
}

void ComfortMapView::paintLegend(QPainter& painter) const {
    const QRect bar = legendRect();
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    // Sampling at eighths includes every quarter, where the scale's five stops lie, so the bar
    // matches the map's colours. The gradient starts at the bottom, with zero.
    for (int i = 0; i <= 8; ++i) gradient.setColorAt(i / 8.0, colourAt(i / 8.0));
    painter.fillRect(bar, gradient);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    const auto tick = [&](float value) {
        // Zero falls on the bar's bottom row and scaleMax_ on its top row, as the bar spans height
        // - 1 steps.
        const int y =
            bar.bottom() - static_cast<int>(std::lround(value / scaleMax_ * static_cast<float>(bar.height() - 1)));
        painter.drawLine(bar.right() + 1, y, bar.right() + 3, y);
        const QString text = kelvins(value, locale_);
        // Centres the text roughly on its tick, then holds it within the bar so that the end
        // labels do not stick out.
        const int baseline = std::clamp(y + metrics.ascent() / 2, bar.top() + metrics.ascent(), bar.bottom());
        painter.drawText(bar.right() + 5, baseline, text);
    };
    tick(0);
    tick(scaleMax_ / 2);
    tick(scaleMax_);
}

QString ComfortMapView::describeAt(QPoint point) const {
    const QRect plan = planRect();
    if (!result_ || !plan.contains(point)) return {};
    const core::MapGrid grid = result_->request.grid;
    // Multiplies before dividing, since integer division first would lose the fraction: 57 pixels
    // into a plan 200 wide with 40 columns gives 57 * 40 / 200 = 11.
    const int column = std::clamp((point.x() - plan.left()) * grid.columns / plan.width(), 0, grid.columns - 1);
    const int row = std::clamp((point.y() - plan.top()) * grid.rows / plan.height(), 0, grid.rows - 1);
    const core::FloorPoint centre = core::cellCentre(result_->request.room, grid, column, row);
    const core::MapCell& here = result_->cells[core::cellIndex(grid, column, row)];
    // enough decimals to tell neighbouring cells apart, however small the room's unit makes them
    const double cellSize = std::min(std::abs(core::floorWidth(result_->request.room)) / grid.columns,
                                     std::abs(core::floorLength(result_->request.room)) / grid.rows);
    // The number of decimals that makes one cell's size visible: 0.004 gives 2.4, rounded up to 3.
    // A cell size of zero gives infinity, and the next line then falls back to kDistanceDecimals.
    const double wanted = std::ceil(-std::log10(cellSize));
    const int decimals = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, double{kDistanceDecimals}, 9.0))
                                               : kDistanceDecimals;
    const QString where = QStringLiteral("A %1 da parede esquerda e %2 da parede frontal")
                              .arg(shownNumber(centre.x, decimals, locale_), shownNumber(centre.y, decimals, locale_));
    if (!std::isfinite(here.asymmetry)) return where + QStringLiteral(": não calculado");
    const QString verdict =
        here.meetsLimit ? QStringLiteral("atende ao limite de %1 K") : QStringLiteral("não atende ao limite de %1 K");
    return QStringLiteral("%1: assimetria de %2 K; %3")
        .arg(where, shownNumber(here.asymmetry, core::kTemperatureDecimals, locale_),
             verdict.arg(shownNumber(here.limit, core::kTemperatureDecimals, locale_)));
}

// An empty description means the pointer is off the plan or no result is shown, so a tooltip left
// from an earlier cell is removed.
void ComfortMapView::mouseMoveEvent(QMouseEvent* event) {
    const QString text = describeAt(event->position().toPoint());
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    }
}

void ComfortMapView::leaveEvent(QEvent*) { QToolTip::hideText(); }

}  // namespace ui
