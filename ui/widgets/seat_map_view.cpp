// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/seat_map_view.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QToolTip>

#include "ui/text/comfort_verdict.h"
#include "ui/text/number_locale.h"
#include "ui/text/seat_texts.h"

namespace ui {
namespace {

// Draws a seat map as a coloured floor plan with a contour, a marker and a legend, and puts the
// cell under the mouse into words. A new result or quantity rebuilds an image of one pixel per
// cell; painting only enlarges that image and lays contour, marker and texts over it. The plan's
// rectangle is not stored but worked out from the widget's size and font whenever it is needed, so
// drawing and hit testing agree after a resize. A null result is the empty state, in which a bare
// frame is painted and no cell is found.
constexpr int kLegendWidth = 12;
constexpr int kLegendGap = 6;
constexpr int kLegendTextWidth = 60;
constexpr int kMinThickness = 64;  // px: a plan narrower than this is widened across

using core::SeatQuantity;

// Cool blue through pale yellow to warm red; the middle of the scale is the neutral PMV.
QColor colourAt(double t) {
    // Five evenly spaced stops, so each neighbouring pair covers a quarter of the scale.
    static const QColor stops[] = {
        {0x2C, 0x7B, 0xB6}, {0xAB, 0xD9, 0xE9}, {0xFF, 0xFF, 0xBF}, {0xFD, 0xAE, 0x61}, {0xD7, 0x19, 0x1C}};
    constexpr int last = static_cast<int>(std::size(stops)) - 1;
    // Values off the scale take the colour of its nearer end. NaN would pass through the clamp and
    // make the cast below undefined, so callers must keep it out, as buildImage does.
    t = std::clamp(t, 0.0, 1.0) * last;
    // Capped so that stops[i + 1] exists: t = 1 becomes 4.0, i stays 3 and f is 1, which gives the
    // last stop exactly. For t = 0.6 the product is 2.4, so i is 2 and f is 0.4, two fifths of the
    // way from yellow to orange.
    const int i = std::min(static_cast<int>(t), last - 1);
    const double f = t - i;
    const auto mix = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    return {mix(stops[i].red(), stops[i + 1].red()), mix(stops[i].green(), stops[i + 1].green()),
            mix(stops[i].blue(), stops[i + 1].blue())};
}

double valueOf(const core::SeatMapCell& cell, SeatQuantity quantity) {
    return cell.value[static_cast<std::size_t>(quantity)];
}

// Short names for a tooltip line.
QString shortName(SeatQuantity quantity) {
    switch (quantity) {
        case SeatQuantity::Pmv: return QStringLiteral("PMV");
        case SeatQuantity::Ppd: return QStringLiteral("PPD");
        case SeatQuantity::Operative: return QStringLiteral("t_o");
        case SeatQuantity::FrontBack: return SeatMapView::tr("frontal – posterior");
        case SeatQuantity::LeftRight: return SeatMapView::tr("esquerda – direita");
        case SeatQuantity::Vertical: return SeatMapView::tr("vertical");
    }
    // Reached only by a value outside the cases above; the switch has no default, so a compiler
    // can warn when a new quantity lacks a name.
    return {};
}

}  // namespace

// Without tracking, Qt sends move events only while a button is held, and hovering would show no
// tooltip.
SeatMapView::SeatMapView(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

// The chosen quantity is kept, so the next result opens on the same one.
void SeatMapView::clear() {
    result_.reset();
    image_ = QImage();
    update();
}

// The result must be stored first, since the units and the image are both read from it. The units
// are those of the request, so the texts match the occupant that was mapped. A null pointer is
// accepted and leaves the view empty.
void SeatMapView::showResult(std::shared_ptr<const SeatMapResult> result, const core::NumberLocale& locale) {
    result_ = std::move(result);
    locale_ = locale;
    units_ = result_ ? result_->request.occupant.units : core::UnitSystem::SI;
    buildImage();
    update();
}

// May be called before there is a result: the choice is remembered and used when one arrives.
void SeatMapView::setQuantity(SeatQuantity quantity) {
    quantity_ = quantity;
    buildImage();
    update();
}

void SeatMapView::buildImage() {
    if (!result_) return;
    const core::MapGrid grid = result_->request.grid;
    // The scale depends on the quantity alone, not on the values found, so one colour means the
    // same value in two different maps.
    const core::QuantityScale scale = core::quantityScale(quantity_);
    // A new QImage is uninitialised; the loops below write every pixel of it.
    image_ = QImage(grid.columns, grid.rows, QImage::Format_RGB32);
    for (int row = 0; row < grid.rows; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        for (int column = 0; column < grid.columns; ++column) {
            const double value = valueOf(result_->cells[core::cellIndex(grid, column, row)], quantity_);
            // Cells without a finite value turn grey instead of entering the colour ramp. A value
            // halfway between low and high gives 0.5, the pale yellow.
            line[column] = std::isfinite(value) ? colourAt((value - scale.low) / (scale.high - scale.low)).rgb()
                                                : QColor(Qt::gray).rgb();
        }
    }
}

// Fits the plan into the widget at one scale for both sides, then widens a side that came out too
// thin. Both the painting and cellAt depend on it, so a change here moves the drawing and the hit
// test together.
SeatMapView::Layout SeatMapView::layOut() const {
    const int line = fontMetrics().lineSpacing();
    // Keeps a text line above for the front wall's caption, one below for the note on stretching,
    // and 6 + 12 + 60 = 78 px on the right for the legend.
    const QRect area = rect().adjusted(1, line + 2, -(kLegendGap + kLegendWidth + kLegendTextWidth), -(line + 2));
    if (!result_) return {area, 1};
    const double width = core::floorWidth(result_->request.room);
    const double length = core::floorLength(result_->request.room);
    // Written as a negated test so that a NaN side is refused as well as a zero or negative one,
    // before the divisions below.
    if (!(width > 0 && length > 0) || area.width() < 1 || area.height() < 1) return {area, 1};
    // Pixels per unit of room length; the smaller ratio is the one at which both sides fit.
    const double scale = std::min(area.width() / width, area.height() / length);
    double w = width * scale, h = length * scale, stretch = 1;
    if (w < kMinThickness) {
        // In a 300 by 300 px area a room of 2 by 20 gets scale 15 and a 30 px width; it is widened
        // to 64 px and stretch is about 2.13. An area narrower than 64 px sets the limit itself,
        // so the plan cannot run into the legend.
        const double wider = std::min<double>(kMinThickness, area.width());
        stretch = wider / w;
        w = wider;
    } else if (h < kMinThickness) {
        const double taller = std::min<double>(kMinThickness, area.height());
        stretch = taller / h;
        h = taller;
    }
    // At least one pixel each way, because cellAt divides by these sizes.
    const QSize size(std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h)));
    return {QRect(area.topLeft(), size), stretch};
}

QRect SeatMapView::planRect() const { return layOut().plan; }

double SeatMapView::stretch() const { return layOut().stretch; }

// The bar is as tall as the plan but not below four text lines, which leaves room for three tick
// labels beside a flat plan; the widget's height still limits it.
QRect SeatMapView::legendRect() const {
    const int line = fontMetrics().lineSpacing();
    const QRect area = rect().adjusted(1, line + 2, -1, -(line + 2));
    return {area.right() - kLegendTextWidth - kLegendWidth, area.top(), kLegendWidth,
            std::min(area.height(), std::max(planRect().height(), 4 * line))};
}

void SeatMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Must return before paintPlan, which reads result_ without a check.
    if (!result_) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    const Layout layout = layOut();
    paintPlan(painter, layout);
    paintLegend(painter);
}

void SeatMapView::paintPlan(QPainter& painter, const Layout& layout) const {
    const QRect plan = layout.plan;
    const core::MapGrid grid = result_->request.grid;
    // Each image pixel is enlarged to a cell; with smooth scaling left off, the cells keep hard
    // edges instead of blending into values nobody computed.
    painter.drawImage(plan, image_);

    // Kept fractional: 100 px over 30 columns is 3.33 px each, and rounding to 3 would leave the
    // contour 10 px short at the last column.
    const double cw = static_cast<double>(plan.width()) / grid.columns;
    const double ch = static_cast<double>(plan.height()) / grid.rows;
    if (core::hasLimit(quantity_)) {
        // the limit's contour: the edges between a cell that meets it and one that does not
        const auto meets = [&](int column, int row) {
            return result_->cells[core::cellIndex(grid, column, row)].meets[static_cast<std::size_t>(quantity_)];
        };
        QPainterPath contour;
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                const double x = plan.left() + column * cw, y = plan.top() + row * ch;
                // Looking only right and down visits each shared edge once. The bounds test comes
                // first, so no cell past the grid is read, and the plan's outer border gets no
                // contour. If columns 2 and 3 differ, the line stands at three cell widths from
                // the left.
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
    }
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // One pixel smaller, since a 1 px outline otherwise falls just outside the rectangle.
    painter.drawRect(plan.adjusted(0, 0, -1, -1));
    painter.drawText(QPoint(plan.left(), plan.top() - fontMetrics().descent() - 1), SeatMapView::tr("parede frontal"));
    // The tolerance keeps rounding errors from announcing a stretch that would read as 1.0.
    if (layout.stretch > 1.01) {
        painter.drawText(QPoint(plan.left(), plan.bottom() + fontMetrics().ascent() + 2),
                         SeatMapView::tr("fora de escala: o lado estreito ampliado %1 vezes")
                             .arg(fixedNumber(layout.stretch, 1, locale_)));
    }

    // the study's element: a small cross in a ring
    const core::GridPosition at = core::studyCell(result_->request);
    // column and row are distances in cells from the plan's top left corner; describeAt uses
    // cellColumn and cellRow to name the cell instead.
    const QPointF centre(plan.left() + at.column * cw, plan.top() + at.row * ch);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A wider white ring under the black one keeps the marker visible on dark and light cells
    // alike.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(centre, 5, 5);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(centre, 5, 5);
    painter.drawLine(centre + QPointF(-3, 0), centre + QPointF(3, 0));
    painter.drawLine(centre + QPointF(0, -3), centre + QPointF(0, 3));
}

void SeatMapView::paintLegend(QPainter& painter) const {
    const QRect bar = legendRect();
    const core::QuantityScale scale = core::quantityScale(quantity_);
    // Runs from bottom to top, so low values are at the foot, as tick places them.
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    // Steps of an eighth hit all five colour stops, at 0, 0.25, 0.5, 0.75 and 1, so the bar shows
    // the same ramp as the cells.
    for (int i = 0; i <= 8; ++i) gradient.setColorAt(i / 8.0, colourAt(i / 8.0));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(bar, gradient);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(bar.left(), bar.top() - metrics.descent() - 1), quantityTitle(quantity_, units_));
    const auto tick = [&](double value) {
        const double t = (value - scale.low) / (scale.high - scale.low);
        // t = 0 lands on the bar's bottom pixel and t = 1 on its top one, hence height - 1.
        const int y = bar.bottom() - static_cast<int>(std::lround(t * (bar.height() - 1)));
        painter.drawLine(bar.right() + 1, y, bar.right() + 3, y);
        // Centres the label on its tick, but holds the end labels within the bar's height, clear
        // of the title above.
        const int baseline = std::clamp(y + metrics.ascent() / 2, bar.top() + metrics.ascent(), bar.bottom());
        painter.drawText(bar.right() + 5, baseline, quantityValueText(quantity_, value, locale_, units_));
    };
    tick(scale.low);
    tick((scale.low + scale.high) / 2);
    tick(scale.high);
}

QPoint SeatMapView::cellAt(QPoint point) const {
    const QRect plan = planRect();
    if (!result_ || !plan.contains(point)) return {-1, -1};
    const core::MapGrid grid = result_->request.grid;
    // Multiplies before dividing, as integer division first would give 0 for every point: 50 px
    // into a 300 px plan of 30 columns is 1500 / 300, column 5.
    const int column = std::clamp((point.x() - plan.left()) * grid.columns / plan.width(), 0, grid.columns - 1);
    const int row = std::clamp((point.y() - plan.top()) * grid.rows / plan.height(), 0, grid.rows - 1);
    return {column, row};
}

QString SeatMapView::describeAt(QPoint point) const {
    const QPoint cell = cellAt(point);
    if (cell.x() < 0) return {};
    const core::SeatMapRequest& request = result_->request;
    const core::MapGrid grid = request.grid;
    const core::GridPosition study = core::studyCell(request);
    // In the study's cell the position told is the element's own point, not the cell's centre.
    const bool isStudy = cell.x() == study.cellColumn && cell.y() == study.cellRow;
    const core::FloorPoint where =
        isStudy ? core::studyPoint(request.room) : core::cellCentre(request.room, grid, cell.x(), cell.y());
    // enough decimals to tell neighbouring cells apart, however small the room's unit makes them
    const double cellSize = std::min(std::abs(core::floorWidth(request.room)) / grid.columns,
                                     std::abs(core::floorLength(request.room)) / grid.rows);
    // A cell of 0.004 gives 2.4, rounded up to 3 decimals. A cell of size 0 gives infinity, which
    // the next line replaces with the usual number of decimals before the cast to int.
    const double wanted = std::ceil(-std::log10(cellSize));
    const int decimals = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, double{kDistanceDecimals}, 9.0))
                                               : kDistanceDecimals;
    const QString position = SeatMapView::tr("a %1 da parede esquerda e %2 da parede frontal")
                                 .arg(fixedNumber(where.x, decimals, locale_), fixedNumber(where.y, decimals, locale_));
    const QString heading =
        isStudy ? SeatMapView::tr("O elemento do estudo, %1").arg(position) : SeatMapView::tr("Ponto %1").arg(position);
    const core::SeatMapCell& here = result_->cells[core::cellIndex(grid, cell.x(), cell.y())];
    // Tested before any value is read, so a failed cell reports no numbers.
    if (here.errorCode) return SeatMapView::tr("%1: não calculado").arg(heading);
    QStringList parts;
    // PMV stands for all three here: when it is not finite, PPD and t_o are left out with it.
    if (std::isfinite(valueOf(here, SeatQuantity::Pmv))) {
        for (SeatQuantity q : {SeatQuantity::Pmv, SeatQuantity::Ppd, SeatQuantity::Operative}) {
            parts << QString("%1 %2").arg(shortName(q), quantityValueText(q, valueOf(here, q), locale_, units_));
        }
    } else {
        parts << SeatMapView::tr("PMV, PPD e t_o: informe a temperatura do ar");
    }
    QStringList asymmetries;
    for (int axis = 0; axis < core::kAsymmetryAxisCount; ++axis) {
        // Relies on FrontBack, LeftRight and Vertical being consecutive and in the order of the
        // cause array; reordering the enum would pair names with the wrong causes.
        const auto q = static_cast<SeatQuantity>(static_cast<int>(SeatQuantity::FrontBack) + axis);
        const core::AsymmetryCause& cause = here.cause[static_cast<std::size_t>(axis)];
        const QString kind =
            cause.warmer == core::WarmerSide::Neither ? SeatMapView::tr("sem assimetria") : kindName(cause.kind);
        asymmetries << QString("%1 %2 (%3, %4)")
                           .arg(shortName(q), quantityValueText(q, valueOf(here, q), locale_, units_), kind,
                                here.meets[static_cast<std::size_t>(q)] ? SeatMapView::tr("atende")
                                                                        : SeatMapView::tr("não atende"));
    }
    // The three texts go in with one arg call, so a percent sign within a value is not taken for a
    // place marker.
    return SeatMapView::tr("%1: %2; assimetrias: %3.").arg(heading, parts.join(", "), asymmetries.join("; "));
}

void SeatMapView::mouseMoveEvent(QMouseEvent* event) {
    const QString text = describeAt(event->position().toPoint());
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        // as rich text a tooltip wraps instead of running off the screen
        QToolTip::showText(event->globalPosition().toPoint(), "<p>" + text.toHtmlEscaped() + "</p>", this);
    }
}

// No move event comes once the pointer is outside, so the tooltip has to be taken down here.
void SeatMapView::leaveEvent(QEvent*) { QToolTip::hideText(); }

}  // namespace ui
