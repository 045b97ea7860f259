// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings of the windows: rectangles, lines and solid squares, placed in twips like the
// controls. They are painted on the window (or frame) beneath its controls, so they take no
// clicks or focus and assistive technologies see only the controls.

#include <span>

#include <QObject>
#include <QPoint>

class QWidget;

namespace ui {

enum class ShapeKind { Rectangle, Line, SolidSquare };

// A rectangle or square: left, top, width, height. A line: from (x1, y1) to (x2, y2).
struct ShapeSpec {
    const char* name;  // the design's name of the shape, which keeps the tables readable
    ShapeKind kind;
    int a, b, c, d;  // twips

    // The same shape moved right: a line moves both its ends.
    constexpr ShapeSpec shiftedRight(int twips) const {
        ShapeSpec moved = *this;
        moved.a += twips;
        if (kind == ShapeKind::Line) moved.c += twips;
        return moved;
    }
};

// Paints `shapes` on `surface` before the surface paints itself; owned by the surface.
void drawShapes(QWidget* surface, std::span<const ShapeSpec> shapes);

// Paints on `to`, moved by `offset`, the shapes painted on `from` until now: for controls moved
// from one surface to another.
void moveShapes(QWidget* from, QWidget* to, QPoint offset);

}  // namespace ui
