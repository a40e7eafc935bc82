// One repaint's worth of computing per page at the start values, and one isotherm of each
// kind: what has to fit between two slider steps. Then a study of many cycles on threads.
#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CycleStudy.h"
#include "Isotherms.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const TRefrigerantWrapper& Refrig() {
    static const TRefrigerantWrapper refrig("R744", false, "", "");
    return refrig;
}

void BM_CalcOneStage(benchmark::State& state) {
    const auto page = std::make_unique<TOneStagePage>();
    for (auto _ : state) {
        CalcOneStage(*page, *Refrig().Refrigerant);
        benchmark::DoNotOptimize(page->FCOPc);
    }
}
BENCHMARK(BM_CalcOneStage);

void BM_CalcGasBypass(benchmark::State& state) {
    const auto page = std::make_unique<TGasBypassPage>();
    for (auto _ : state) {
        CalcGasBypass(*page, *Refrig().Refrigerant);
        benchmark::DoNotOptimize(page->FCOPGasBypassC);
    }
}
BENCHMARK(BM_CalcGasBypass);

void BM_CalcEjector(benchmark::State& state) {
    const auto page = std::make_unique<TEjectorPage>();
    for (auto _ : state) {
        CalcEjector(*page, *Refrig().Refrigerant);
        benchmark::DoNotOptimize(page->FCOPEjectorC);
    }
    state.counters["passes"] = page->FPasses;
}
BENCHMARK(BM_CalcEjector);

/// Where the iteration fails: 0 degC, 92 bar, gas cooler outlet 50 degC. At an ejector
/// efficiency of 20 % bisection finds the separator pressure; at 30 % the scan finds none.
void BM_CalcEjectorHotDay(benchmark::State& state) {
    const auto page = std::make_unique<TEjectorPage>();
    for (auto _ : state) {
        page->FPgEjector = 92e5;
        page->FTgOEjector = 50 + 273.15;
        page->FEpsEjector = state.range(0) / 100.0;
        CalcEjector(*page, *Refrig().Refrigerant);
        benchmark::DoNotOptimize(page->FCOPEjectorC);
    }
    state.counters["bracketed"] = page->FBracketed;
}
BENCHMARK(BM_CalcEjectorHotDay)->Arg(20)->Arg(30);

/// Isotherm through a point of the start cycle of page 1: arg 5 is the evaporator inlet
/// (0 degC, across the dome), arg 2 the compressor outlet (supercritical).
void BM_Isotherm(benchmark::State& state) {
    TOneStagePage page;
    CalcOneStage(page, *Refrig().Refrigerant);
    const double T = page.T[static_cast<int>(state.range(0))];
    TIsothermCurve curve;
    for (auto _ : state) {
        ComputeIsotherm(Refrig(), T, curve);
        benchmark::DoNotOptimize(curve.Curve[200].H);
    }
}
BENCHMARK(BM_Isotherm)->Arg(5)->Arg(2);

/// A study of Rows cycles at SettingsOf(row) on Threads threads per iteration, each row's COPc
/// kept, as a sweep's core computes it without its output.
template <class TSettingsOf>
void RunKeepingCOPc(benchmark::State& state, int Threads, std::size_t Rows,
                    TSettingsOf&& SettingsOf) {
    std::vector<double> copc(Rows);
    TCycleStudy study(Threads);
    for (auto _ : state) {
        study.Run(Rows, SettingsOf,
                  [&](std::size_t row, const TCycleOutcome& o) { copc[row] = o.Summary.COPc; });
        benchmark::DoNotOptimize(copc.data());
    }
}

/// The core of a sweep without its output: 150,001 one-stage cycles over the high pressure on
/// state.range(0) threads, each row's COPc kept, in wall time.
void BM_CycleStudyOneStage150001(benchmark::State& state) {
    constexpr std::size_t rows = 150001;
    const TCycleSettings start = DefaultSettings(TCycleVariant::OneStage);
    RunKeepingCOPc(state, static_cast<int>(state.range(0)), rows, [&](std::size_t row) {
        TCycleSettings s = start;
        s[coPg] = 50.0 + 0.001 * static_cast<double>(row);
        return s;
    });
    state.counters["ns/row"] =
        benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CycleStudyOneStage150001)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// A million one-stage cycles on two threads: 10 evaporation temperatures x 10 gas cooler
/// outlet temperatures x 10,000 high pressures, the study examples/python_bench.py gives
/// frostline.sweep, so that the module's own cost per cycle is the difference.
void BM_CycleStudyOneStageMillion(benchmark::State& state) {
    constexpr std::size_t teSteps = 10, tgoSteps = 10, pgSteps = 10000;
    constexpr std::size_t rows = teSteps * tgoSteps * pgSteps;
    const TCycleSettings start = DefaultSettings(TCycleVariant::OneStage);
    RunKeepingCOPc(state, 2, rows, [&](std::size_t row) {
        TCycleSettings s = start;
        s[coTe] = -30.0 + 3.0 * static_cast<double>(row / (tgoSteps * pgSteps));
        s[coTgo] = 20.0 + 2.0 * static_cast<double>(row / pgSteps % tgoSteps);
        s[coPg] = 60.0 + 0.01 * static_cast<double>(row % pgSteps);
        return s;
    });
}
BENCHMARK(BM_CycleStudyOneStageMillion)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
