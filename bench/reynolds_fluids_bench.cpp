// Property operations of propane (Reynolds P-2), ammonia and R134a (formulations of their own)
// at refrigeration states: evaporation -40..10 degC, superheated suction and discharge gas.
#include "CRefrigR134a.h"
#include "CRefrigR290.h"
#include "CRefrigR717.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Each state carries its own enthalpy and entropy from HTP and STP at that T and P, so the inverse
// benchmarks TVHP and TVSP receive H and S that lie on the fluid's own surface.
struct TPoint {
    double T, P, H, S; ///< K, Pa, J/kg, J/(kg K) of the state
};

// Suction gas 10 K above evaporation at -40..10 degC and discharge gas at 1.5 and 3 times that
// pressure, 60 K warmer.
template <class TFluid> const std::vector<TPoint>& States() {
    // Built once per fluid type on first use and shared by all that fluid's benchmarks; the loop
    // steps the evaporation temperature by 10 K from 233.15 K.
    static const std::vector<TPoint> states = [] {
        TFluid m;
        std::vector<TPoint> s;
        for (double te = 233.15; te <= 283.15; te += 10) {
            const double p = m.PDewT(te);
            // Each evaporation temperature adds three points: suction at te + 10 K and the dew
            // pressure p, and discharge at te + 60 K with 1.5 p and with 3 p.
            for (const auto& [T, P] : {std::pair{te + 10, p}, {te + 60, 1.5 * p}, {te + 60, 3 * p}})
                s.push_back({T, P, m.HTP(T, P, 1, -1), m.STP(T, P, 1, -1)});
        }
        return s;
    }();
    return states;
}

// V stays at the dew volume of 263.15 K while i & 7 steps T through 270..277 K, so consecutive
// calls never repeat the same arguments.
template <class TFluid> void BM_PTV(benchmark::State& st) {
    const TFluid m;
    const double V = m.VDewT(263.15, -1);
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(m.PTV(270.0 + (i++ & 7), V, 1));
}

// i % s.size() cycles through all stored states, so two consecutive calls always get different
// inputs.
template <class TFluid, class F> void OverStates(benchmark::State& st, F f) {
    const TFluid m;
    const auto& s = States<TFluid>();
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(f(m, s[i++ % s.size()]));
}

template <class TFluid> void BM_HTP(benchmark::State& st) {
    OverStates<TFluid>(st, [](const TFluid& m, const TPoint& p) { return m.HTP(p.T, p.P, 1, -1); });
}

template <class TFluid> void BM_TDewP(benchmark::State& st) {
    OverStates<TFluid>(st, [](const TFluid& m, const TPoint& p) { return m.TDewP(p.P, -1); });
}

template <class TFluid> void BM_TVHP(benchmark::State& st) {
    OverStates<TFluid>(st, [](const TFluid& m, const TPoint& p) {
        double T = 0, V = 0;
        m.TVHP(p.H, p.P, T, V, 1, -1, -1);
        // Adding T and V hands both outputs to DoNotOptimize.
        return T + V;
    });
}

template <class TFluid> void BM_TVSP(benchmark::State& st) {
    OverStates<TFluid>(st, [](const TFluid& m, const TPoint& p) {
        double T = 0, V = 0;
        m.TVSP(p.S, p.P, T, V, 1, -1, -1);
        return T + V;
    });
}

// Registers the same five operations for each fluid that follows.
#define FLUID_BENCHMARKS(Fluid)                                                                    \
    BENCHMARK(BM_PTV<Fluid>);                                                                      \
    BENCHMARK(BM_HTP<Fluid>);                                                                      \
    BENCHMARK(BM_TDewP<Fluid>);                                                                    \
    BENCHMARK(BM_TVHP<Fluid>);                                                                     \
    BENCHMARK(BM_TVSP<Fluid>)

FLUID_BENCHMARKS(TRefrigR290);
FLUID_BENCHMARKS(TRefrigR717);
FLUID_BENCHMARKS(TRefrigR134a);

} // namespace

BENCHMARK_MAIN();
