// SPDX-License-Identifier: GPL-3.0-or-later
// The seat's whole assessment at one position (six faces, t_r, PMV, every local item), and the
// 200 x 200 map of it over all cores against one position's time times the cells shared among
// the cores, for each method. The map's fill, its shared terms worked out, is made within each
// map's time. Then ASHRAE 55's cooling effect against one SET, and its map against ISO 7730's of
// the same room on the same cores. Prints the times and the ratios with their target; the exit
// status is non-zero when a ratio misses it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/internal/map_grid.h"
#include "core/seat_map.h"
#include "core/thermal_comfort.h"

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

// The whole map on one thread per core.
void seatMap(benchmark::State& state, const core::SeatMapRequest& request) {
    std::vector<core::SeatMapCell> cells(static_cast<std::size_t>(request.grid.cellCount()));
    bench::PiecePool<core::SeatMapFill, core::SeatMapCell> pool(bench::cores());
    for (auto _ : state) {
        const core::SeatMapFill map(request);
        pool.fill(map, cells);
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
}

void BM_SeatCellIso(benchmark::State& state) { seatCell(state, kIso); }
void BM_SeatCellAshrae(benchmark::State& state) { seatCell(state, kAshrae); }
void BM_SeatMapIso(benchmark::State& state) { seatMap(state, kIso); }
void BM_SeatMapAshrae(benchmark::State& state) { seatMap(state, kAshrae); }

// Over a spread of mean radiant temperatures, as a map's cells have them.
void BM_Set(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            core::standardEffectiveTemperature(23, 21 + 0.01 * (i % 400), 0.26, 50, 1.2, 0.5, core::Posture::Seated));
        ++i;
    }
}
void BM_CoolingEffect(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            core::coolingEffect(23, 21 + 0.01 * (i % 400), 0.26, 50, 1.2, 0.5, core::Posture::Seated));
        ++i;
    }
}

BENCHMARK(BM_Set)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoolingEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeatCellIso);
BENCHMARK(BM_SeatCellAshrae)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeatMapIso)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeatMapAshrae)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr double kMapTarget = 1.5;
constexpr double kCoolingTarget = 4;
constexpr double kAshraeMapTarget = 10;

class RatioReporter : public bench::TimesReporter {
public:
    // Whether every ratio measured meets its target.
    bool printRatios() const {
        bool met = true;
        for (const char* method : {"Iso", "Ashrae"}) {
            const double map = time(std::string("BM_SeatMap") + method);
            const double cell = time(std::string("BM_SeatCell") + method);
            if (map <= 0 || cell <= 0) continue;
            const int cells = kIso.grid.cellCount();
            const double ratio = map / (cells * cell / bench::cores());
            std::cout << "seat map (" << method << "): " << map << " ns, cell: " << cell << " ns, cells: " << cells
                      << ", cores: " << bench::cores() << ", map / (cells x cell / cores) = " << ratio
                      << " (target <= " << kMapTarget << ")\n";
            met = met && ratio <= kMapTarget;
        }
        const double set = time("BM_Set"), cooling = time("BM_CoolingEffect");
        if (set > 0 && cooling > 0) {
            const double ratio = cooling / set;
            std::cout << "cooling effect: " << cooling << " ns, SET: " << set << " ns, cooling effect / SET = " << ratio
                      << " (target <= " << kCoolingTarget << ")\n";
            met = met && ratio <= kCoolingTarget;
        }
        const double iso = time("BM_SeatMapIso"), ashrae = time("BM_SeatMapAshrae");
        if (iso > 0 && ashrae > 0) {
            const double ratio = ashrae / iso;
            std::cout << "ASHRAE map: " << ashrae << " ns, ISO map: " << iso << " ns, cores: " << bench::cores()
                      << ", ASHRAE map / ISO map = " << ratio << " (target <= " << kAshraeMapTarget << ")\n";
            met = met && ratio <= kAshraeMapTarget;
        }
        return met;
    }

private:
    double time(const std::string& name) const {
        const auto found = times().find(name);
        return found == times().end() ? 0.0 : found->second;
    }
};

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    bench::runBenchmarks(argc, argv, 5, reporter);
    benchmark::Shutdown();
    return reporter.printRatios() ? 0 : 1;
}
