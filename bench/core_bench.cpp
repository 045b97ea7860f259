// SPDX-License-Identifier: GPL-3.0-or-later
// A whole study from the texts a user types (both faces' view factors, then the plane radiant
// temperatures) against its floor: the same twenty-four formulas on floats parsed beforehand.
// Then the comfort analysis of the same point (six faces, mean radiant temperature, asymmetries)
// against that study, and the comfort map over all cores against one of its cells times the cells
// shared among the cores. Prints the times and the three ratios.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/comfort_analysis.h"
#include "core/comfort_map.h"
#include "core/internal/comfort_map.h"
#include "core/internal/view_factors.h"
#include "core/radiant_temperature.h"
#include "core/wall_factors.h"

namespace {

const core::NumberLocale kComma{",", "."};
const std::array<std::string, 5> kFrontTexts{"1,6", "1", "3", "1,1", "2"};
const std::array<std::string, 5> kBackTexts{"1,6", "3", "1", "1,1", "2,5"};
const core::SurfaceTemperatureTexts kTemperatures{"20", "30", "21", "19", "18", "24"};

core::DistanceSource sourceOf(const std::array<std::string, 5>& texts) {
    return core::textSource([&texts](core::Distance d) { return std::string_view(texts[static_cast<size_t>(d)]); },
                            kComma);
}

void BM_Study(benchmark::State& state) {
    for (auto _ : state) {
        core::FactorStore store;
        int shown = 0;
        const auto show = [&shown](int, float) { ++shown; };
        benchmark::DoNotOptimize(core::computeWallFactors(sourceOf(kFrontTexts), core::Face::Front, store, show));
        benchmark::DoNotOptimize(core::computeWallFactors(sourceOf(kBackTexts), core::Face::Back, store, show));
        benchmark::DoNotOptimize(core::computePlaneRadiantTemperatures(kTemperatures, store, kComma));
        benchmark::DoNotOptimize(shown);
    }
}

float formulasOf(const std::array<float, 5>& d) {
    float sum = 0;
    for (const core::PartialFactorRow& row : core::kPartialFactorTable) {
        const float a = d[static_cast<size_t>(row.a)];
        const float b = d[static_cast<size_t>(row.b)];
        const float c = d[static_cast<size_t>(row.c)];
        sum +=
            row.formula == core::Formula::Parallel ? core::parallelFactor(a, b, c) : core::perpendicularFactor(a, b, c);
    }
    return sum;
}

void BM_Floor(benchmark::State& state) {
    std::array<float, 5> front{1.6f, 1, 3, 1.1f, 2};
    std::array<float, 5> back{1.6f, 3, 1, 1.1f, 2.5f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(front);
        benchmark::DoNotOptimize(back);
        benchmark::DoNotOptimize(formulasOf(front) + formulasOf(back));
    }
}

// The study's room and surfaces, as the study above leaves them in the store.
const core::Room kRoom{.ceiling = 1.6f, .left = 1, .right = 3, .floor = 1.1f, .front = 2, .back = 2.5f};
const core::SurfaceKelvins kKelvins{
    .back = 293.15f, .front = 303.15f, .right = 294.15f, .left = 292.15f, .floor = 291.15f, .ceiling = 297.15f};
const core::MapRequest kMap{.room = kRoom, .kelvins = kKelvins, .axis = core::AsymmetryAxis::FrontBack, .grid = {}};

void BM_SixDirections(benchmark::State& state) {
    core::Room room = kRoom;
    for (auto _ : state) {
        benchmark::DoNotOptimize(room);
        benchmark::DoNotOptimize(core::analyseComfort(room, kKelvins));
    }
}

// One position of the map on its own, walking over the cells so that every position's cost counts.
void BM_MapCell(benchmark::State& state) {
    const core::MapGrid grid = kMap.grid;
    int cell = 0;
    for (auto _ : state) {
        const core::Room here = core::cellRoom(kMap.room, grid, cell % grid.columns, cell / grid.columns);
        benchmark::DoNotOptimize(core::evaluateMapCell(kMap, here));
        cell = (cell + 7919) % grid.cellCount();
    }
}

unsigned cores() { return std::max(1u, std::thread::hardware_concurrency()); }

// Threads kept from one map to the next, as a thread pool keeps them; rows are handed out one at a
// time, and the calling thread takes its share.
class RowPool {
public:
    explicit RowPool(unsigned threads) {
        for (unsigned i = 1; i < threads; ++i) helpers_.emplace_back([this] { help(); });
    }
    ~RowPool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            ++generation_;
        }
        start_.notify_all();
        for (std::thread& helper : helpers_) helper.join();
    }
    void fill(const core::MapRequest& request, std::span<core::MapCell> cells) {
        {
            const std::lock_guard lock(mutex_);
            request_ = &request;
            cells_ = cells;
            nextRow_ = 0;
            busy_ = helpers_.size();
            ++generation_;
        }
        start_.notify_all();
        fillRows();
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
            fillRows();
            {
                const std::lock_guard lock(mutex_);
                --busy_;
            }
            done_.notify_one();
        }
    }
    void fillRows() {
        for (int row = nextRow_++; row < request_->grid.rows; row = nextRow_++) {
            core::fillMapRows(*request_, row, row + 1, cells_);
        }
    }

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    unsigned long generation_ = 0;
    bool stopping_ = false;
    size_t busy_ = 0;
    const core::MapRequest* request_ = nullptr;
    std::span<core::MapCell> cells_;
    std::atomic<int> nextRow_{0};
};

// The whole map on one thread per core.
void BM_Map(benchmark::State& state) {
    std::vector<core::MapCell> cells(static_cast<size_t>(kMap.grid.cellCount()));
    RowPool pool(cores());
    for (auto _ : state) {
        pool.fill(kMap, cells);
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Study);
BENCHMARK(BM_Floor);
BENCHMARK(BM_SixDirections);
BENCHMARK(BM_MapCell);
BENCHMARK(BM_Map)->Unit(benchmark::kMillisecond)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // a median over repetitions wins over a single run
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
    void printRatios() const {
        const auto time = [this](const char* name) {
            const auto found = times_.find(name);
            return found == times_.end() ? 0.0 : found->second;
        };
        const double study = time("BM_Study"), floor = time("BM_Floor");
        if (study > 0 && floor > 0) {
            std::cout << "study: " << study << " ns, floor: " << floor << " ns, study / floor = " << study / floor
                      << " (target <= 2)\n";
        }
        const double six = time("BM_SixDirections");
        if (six > 0 && study > 0) {
            std::cout << "six directions: " << six << " ns, study: " << study
                      << " ns, six directions / study = " << six / study << " (target <= 3.5)\n";
        }
        const double map = time("BM_Map"), cell = time("BM_MapCell");
        if (map > 0 && cell > 0) {
            const double shared = kMap.grid.cellCount() * cell / cores();
            std::cout << "map: " << map << " ns, cell: " << cell << " ns, cells: " << kMap.grid.cellCount()
                      << ", cores: " << cores() << ", map / (cells x cell / cores) = " << map / shared
                      << " (target <= 1.5)\n";
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // By default the medians of repetitions of the two, interleaved, which a busy machine
    // disturbs less.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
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
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
