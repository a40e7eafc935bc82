// A design study as the shell runs it: a 10,000-step high-pressure sweep of the one-stage
// page, its CSV written to /dev/null.
#include "CliCommands.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

void Sweep(benchmark::State& state, const std::vector<std::string>& args) {
    std::ofstream devNull("/dev/null");
    for (auto _ : state) {
        std::ostringstream err;
        if (RunCli(args, devNull, err) != 0) state.SkipWithError(err.str().c_str());
    }
}

void BM_SweepOneStagePressure10000(benchmark::State& state) {
    Sweep(state, {"sweep", "one-stage", "--vary", "pg=50:149.99:0.01"});
}
BENCHMARK(BM_SweepOneStagePressure10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// The same with --best: the refinement adds a few dozen cycles.
void BM_SweepOneStagePressure10000Best(benchmark::State& state) {
    Sweep(state, {"sweep", "one-stage", "--vary", "pg=50:149.99:0.01", "--best"});
}
BENCHMARK(BM_SweepOneStagePressure10000Best)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
