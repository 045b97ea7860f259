// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: the cores they may use, a pool that fills a map's pieces on all of
// them, a reporter that keeps each benchmark's time, and the defaults they run with.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// The cores this process may run on.
inline unsigned cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// Threads kept from one map to the next, as a thread pool keeps them; pieces are handed out one
// at a time, and the calling thread takes its share. Fill is a map's fill: pieceCount() and
// fill(piece, cells).
template <class Fill, class Cell>
class PiecePool {
public:
    explicit PiecePool(unsigned threads) {
        for (unsigned i = 1; i < threads; ++i) helpers_.emplace_back([this] { help(); });
    }
    PiecePool(const PiecePool&) = delete;
    PiecePool& operator=(const PiecePool&) = delete;
    ~PiecePool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            ++generation_;
        }
        start_.notify_all();
        for (std::thread& helper : helpers_) helper.join();
    }
    void fill(const Fill& map, std::span<Cell> cells) {
        {
            const std::lock_guard lock(mutex_);
            map_ = &map;
            cells_ = cells;
            nextPiece_ = 0;
            busy_ = helpers_.size();
            ++generation_;
        }
        start_.notify_all();
        fillPieces();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
    }

private:
    void help() {
        unsigned long seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                start_.wait(lock, [&] { return generation_ != seen; });
                seen = generation_;
                if (stopping_) return;
            }
            fillPieces();
            {
                const std::lock_guard lock(mutex_);
                --busy_;
            }
            done_.notify_one();
        }
    }
    void fillPieces() {
        for (int piece = nextPiece_++; piece < map_->pieceCount(); piece = nextPiece_++) map_->fill(piece, cells_);
    }

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    unsigned long generation_ = 0;
    bool stopping_ = false;
    std::size_t busy_ = 0;
    const Fill* map_ = nullptr;
    std::span<Cell> cells_;
    std::atomic<int> nextPiece_{0};
};

using Times = std::map<std::string, double>;  // ns per iteration, by benchmark

// The console's report, each benchmark's time kept: a median over repetitions wins over a single run.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !times_.contains(run.run_name.function_name))) {
                // in nanoseconds, whatever unit the run reports in
                times_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

protected:
    const Times& times() const { return times_; }

private:
    Times times_;
};

// Runs the benchmarks asked for, by default the medians of `repetitions` interleaved repetitions,
// which a busy machine disturbs less.
inline void runBenchmarks(int argc, char** argv, int repetitions, benchmark::BenchmarkReporter& reporter) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string repeated = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    if (argc == 1) {
        arguments.push_back(repeated.data());
        arguments.push_back(aggregatesOnly.data());
        arguments.push_back(interleaved.data());
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

}  // namespace bench
