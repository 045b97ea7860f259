// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comfort map computed off the GUI thread: the grid's pieces (a row and its mirror) mapped
// over a pool of its own, so all cores take part and a new request cancels the running one
// between pieces.
// Progress and the finished cells come back on the GUI thread. The pool is not Qt's global one,
// which Qt's own painting uses and waits on: a map running there would freeze the window.

#include <memory>
#include <vector>

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include "core/comfort_map.h"

namespace ui {

struct MapResult {
    core::MapRequest request;
    std::vector<core::MapCell> cells;  // held row after row, core::cellIndex
};

class MapJob final : public QObject {
    Q_OBJECT

public:
    explicit MapJob(QObject* parent = nullptr);
    ~MapJob() override;

    // Starts computing `request`, cancelling any computation still running.
    void start(const core::MapRequest& request);
    void cancel();
    bool running() const;

signals:
    void progressed(int rowsDone);
    void finished(std::shared_ptr<const MapResult> result);

private:
    struct Run;
    QThreadPool pool_;
    QFutureWatcher<void> watcher_;
    std::shared_ptr<Run> current_;
};

}  // namespace ui
