// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jobs/seat_map_job.h"

#include <numeric>

#include <QtConcurrentMap>

namespace ui {

// What a run's rows write into; the rows' map holds it until its last row is done.
struct SeatMapJob::Run {
    std::shared_ptr<SeatMapResult> result = std::make_shared<SeatMapResult>();
    std::vector<int> rows;
};

SeatMapJob::SeatMapJob(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<void>::progressValueChanged, this, [this](int rowsDone) {
        if (current_) emit progressed(rowsDone);
    });
    connect(&watcher_, &QFutureWatcher<void>::finished, this, [this] {
        if (!current_ || watcher_.isCanceled()) return;
        const std::shared_ptr<const SeatMapResult> result = std::exchange(current_, nullptr)->result;
        emit finished(result);
    });
}

// A cancelled map stops after the rows it is computing; waiting for that keeps them from
// outliving the pool.
SeatMapJob::~SeatMapJob() {
    cancel();
    pool_.waitForDone();
}

void SeatMapJob::start(const core::SeatMapRequest& request) {
    cancel();
    auto run = std::make_shared<Run>();
    run->result->request = request;
    run->result->cells.resize(static_cast<std::size_t>(std::max(0, request.grid.cellCount())));
    run->rows.resize(static_cast<std::size_t>(std::max(0, request.grid.rows)));
    std::iota(run->rows.begin(), run->rows.end(), 0);
    current_ = run;
    watcher_.setFuture(QtConcurrent::map(&pool_, run->rows, [run](int row) {
        core::fillSeatMapRows(run->result->request, row, row + 1, run->result->cells);
    }));
}

void SeatMapJob::cancel() {
    if (!current_) return;
    current_.reset();
    watcher_.cancel();
}

bool SeatMapJob::running() const { return current_ != nullptr; }

}  // namespace ui
