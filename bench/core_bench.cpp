// A whole study from the texts a user types (both faces' view factors, then the plane radiant
// temperatures) against its floor: the same twenty-four formulas on floats parsed beforehand.
// Prints the two times and their ratio.

#include <benchmark/benchmark.h>

#include <array>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/radiant_temperature.h"
#include "core/view_factors.h"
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

BENCHMARK(BM_Study);
BENCHMARK(BM_Floor);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // a median over repetitions wins over a single run
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !times_.contains(run.run_name.function_name))) {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio() const {
        const auto study = times_.find("BM_Study");
        const auto floor = times_.find("BM_Floor");
        if (study == times_.end() || floor == times_.end() || floor->second <= 0) return;
        std::cout << "study: " << study->second << " ns, floor: " << floor->second
                  << " ns, study / floor = " << study->second / floor->second << " (target <= 2)\n";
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
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
