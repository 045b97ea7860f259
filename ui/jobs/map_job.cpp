// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jobs/map_job.h"

#include <algorithm>
#include <atomic>

#include <QMetaObject>

namespace ui {

struct MapJob::Run {
    std::shared_ptr<MapResult> result;
    std::atomic<bool> cancelled{false};
    std::atomic<int> nextRow{0};
    std::atomic<int> rowsDone{0};
    std::atomic<int> workersLeft{0};
};

MapJob::MapJob(QObject* parent) : QObject(parent) {}

// A cancelled worker stops after its row; waiting for that keeps any worker from posting to a job
// that is gone.
MapJob::~MapJob() {
    cancel();
    pool_.waitForDone();
}

void MapJob::start(const core::MapRequest& request) {
    cancel();
    auto run = std::make_shared<Run>();
    run->result = std::make_shared<MapResult>();
    run->result->request = request;
    run->result->cells.resize(static_cast<size_t>(request.grid.cellCount()));
    current_ = run;

    const int workers = std::max(1, std::min(pool_.maxThreadCount(), request.grid.rows));
    run->workersLeft = workers;
    for (int i = 0; i < workers; ++i) {
        pool_.start([run, this] {
            const core::MapRequest& req = run->result->request;
            for (int row = run->nextRow++; row < req.grid.rows && !run->cancelled; row = run->nextRow++) {
                core::fillMapRows(req, row, row + 1, run->result->cells);
                ++run->rowsDone;
            }
            if (--run->workersLeft == 0 && !run->cancelled) {
                QMetaObject::invokeMethod(
                    this,
                    [this, run] {
                        if (run != current_) return;
                        current_.reset();
                        emit finished(run->result);
                    },
                    Qt::QueuedConnection);
            }
        });
    }
}

void MapJob::cancel() {
    if (current_) current_->cancelled = true;
    current_.reset();
}

bool MapJob::running() const { return current_ != nullptr; }

int MapJob::rowsDone() const { return current_ ? current_->rowsDone.load() : 0; }

}  // namespace ui
