// The bridge's cost per request: the call through the entry point with the unit conversions,
// here to the tests' stand-in library (which answers from the CO2 model, so the model's own
// time is inside), against the model called directly and against a stored state reused.
#include "CRefProp.h"
#include "CRefrigR744.h"

#include <benchmark/benchmark.h>

namespace {

TRefProp& Bridge() {
    static TRefProp bridge(STANDIN_DIR, "", {""}, {0.0}, "R744");
    return bridge;
}

void BM_NativePDewT(benchmark::State& st) {
    TRefrigR744 m;
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(m.PDewT(250.0 + static_cast<double>(i++ & 7)));
}

void BM_BridgePDewT(benchmark::State& st) {
    TRefProp& b = Bridge();
    b.CheckVals = false;
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(b.PDewT(250.0 + static_cast<double>(i++ & 7)));
}

void BM_BridgePDewTReused(benchmark::State& st) {
    TRefProp& b = Bridge();
    b.CheckVals = true;
    for (auto _ : st)
        benchmark::DoNotOptimize(b.PDewT(250.0));
}

void BM_NativeHTP(benchmark::State& st) {
    TRefrigR744 m;
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(m.HTP(300.0 + static_cast<double>(i++ & 7), 1e6, 1, -1));
}

void BM_BridgeHTP(benchmark::State& st) {
    TRefProp& b = Bridge();
    b.CheckVals = false;
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(b.HTP(300.0 + static_cast<double>(i++ & 7), 1e6, 1, -1));
}

} // namespace

BENCHMARK(BM_NativePDewT);
BENCHMARK(BM_BridgePDewT);
BENCHMARK(BM_BridgePDewTReused);
BENCHMARK(BM_NativeHTP);
BENCHMARK(BM_BridgeHTP);
BENCHMARK_MAIN();
