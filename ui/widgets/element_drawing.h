// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small drawing of the element in its room: a box seen at an angle with the element in the
// middle and the plane radiant temperature of each of its six faces beside the arrow of its
// direction.

#include <array>

#include <QString>
#include <QWidget>

#include "core/six_directions.h"

namespace ui {

class ElementDrawing final : public QWidget {
    Q_OBJECT

public:
    // By direction: front, back, left, right, up, down (the order of core::Direction).
    using Values = std::array<QString, core::kDirectionCount>;

    explicit ElementDrawing(QWidget* parent = nullptr);
    void setValues(const Values& values);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Values values_;
};

}  // namespace ui
