// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jobs/seat_map_job.h"

#include <numeric>

#include <QtConcurrentMap>

namespace ui {

// What a run's pieces write into; the pieces' map holds it until its last piece is done.
struct SeatMapJob::Run {
    std::shared_ptr<SeatMapResult> result = std::make_shared<SeatMapResult>();
    std::unique_ptr<const core::SeatMapFill> map;
    std::vector<int> pieces;
};

SeatMapJob::SeatMapJob(QObject* parent) : QObject(parent) {
    // Progress counts pieces; the window shows rows.
    connect(&watcher_, &QFutureWatcher<void>::progressValueChanged, this, [this](int piecesDone) {
        if (!current_ || current_->pieces.empty()) return;
        const auto pieces = static_cast<long long>(current_->pieces.size());
        emit progressed(
            static_cast<int>(piecesDone * static_cast<long long>(current_->result->request.grid.rows) / pieces));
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
    run->map = std::make_unique<const core::SeatMapFill>(request);
    run->pieces.resize(static_cast<std::size_t>(std::max(0, run->map->pieceCount())));
    std::iota(run->pieces.begin(), run->pieces.end(), 0);
    current_ = run;
    watcher_.setFuture(
        QtConcurrent::map(&pool_, run->pieces, [run](int piece) { run->map->fill(piece, run->result->cells); }));
}

void SeatMapJob::cancel() {
    if (!current_) return;
    current_.reset();
    watcher_.cancel();
}

bool SeatMapJob::running() const { return current_ != nullptr; }

}  // namespace ui
