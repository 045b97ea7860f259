// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seat's map drawn: the room's floor plan (front wall at the top, left wall on the left)
// coloured by one quantity on its fixed scale, the contour of its limit, the study's element and a
// legend titled with the quantity and its unit. A plan too narrow to read is widened across, and
// says so. Hovering a cell tells its position and values; the study's own cell tells the study's.

#include <memory>

#include <QImage>
#include <QWidget>

#include "core/numeric.h"
#include "core/seat_map.h"
#include "ui/jobs/seat_map_job.h"

namespace ui {

class SeatMapView final : public QWidget {
    Q_OBJECT

public:
    explicit SeatMapView(QWidget* parent = nullptr);

    void showResult(std::shared_ptr<const SeatMapResult> result, const core::NumberLocale& locale);
    void setQuantity(core::SeatQuantity quantity);
    core::SeatQuantity quantity() const { return quantity_; }
    void clear();
    const SeatMapResult* result() const { return result_.get(); }

    // Where the floor plan is drawn, and how much wider across than to scale (1 when to scale)
    // its narrow side is drawn.
    QRect planRect() const;
    double stretch() const;

    // What the cell under a point of the widget holds, in words; empty outside the plan.
    QString describeAt(QPoint point) const;
    // The cell under a point, or (-1, -1) outside the plan.
    QPoint cellAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Layout {
        QRect plan;
        double stretch = 1;
    };
    Layout layOut() const;
    QRect legendRect() const;
    void paintPlan(QPainter& painter, const Layout& layout) const;
    void paintLegend(QPainter& painter) const;
    void buildImage();

    std::shared_ptr<const SeatMapResult> result_;
    core::NumberLocale locale_;
    core::UnitSystem units_ = core::UnitSystem::SI;  // of the occupant mapped
    core::SeatQuantity quantity_ = core::SeatQuantity::Pmv;
    QImage image_;
};

}  // namespace ui
