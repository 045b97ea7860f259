#pragma once
// The drawings of the windows: rectangles, lines and solid squares, placed in twips like the
// controls. Each shape is a small named widget that lets the mouse through to the controls.

#include <span>

#include <QWidget>

namespace ui {

enum class ShapeKind { Rectangle, Line, SolidSquare };

// A rectangle or square: left, top, width, height. A line: from (x1, y1) to (x2, y2).
struct ShapeSpec {
    const char* name;
    ShapeKind kind;
    int a, b, c, d;  // twips
};

class ShapeWidget final : public QWidget {
public:
    ShapeWidget(const ShapeSpec& spec, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeKind kind_;
    QLine line_;  // in the widget's own coordinates
};

void buildShapes(QWidget* parent, std::span<const ShapeSpec> shapes);

}  // namespace ui
