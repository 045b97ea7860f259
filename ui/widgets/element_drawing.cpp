// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/element_drawing.h"

#include <cmath>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace ui {
namespace {

struct Arrow {
    QPointF direction;  // in units of the drawing's half size; y grows downwards
    const char* name;
};

// Front goes into the picture (up and to the right), back comes out of it.
constexpr Arrow kArrows[6] = {
    {{0.42, -0.30}, QT_TRANSLATE_NOOP("ElementDrawing", "Frontal")},
    {{-0.42, 0.30}, QT_TRANSLATE_NOOP("ElementDrawing", "Posterior")},
    {{-0.62, 0}, QT_TRANSLATE_NOOP("ElementDrawing", "Esquerda")},
    {{0.62, 0}, QT_TRANSLATE_NOOP("ElementDrawing", "Direita")},
    {{0, -0.58}, QT_TRANSLATE_NOOP("ElementDrawing", "Teto")},
    {{0, 0.58}, QT_TRANSLATE_NOOP("ElementDrawing", "Piso")},
};

void drawArrow(QPainter& painter, QPointF from, QPointF to) {
    painter.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - u * 6 + n * 3);
    head.lineTo(to - u * 6 - n * 3);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

}  // namespace

ElementDrawing::ElementDrawing(QWidget* parent) : QWidget(parent) { values_.fill(QStringLiteral("–")); }

void ElementDrawing::setValues(const Values& values) {
    values_ = values;
    update();
}

void ElementDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink = palette().color(QPalette::WindowText);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double half = std::min(width() / 2.0, height() / 2.0 * 1.6);

    // the element: a small plate facing the front wall, drawn at an angle
    painter.setPen(QPen(ink, 1));
    painter.setBrush(palette().color(QPalette::Mid));
    painter.drawPolygon(QPolygonF() << centre + QPointF(-8, -10) << centre + QPointF(8, -14) << centre + QPointF(8, 10)
                                    << centre + QPointF(-8, 14));
    painter.setBrush(Qt::NoBrush);

    const QFontMetricsF metrics(font());
    for (size_t i = 0; i < std::size(kArrows); ++i) {
        const QPointF d = kArrows[i].direction;
        const QPointF unit = d / std::hypot(d.x(), d.y());
        const QPointF tip = centre + d * half;
        drawArrow(painter, centre + unit * 18, tip);

        // the caption beyond the arrowhead, aligned away from the element and kept inside
        const QString text = QCoreApplication::translate("ElementDrawing", kArrows[i].name) + ' ' + values_[i];
        const double textWidth = metrics.horizontalAdvance(text);
        const bool upright = std::abs(unit.x()) < 0.3;
        // up's caption to the left of its arrow and down's to the right, clear of front and back
        const QPointF anchor =
            upright ? tip + QPointF(unit.y() < 0 ? -6 - textWidth : 6, unit.y() < 0 ? metrics.ascent() : 0)
                    : tip + unit * 4;
        double x = upright ? anchor.x() : unit.x() > 0 ? anchor.x() : anchor.x() - textWidth;
        double y = upright           ? anchor.y()
                   : unit.y() < -0.3 ? anchor.y() - metrics.descent()
                   : unit.y() > 0.3  ? anchor.y() + metrics.ascent()
                                     : anchor.y() + metrics.ascent() / 2 - 1;
        x = std::clamp(x, 1.0, std::max(1.0, width() - textWidth - 1));
        y = std::clamp(y, metrics.ascent(), height() - metrics.descent());
        painter.drawText(QPointF(x, y), text);
    }
}

}  // namespace ui
