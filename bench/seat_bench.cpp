// SPDX-License-Identifier: GPL-3.0-or-later
// The seat's whole assessment at one position (six faces, t_r, PMV, every local item), and the
// 200 x 200 map of it over all cores against one position's time times the cells shared among
// the cores, for each method. The map's fill, its shared terms worked out, is made within each
// map's time. Prints the times and the ratios with their target; the exit status is non-zero when
// a ratio misses it.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/internal/comfort_map.h"
#include "core/seat_map.h"

namespace {

const core::Room kRoom{.ceiling = 1.6f, .left = 1, .right = 3, .floor = 1.1f, .front = 2, .back = 2.5f};
const core::SurfaceKelvins kKelvins{
    .back = 293.15f, .front = 303.15f, .right = 294.15f, .left = 292.15f, .floor = 291.15f, .ceiling = 297.15f};

core::SeatMapRequest requestFor(core::ComfortMethod method) {
    core::Occupant occupant;
    occupant.airTemperature = 23;
    occupant.airSpeed = 0.2;  // above 0,1 m/s: ASHRAE 55 seeks its cooling effect in every cell
    occupant.verticalDifference = 2;
    occupant.method = method;
    return {.room = kRoom, .kelvins = kKelvins, .occupant = occupant, .grid = {}};
}

const core::SeatMapRequest kIso = requestFor(core::ComfortMethod::Iso7730);
const core::SeatMapRequest kAshrae = requestFor(core::ComfortMethod::Ashrae55);

// The cores this process may run on.
unsigned cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// One position on its own, walking over the cells so that every position's cost counts.
void seatCell(benchmark::State& state, const core::SeatMapRequest& request) {
    const core::MapGrid grid = request.grid;
    int cell = 0;
    for (auto _ : state) {
        const core::Room here = core::cellRoom(request.room, grid, cell % grid.columns, cell / grid.columns);
        benchmark::DoNotOptimize(core::evaluateSeatCell(request, here));
        cell = (cell + 7919) % grid.cellCount();
    }
}

// Threads kept from one map to the next, as a thread pool keeps them; each map's pieces are taken
// one at a time, the calling thread taking its share.
class Pool {
public:
    explicit Pool(unsigned threads) {
        for (unsigned i = 1; i < threads; ++i) helpers_.emplace_back([this] { help(); });
    }
    ~Pool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            ++generation_;
        }
        start_.notify_all();
        for (std::thread& helper : helpers_) helper.join();
    }
    void fill(const core::SeatMapRequest& request, std::span<core::SeatMapCell> cells) {
        {
            const std::lock_guard lock(mutex_);
            map_ = std::make_unique<const core::SeatMapFill>(request);
            cells_ = cells;
            next_ = 0;
            busy_ = helpers_.size();
            ++generation_;
        }
        start_.notify_all();
        pieces();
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
            pieces();
            {
                const std::lock_guard lock(mutex_);
                --busy_;
            }
            done_.notify_one();
        }
    }
    void pieces() {
        for (int piece = next_++; piece < map_->pieceCount(); piece = next_++) map_->fill(piece, cells_);
    }

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    unsigned long generation_ = 0;
    bool stopping_ = false;
    std::size_t busy_ = 0;
    std::unique_ptr<const core::SeatMapFill> map_;
    std::span<core::SeatMapCell> cells_;
    std::atomic<int> next_{0};
};

// The whole map on one thread per core.
void seatMap(benchmark::State& state, const core::SeatMapRequest& request) {
    std::vector<core::SeatMapCell> cells(static_cast<std::size_t>(request.grid.cellCount()));
    Pool pool(cores());
    for (auto _ : state) {
        pool.fill(request, cells);
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
}

void BM_SeatCellIso(benchmark::State& state) { seatCell(state, kIso); }
void BM_SeatCellAshrae(benchmark::State& state) { seatCell(state, kAshrae); }
void BM_SeatMapIso(benchmark::State& state) { seatMap(state, kIso); }
void BM_SeatMapAshrae(benchmark::State& state) { seatMap(state, kAshrae); }

BENCHMARK(BM_SeatCellIso);
BENCHMARK(BM_SeatCellAshrae)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeatMapIso)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeatMapAshrae)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr double kMapTarget = 1.5;

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // a median over repetitions wins over a single run
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !times_.contains(run.run_name.function_name))) {
                times_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Whether every ratio measured meets its target.
    bool printRatios() const {
        bool met = true;
        for (const char* method : {"Iso", "Ashrae"}) {
            const double map = time(std::string("BM_SeatMap") + method);
            const double cell = time(std::string("BM_SeatCell") + method);
            if (map <= 0 || cell <= 0) continue;
            const int cells = kIso.grid.cellCount();
            const double ratio = map / (cells * cell / cores());
            std::cout << "seat map (" << method << "): " << map << " ns, cell: " << cell << " ns, cells: " << cells
                      << ", cores: " << cores() << ", map / (cells x cell / cores) = " << ratio
                      << " (target <= " << kMapTarget << ")\n";
            met = met && ratio <= kMapTarget;
        }
        return met;
    }

private:
    double time(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // By default medians of interleaved repetitions, which a busy machine disturbs less.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    if (argc == 1) {
        arguments.push_back(repetitions.data());
        arguments.push_back(aggregatesOnly.data());
        arguments.push_back(interleaved.data());
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.printRatios() ? 0 : 1;
}
