// Martin–Hou fluids at the states of a refrigeration cycle: suction vapour at -40..+10 degC
// evaporation, superheated discharge at 30..50 degC condensation.
#include "CRefrigR22.h"
#include "CRefrigR410A.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A state as a temperature in K and a pressure in Pa.
struct TPoint {
    double T, P;
};

// Suction (10 K superheat) and discharge (40 K above condensing) states of the fluid.
template <class TFluid> std::vector<TPoint> CycleStates() {
    // Suction states are 10 K above the dew point of evaporation from -40 to +10 degC. Discharge
    // states are 40 K above condensation from 30 to 50 degC, at that condensing temperature's dew
    // pressure.
    const TFluid m;
    std::vector<TPoint> s;
    for (double te = 233.15; te <= 283.15; te += 10)
        s.push_back({te + 10, m.PDewT(te)});
    for (double tc = 303.15; tc <= 323.15; tc += 10)
        s.push_back({tc + 40, m.PDewT(tc)});
    return s;
}

template <class TFluid> void BM_PTV(benchmark::State& st) {
    const TFluid m;
    std::size_t i = 0;
    for (auto _ : st) {
        // i & 7 cycles through eight temperatures, 280 to 287 K, with 0.05 as the second argument.
        benchmark::DoNotOptimize(m.PTV(280.0 + (i & 7), 0.05, 1));
        ++i;
    }
}

template <class TFluid> void BM_HTP(benchmark::State& st) {
    const TFluid m;
    const std::vector<TPoint> s = CycleStates<TFluid>();
    std::size_t i = 0;
    for (auto _ : st) {
        const TPoint& p = s[i++ % s.size()];
        benchmark::DoNotOptimize(m.HTP(p.T, p.P, 1, -1));
    }
}

template <class TFluid> void BM_TDewP(benchmark::State& st) {
    const TFluid m;
    std::vector<double> ps;
    // The dew pressures span -40 to +50 degC in 5 K steps, which reaches beyond the evaporation
    // range of the cycle states.
    for (double te = 233.15; te <= 323.15; te += 5)
        ps.push_back(m.PDewT(te));
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(m.TDewP(ps[i++ % ps.size()], -1));
}

// A state's h (or s) at the cycle states, then the solver that finds T, V from it and P.
using TStateOf = double (TRefrigerant::*)(double, double, Byte, double) const;
using TSolver = void (TRefrigerant::*)(double, double, double&, double&, Byte, double,
                                       double) const;

// StateOf gives h or s at each cycle state, and Solve turns that value and P back into T and V.
// The member pointers name TRefrigerant methods and are called on a TFluid, so TFluid must derive
// from TRefrigerant.
template <class TFluid, TStateOf StateOf, TSolver Solve> void BM_Solve(benchmark::State& st) {
    const TFluid m;
    std::vector<std::pair<double, double>> xp;
    for (const TPoint& p : CycleStates<TFluid>())
        xp.push_back({(m.*StateOf)(p.T, p.P, 1, -1), p.P});
    std::size_t i = 0;
    for (auto _ : st) {
        const auto& [x, P] = xp[i++ % xp.size()];
        // T and V are outputs of the solver, and only T is kept from being optimized away.
        double T, V;
        (m.*Solve)(x, P, T, V, 1, -1, -1);
        benchmark::DoNotOptimize(T);
    }
}

template <class TFluid> void BM_TVHP(benchmark::State& st) {
    // TVHP inverts the enthalpy that HTP gives.
    BM_Solve<TFluid, &TRefrigerant::HTP, &TRefrigerant::TVHP>(st);
}

template <class TFluid> void BM_TVSP(benchmark::State& st) {
    // TVSP inverts the entropy that STP gives.
    BM_Solve<TFluid, &TRefrigerant::STP, &TRefrigerant::TVSP>(st);
}

} // namespace

// Each benchmark template is registered once per fluid, for R22 and for R410A.
BENCHMARK_TEMPLATE(BM_PTV, TRefrigR22);
BENCHMARK_TEMPLATE(BM_HTP, TRefrigR22);
BENCHMARK_TEMPLATE(BM_TDewP, TRefrigR22);
BENCHMARK_TEMPLATE(BM_TVHP, TRefrigR22);
BENCHMARK_TEMPLATE(BM_TVSP, TRefrigR22);
BENCHMARK_TEMPLATE(BM_PTV, TRefrigR410A);
BENCHMARK_TEMPLATE(BM_HTP, TRefrigR410A);
BENCHMARK_TEMPLATE(BM_TDewP, TRefrigR410A);
BENCHMARK_TEMPLATE(BM_TVHP, TRefrigR410A);
BENCHMARK_TEMPLATE(BM_TVSP, TRefrigR410A);
BENCHMARK_MAIN();
