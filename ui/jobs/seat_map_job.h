// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seat's map computed off the GUI thread: the grid's rows shared out over a pool of its own,
// one row at a time, so all cores take part and a new request, or cancel(), stops the running one
// between rows. The finished cells come back on the GUI thread.

#include <memory>
#include <vector>

#include <QObject>
#include <QThreadPool>

#include "core/seat_map.h"

namespace ui {

struct SeatMapResult {
    core::SeatMapRequest request;
    std::vector<core::SeatMapCell> cells;  // held row after row, core::cellIndex
};

class SeatMapJob final : public QObject {
    Q_OBJECT

public:
    explicit SeatMapJob(QObject* parent = nullptr);
    ~SeatMapJob() override;

    // Starts computing `request`, cancelling any computation still running.
    void start(const core::SeatMapRequest& request);
    void cancel();
    bool running() const;
    int rowsDone() const;  // of the running computation

signals:
    void finished(std::shared_ptr<const SeatMapResult> result);

private:
    struct Run;
    QThreadPool pool_;
    std::shared_ptr<Run> current_;
};

}  // namespace ui
