// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comfort map drawn: the room's floor plan (front wall at the top, left wall on the left)
// coloured by the chosen asymmetry, the contour of its limit, the study's element, and a colour
// legend in K. Hovering a cell tells its position and value.

#include <memory>

#include <QImage>
#include <QWidget>

#include "core/numeric.h"
#include "ui/jobs/map_job.h"

namespace ui {

class ComfortMapView final : public QWidget {
    Q_OBJECT

public:
    explicit ComfortMapView(QWidget* parent = nullptr);

    void showResult(std::shared_ptr<const MapResult> result, const core::NumberLocale& locale);
    void clear();
    const MapResult* result() const { return result_.get(); }

    // What the cell under a point of the widget holds, in words; empty outside the plan.
    QString describeAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect planRect() const;    // where the floor plan is drawn, in the room's proportions
    QRect legendRect() const;  // the colour bar beside it
    void paintPlan(QPainter& painter) const;
    void paintLegend(QPainter& painter) const;

    std::shared_ptr<const MapResult> result_;
    core::NumberLocale locale_;
    QImage image_;
    float scaleMax_ = 1;  // K at the top of the legend
};

}  // namespace ui
