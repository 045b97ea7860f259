// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jobs/map_job.h"

#include <numeric>

#include <QtConcurrentMap>

namespace ui {

// What a run's pieces write into; the pieces map holds it until its last piece is done.
struct MapJob::Run {
    std::shared_ptr<MapResult> result = std::make_shared<MapResult>();
    std::unique_ptr<const core::MapFill> map;
    std::vector<int> pieces;
};

MapJob::MapJob(QObject* parent) : QObject(parent) {
    // Progress counts pieces; the window shows rows.
    connect(&watcher_, &QFutureWatcher<void>::progressValueChanged, this, [this](int piecesDone) {
        if (!current_ || current_->pieces.empty()) return;
        const auto pieces = static_cast<long long>(current_->pieces.size());
        emit progressed(
            static_cast<int>(piecesDone * static_cast<long long>(current_->result->request.grid.rows) / pieces));
    });
    connect(&watcher_, &QFutureWatcher<void>::finished, this, [this] {
        if (!current_ || watcher_.isCanceled()) return;
        const std::shared_ptr<const MapResult> result = std::exchange(current_, nullptr)->result;
        emit finished(result);
    });
}

// A cancelled map stops after the rows it is computing; waiting for that keeps them from
// outliving the pool.
MapJob::~MapJob() {
    cancel();
    pool_.waitForDone();
}

void MapJob::start(const core::MapRequest& request) {
    cancel();
    auto run = std::make_shared<Run>();
    run->result->request = request;
    run->result->cells.resize(static_cast<size_t>(request.grid.cellCount()));
    run->map = std::make_unique<const core::MapFill>(request);
    run->pieces.resize(static_cast<size_t>(std::max(0, run->map->pieceCount())));
    std::iota(run->pieces.begin(), run->pieces.end(), 0);
    current_ = run;
    watcher_.setFuture(
        QtConcurrent::map(&pool_, run->pieces, [run](int piece) { run->map->fill(piece, run->result->cells); }));
}

void MapJob::cancel() {
    if (!current_) return;
    current_.reset();
    watcher_.cancel();
}

bool MapJob::running() const { return current_ != nullptr; }

}  // namespace ui
