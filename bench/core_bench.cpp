// SPDX-License-Identifier: GPL-3.0-or-later
// The core against honest floors (floors.h): a whole study from the texts a user types against its
// two faces' formulas, the comfort analysis of one point against its six faces' formulas, and the
// 200 x 200 seat map of the radiant items alone (no air temperature typed) over all cores against
// the map's distinct partial factors at one factor's floor cost shared among the cores. Prints
// each ratio with its target and exits non-zero when one misses it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench_support.h"
#include "core/comfort_analysis.h"
#include "core/internal/map_grid.h"
#include "core/internal/wall_factors.h"
#include "core/radiant_temperature.h"
#include "core/seat_map.h"
#include "core/six_directions.h"
#include "core/wall_factors.h"
#include "floors.h"

namespace {

const core::NumberLocale kComma{",", "."};
const std::array<std::string, 5> kFrontTexts{"1,6", "1", "3", "1,1", "2"};
const std::array<std::string, 5> kBackTexts{"1,6", "3", "1", "1,1", "2,5"};
const core::SurfaceTemperatureTexts kTemperatures{"20", "30", "21", "19", "18", "24"};

// The study's room and surfaces, as the study above leaves them in the store.
const core::Room kRoom{.ceiling = 1.6f, .left = 1, .right = 3, .floor = 1.1f, .front = 2, .back = 2.5f};
const core::SurfaceKelvins kKelvins{
    .back = 293.15f, .front = 303.15f, .right = 294.15f, .left = 292.15f, .floor = 291.15f, .ceiling = 297.15f};
// The map as the comfort window asks for it before the air temperature is typed: the six faces, t_r
// and the three asymmetries of every cell.
const core::SeatMapRequest kMap{.room = kRoom, .kelvins = kKelvins, .occupant = {}, .grid = {}};

floors::Distances distancesOf(const core::WallGeometry& g) { return {g.d1, g.d2, g.d3, g.d4, g.d5}; }

floors::Distances localDistances(const core::Room& room, core::Direction direction) {
    return distancesOf(core::localGeometry(room, direction));
}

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

// One face: the study's front and back in turn.
void BM_FaceFloor(benchmark::State& state) {
    std::array<floors::Distances, 2> faces{localDistances(kRoom, core::Direction::Front),
                                           localDistances(kRoom, core::Direction::Back)};
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(faces);
        benchmark::DoNotOptimize(floors::face(faces[next]));
        next ^= 1;
    }
}

void BM_SixDirections(benchmark::State& state) {
    core::Room room = kRoom;
    for (auto _ : state) {
        benchmark::DoNotOptimize(room);
        benchmark::DoNotOptimize(core::analyseComfort(room, kKelvins));
    }
}

void BM_SixDirectionsFloor(benchmark::State& state) {
    std::array<floors::Distances, core::kDirectionCount> faces{};
    for (core::Direction direction : core::kDirections) {
        faces[static_cast<size_t>(direction)] = localDistances(kRoom, direction);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(faces);
        for (const floors::Distances& face : faces) benchmark::DoNotOptimize(floors::face(face));
    }
}

// The two faces of a map cell, walking over the cells so that every position's cost counts. The
// distances come from tables of the rows and columns, small enough to stay in the cache.
void BM_MapCellFloor(benchmark::State& state) {
    const core::MapGrid grid = kMap.grid;
    std::vector<double> left, right, front, back;
    for (int column = 0; column < grid.columns; ++column) {
        const core::Room here = core::cellRoom(kRoom, grid, column, 0);
        left.push_back(here.left);
        right.push_back(here.right);
    }
    for (int row = 0; row < grid.rows; ++row) {
        const core::Room here = core::cellRoom(kRoom, grid, 0, row);
        front.push_back(here.front);
        back.push_back(here.back);
    }
    const double ceiling = kRoom.ceiling, floor = kRoom.floor;
    int cell = 0;
    for (auto _ : state) {
        const auto column = static_cast<size_t>(cell % grid.columns), row = static_cast<size_t>(cell / grid.columns);
        benchmark::DoNotOptimize(floors::face({ceiling, left[column], right[column], floor, front[row]}));
        benchmark::DoNotOptimize(floors::face({ceiling, right[column], left[column], floor, back[row]}));
        cell = (cell + 7919) % grid.cellCount();
    }
}

// The partial factors of the map that differ in their formula or their distances.
size_t distinctPartialFactors(const core::SeatMapRequest& request) {
    struct Key {
        uint8_t formula;
        std::array<uint32_t, 3> distances;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const {
            uint64_t h = key.formula;
            for (uint32_t d : key.distances) h = h * 0x9E3779B97F4A7C15ULL + d;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    const auto bitsOf = [](float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    };
    std::unordered_set<Key, Hash> distinct;
    for (int row = 0; row < request.grid.rows; ++row) {
        for (int column = 0; column < request.grid.columns; ++column) {
            const core::Room here = core::cellRoom(request.room, request.grid, column, row);
            for (core::Direction direction : core::kDirections) {
                const core::WallGeometry local = core::localGeometry(here, direction);
                for (const core::PartialFactorRow& partial : core::kPartialFactorTable) {
                    distinct.insert(
                        {static_cast<uint8_t>(partial.formula),
                         {bitsOf(core::distanceOf(local, partial.a)), bitsOf(core::distanceOf(local, partial.b)),
                          bitsOf(core::distanceOf(local, partial.c))}});
                }
            }
        }
    }
    return distinct.size();
}

// The whole map on one thread per core, from the request as the comfort window hands it over.
void BM_Map(benchmark::State& state) {
    std::vector<core::SeatMapCell> cells(static_cast<size_t>(kMap.grid.cellCount()));
    bench::PiecePool<core::SeatMapFill, core::SeatMapCell> pool(bench::cores());
    for (auto _ : state) {
        const core::SeatMapFill map(kMap);
        pool.fill(map, cells);
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Study);
BENCHMARK(BM_FaceFloor);
BENCHMARK(BM_SixDirections);
BENCHMARK(BM_SixDirectionsFloor);
BENCHMARK(BM_MapCellFloor);
BENCHMARK(BM_Map)->Unit(benchmark::kMillisecond)->UseRealTime();

using bench::Times;

// What a ratio compares: the core's time, and the floor it is held to, from the measured times;
// nullopt when a benchmark it needs was not run.
struct Ratio {
    const char* name;
    const char* floor;  // how the floor is made, as printed
    double target;
    std::function<std::optional<double>(const Times&)> measured, floorTime;
};

std::optional<double> timeOf(const Times& times, const char* name) {
    const auto found = times.find(name);
    return found == times.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> times(double factor, std::optional<double> time) {
    return time ? std::optional(factor * *time) : std::nullopt;
}

// One factor's floor cost: the map cell's floor is 24 factors.
constexpr double kCellFloorFactors = 2 * core::kPartialFactorCount;

std::vector<Ratio> ratioTable() {
    const size_t distinct = distinctPartialFactors(kMap);
    const unsigned shared = bench::cores();
    return {
        {"study", "2 x one face's floor", 2, [](const Times& t) { return timeOf(t, "BM_Study"); },
         [](const Times& t) { return times(2, timeOf(t, "BM_FaceFloor")); }},
        {"six directions", "six faces' floor", 2, [](const Times& t) { return timeOf(t, "BM_SixDirections"); },
         [](const Times& t) { return timeOf(t, "BM_SixDirectionsFloor"); }},
        {"six directions / study", "the study", 3.5, [](const Times& t) { return timeOf(t, "BM_SixDirections"); },
         [](const Times& t) { return timeOf(t, "BM_Study"); }},
        {"map 200 x 200", "distinct partial factors x one factor's floor / cores", 2,
         [](const Times& t) { return timeOf(t, "BM_Map"); },
         [distinct, shared](const Times& t) {
             return times(static_cast<double>(distinct) / kCellFloorFactors / shared, timeOf(t, "BM_MapCellFloor"));
         }},
    };
}

class RatioReporter : public bench::TimesReporter {
public:
    // Prints each ratio that could be measured; false when one misses its target.
    bool printRatios() const {
        bool allMet = true;
        std::cout << "cores: " << bench::cores()
                  << ", distinct partial factors of the map: " << distinctPartialFactors(kMap) << '\n';
        for (const Ratio& ratio : ratioTable()) {
            const std::optional<double> measured = ratio.measured(times()), floor = ratio.floorTime(times());
            if (!measured || !floor) {
                std::cout << ratio.name << ": not measured\n";
                continue;
            }
            const double value = *measured / *floor;
            const bool met = value <= ratio.target;
            allMet = allMet && met;
            std::cout << std::setprecision(4) << ratio.name << ": " << *measured << " ns / " << *floor << " ns ("
                      << ratio.floor << ") = " << value << " (target <= " << ratio.target << ')'
                      << (met ? "" : " MISSED") << '\n';
        }
        return allMet;
    }
};

// The floors compute what the core computes, or they would measure nothing.
bool floorsAgreeWithTheCore() {
    for (core::Direction direction : core::kDirections) {
        const core::WallGeometry local = core::localGeometry(kRoom, direction);
        const core::PartialFactors computed = core::partialFactors(local);
        const floors::Partials floor = floors::face(distancesOf(local));
        for (size_t i = 0; i < computed.size(); ++i) {
            if (std::fabs(computed[i] - floor[i]) > 1e-6) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!floorsAgreeWithTheCore()) {
        std::cerr << "the floors' formulas do not give the core's partial factors\n";
        return 2;
    }
    RatioReporter reporter;
    bench::runBenchmarks(argc, argv, 9, reporter);
    const bool met = reporter.printRatios();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
