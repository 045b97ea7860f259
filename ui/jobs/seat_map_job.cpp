// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jobs/seat_map_job.h"

#include <algorithm>
#include <atomic>

#include <QMetaObject>

namespace ui {

struct SeatMapJob::Run {
    std::shared_ptr<SeatMapResult> result;
    std::atomic<bool> cancelled{false};
    std::atomic<int> nextRow{0};
    std::atomic<int> rowsDone{0};
    std::atomic<int> workersLeft{0};
};

SeatMapJob::SeatMapJob(QObject* parent) : QObject(parent) {}

// A cancelled worker stops after its row; waiting for that keeps any worker from posting to a job
// that is gone.
SeatMapJob::~SeatMapJob() {
    cancel();
    pool_.waitForDone();
}

void SeatMapJob::start(const core::SeatMapRequest& request) {
    cancel();
    auto run = std::make_shared<Run>();
    run->result = std::make_shared<SeatMapResult>();
    run->result->request = request;
    run->result->cells.resize(static_cast<std::size_t>(request.grid.cellCount()));
    current_ = run;

    const int workers = std::max(1, std::min(pool_.maxThreadCount(), request.grid.rows));
    run->workersLeft = workers;
    for (int i = 0; i < workers; ++i) {
        pool_.start([run, this] {
            const core::SeatMapRequest& req = run->result->request;
            for (int row = run->nextRow++; row < req.grid.rows && !run->cancelled; row = run->nextRow++) {
                core::fillSeatMapRows(req, row, row + 1, run->result->cells);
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

void SeatMapJob::cancel() {
    if (current_) current_->cancelled = true;
    current_.reset();
}

bool SeatMapJob::running() const { return current_ != nullptr; }

int SeatMapJob::rowsDone() const { return current_ ? current_->rowsDone.load() : 0; }

}  // namespace ui
