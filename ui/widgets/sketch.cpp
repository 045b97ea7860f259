// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/sketch.h"

#include <vector>

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "ui/widgets/twips.h"

namespace ui {
namespace {

// Paints a list of shapes on a widget that knows nothing of them, by filtering that widget's
// events. drawShapes creates the painter as a child of the surface, which therefore owns it. On a
// paint event the filter draws first and returns false, so the surface's own painting still
// follows on top. moveShapes recreates the painters on another surface, adding the new offset to
// the one they had.
class SketchPainter final : public QObject {
public:
    SketchPainter(QWidget* surface, std::span<const ShapeSpec> shapes, QPoint offset = {})
        : QObject(surface), shapes_(shapes.begin(), shapes.end()), offset_(offset) {
        surface->installEventFilter(this);
    }

    const std::vector<ShapeSpec>& shapes() const { return shapes_; }
    QPoint offset() const { return offset_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) paint(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void paint(QWidget* surface) const {
        QPainter painter(surface);
        painter.translate(offset_);
        painter.setPen(surface->palette().color(QPalette::WindowText));
        for (const ShapeSpec& shape : shapes_) {
            switch (shape.kind) {
                case ShapeKind::Rectangle:
                    // QPainter's outline reaches one pixel beyond the rectangle's width and
                    // height: 1500 twips are 100 px, drawn as 99 so that the outline covers 100.
                    painter.drawRect(twipsRect(shape.a, shape.b, shape.c, shape.d).adjusted(0, 0, -1, -1));
                    break;
                case ShapeKind::Line:
                    painter.drawLine(twipsPoint(shape.a, shape.b), twipsPoint(shape.c, shape.d));
                    break;
                case ShapeKind::SolidSquare:
                    painter.fillRect(twipsRect(shape.a, shape.b, shape.c, shape.d), Qt::black);
                    break;
            }
        }
    }

    std::vector<ShapeSpec> shapes_;
    QPoint offset_;
};

}  // namespace

void drawShapes(QWidget* surface, std::span<const ShapeSpec> shapes) { new SketchPainter(surface, shapes); }

void moveShapes(QWidget* from, QWidget* to, QPoint offset) {
    // The list is a copy, because deleting a painter removes it from the parent's children during
    // the loop.
    const QList<QObject*> children = from->children();
    for (QObject* child : children) {
        if (auto* painter = dynamic_cast<SketchPainter*>(child)) {
            new SketchPainter(to, painter->shapes(), painter->offset() + offset);
            delete painter;
        }
    }
}

}  // namespace ui
