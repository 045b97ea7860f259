/*
 * Turns shape specs into child widgets that convert their twips once, when built, and then paint
 * from their own rect or stored line.
 */
#include "sketch.h"

#include <QPainter>

#include "twips.h"

namespace ui {

ShapeWidget::ShapeWidget(const ShapeSpec& spec, QWidget* parent) : QWidget(parent), kind_(spec.kind) {
    setObjectName(QString::fromUtf8(spec.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (spec.kind == ShapeKind::Line) {
        const QPoint from = twipsPoint(spec.a, spec.b);
        const QPoint to = twipsPoint(spec.c, spec.d);
        // QRect counts both corners as inside, and one more pixel is added: from (10, 20) to (10,
        // 50) in pixels gives a 2 by 32 box.
        const QRect box = QRect(from, to).normalized().adjusted(0, 0, 1, 1);
        setGeometry(box);
        line_ = QLine(from - box.topLeft(), to - box.topLeft());
    } else {
        setGeometry(twipsRect(spec.a, spec.b, spec.c, spec.d));
    }
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    switch (kind_) {
        case ShapeKind::Rectangle:
            painter.setPen(ink);
            // A one-pixel outline reaches one past the rect's size, so a 40 by 20 widget draws 39
            // by 19.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            break;
        case ShapeKind::Line:
            painter.setPen(ink);
            painter.drawLine(line_);
            break;
        case ShapeKind::SolidSquare: painter.fillRect(rect(), Qt::black); break;
    }
}

// The parent owns the shapes. Each goes to the bottom in turn, so earlier ones lie above later
// ones.
void buildShapes(QWidget* parent, std::span<const ShapeSpec> shapes) {
    // beneath the controls, which take the clicks and the focus
    for (const ShapeSpec& shape : shapes) (new ShapeWidget(shape, parent))->lower();
}

}  // namespace ui
