// One repaint's worth of computing per page at the start values, and one isotherm of each
// kind: what has to fit between two slider steps.
#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "Isotherms.h"

#include <benchmark/benchmark.h>

#include <memory>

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

} // namespace

BENCHMARK_MAIN();
