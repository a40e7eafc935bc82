// A design study as the shell runs it: high-pressure sweeps of the one-stage page, their CSV
// written to /dev/null; the 150,001-step sweep on one and on two threads, in wall time.
#include "CliCommands.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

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

/// 150,001 steps of 0.001 bar on state.range(0) threads: rows in the order of one thread.
void BM_SweepOneStagePressure150001(benchmark::State& state) {
    Sweep(state, {"sweep", "one-stage", "--vary", "pg=50:200:0.001", "--threads",
                  std::to_string(state.range(0))});
    state.counters["rows/s"] = benchmark::Counter(
        150001.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SweepOneStagePressure150001)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
