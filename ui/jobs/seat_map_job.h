// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seat's map computed off the GUI thread: its pieces mapped over a pool of its own, so all
// cores take part and a new request, or cancel(), stops the running one between pieces. Progress
// and the finished cells come back on the GUI thread. The pool is not Qt's global one, which Qt's own
// painting uses and waits on: a map running there would freeze the window.

#include <memory>
#include <vector>

#include <QFutureWatcher>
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

signals:
    void progressed(int rowsDone);
    void finished(std::shared_ptr<const SeatMapResult> result);

private:
    struct Run;
    QThreadPool pool_;
    QFutureWatcher<void> watcher_;
    std::shared_ptr<Run> current_;
};

}  // namespace ui
