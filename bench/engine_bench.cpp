// CO2 property operations at the calculator's states: evaporation -50..15 degC, high pressure
// 50-200 bar, gas cooler outlet 0-50 degC.
#include "CRefrigR744.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A state as a temperature in K and a pressure in Pa.
struct TPoint {
    double T, P;
};

// A fixed set of suction, discharge and gas cooler states cycled through by every benchmark.
const std::vector<TPoint>& States() {
    // Built once, on the first call. Suction states are 10 K above the dew point of evaporation
    // temperatures in 13 K steps. Discharge states are at 120 degC, over pressures in 3 MPa steps.
    // Gas cooler outlets run in 10 K steps at 10 MPa.
    static const std::vector<TPoint> states = [] {
        TRefrigR744 m;
        std::vector<TPoint> s;
        for (double te = 223.15; te <= 288.15; te += 13)
            s.push_back({te + 10, m.PDewT(te)});
        for (double p = 5e6; p <= 2e7; p += 3e6)
            s.push_back({273.15 + 120, p});
        for (double t = 273.15; t <= 323.15; t += 10)
            s.push_back({t, 1e7});
        return s;
    }();
    return states;
}

void BM_PTV(benchmark::State& st) {
    TRefrigR744 m;
    std::size_t i = 0;
    for (auto _ : st) {
        // i & 7 cycles through eight temperatures, 300 to 307 K, so consecutive calls never repeat
        // the same input.
        benchmark::DoNotOptimize(m.PTV(300.0 + (i & 7), 0.01, 1));
        ++i;
    }
}

void BM_HTV(benchmark::State& st) {
    TRefrigR744 m;
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(m.HTV(300.0 + (i & 7), 0.01, 1));
        ++i;
    }
}

// f is run over States() round-robin; the modulo wraps the index, so any number of iterations
// works.
template <class F> void RunOverStates(benchmark::State& st, F f) {
    TRefrigR744 m;
    const auto& s = States();
    std::size_t i = 0;
    for (auto _ : st) {
        const TPoint& p = s[i++ % s.size()];
        benchmark::DoNotOptimize(f(m, p));
    }
}

void BM_VTP(benchmark::State& st) {
    RunOverStates(st, [](const TRefrigR744& m, const TPoint& p) { return m.VTP(p.T, p.P, 1, -1); });
}

void BM_HTP(benchmark::State& st) {
    RunOverStates(st, [](const TRefrigR744& m, const TPoint& p) { return m.HTP(p.T, p.P, 1, -1); });
}

// The gas cooler outlet of a subcritical cycle and the liquid at the evaporator's pressure.
void BM_HTPLiquid(benchmark::State& st) {
    // The pressure is 1.5 times the dew pressure at each temperature, so every state lies above
    // saturation. The list is built before the timed loop, so its cost is not measured. HTP is
    // called with 0 here, where the vapour states use 1.
    std::vector<TPoint> liquid;
    TRefrigR744 m;
    for (double t = 253.15; t <= 293.15; t += 10)
        liquid.push_back({t, 1.5 * m.PDewT(t)});
    std::size_t i = 0;
    for (auto _ : st) {
        const TPoint& p = liquid[i++ % liquid.size()];
        benchmark::DoNotOptimize(m.HTP(p.T, p.P, 0, -1));
    }
}

void BM_PDewT(benchmark::State& st) {
    TRefrigR744 m;
    std::size_t i = 0;
    for (auto _ : st) {
        // i & 63 sweeps 64 temperatures, from 223.15 to 286.15 K.
        benchmark::DoNotOptimize(m.PDewT(223.15 + (i & 63)));
        ++i;
    }
}

void BM_TDewP(benchmark::State& st) {
    std::vector<double> ps;
    TRefrigR744 m;
    // Dew pressures from -50 to +15 degC in 5 K steps are computed before the timed loop, so only
    // TDewP is timed.
    for (double te = 223.15; te <= 288.15; te += 5)
        ps.push_back(m.PDewT(te));
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(m.TDewP(ps[i++ % ps.size()], -1));
}

void BM_HDewP(benchmark::State& st) {
    std::vector<double> ps;
    TRefrigR744 m;
    for (double te = 223.15; te <= 288.15; te += 5)
        ps.push_back(m.PDewT(te));
    std::size_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(m.HDewP(ps[i++ % ps.size()], -1, -1));
}

void BM_HPX(benchmark::State& st) {
    std::vector<double> ps;
    TRefrigR744 m;
    for (double te = 223.15; te <= 288.15; te += 5)
        ps.push_back(m.PDewT(te));
    std::size_t i = 0;
    // HPX is called at each dew pressure with 0.3 as its second argument.
    for (auto _ : st)
        benchmark::DoNotOptimize(m.HPX(ps[i++ % ps.size()], 0.3, -1));
}

void BM_TVHP(benchmark::State& st) {
    TRefrigR744 m;
    std::vector<std::pair<double, double>> hp;
    // h is computed at each state first, so that TVHP works back from an (h, P) pair the model
    // itself produced.
    for (const auto& p : States())
        hp.push_back({m.HTP(p.T, p.P, 1, -1), p.P});
    std::size_t i = 0;
    for (auto _ : st) {
        const auto& [h, P] = hp[i++ % hp.size()];
        // T and V are outputs filled by TVHP, and only T is kept from being optimized away.
        double T, V;
        m.TVHP(h, P, T, V, 1, -1, -1);
        benchmark::DoNotOptimize(T);
    }
}

void BM_TVSP(benchmark::State& st) {
    TRefrigR744 m;
    std::vector<std::pair<double, double>> sp;
    // The same round trip as TVHP, with entropy from STP in place of enthalpy.
    for (const auto& p : States())
        sp.push_back({m.STP(p.T, p.P, 1, -1), p.P});
    std::size_t i = 0;
    for (auto _ : st) {
        const auto& [s, P] = sp[i++ % sp.size()];
        double T, V;
        m.TVSP(s, P, T, V, 1, -1, -1);
        benchmark::DoNotOptimize(T);
    }
}

} // namespace

BENCHMARK(BM_PTV);
BENCHMARK(BM_HTV);
BENCHMARK(BM_VTP);
BENCHMARK(BM_HTP);
BENCHMARK(BM_HTPLiquid);
BENCHMARK(BM_PDewT);
BENCHMARK(BM_TDewP);
BENCHMARK(BM_HDewP);
BENCHMARK(BM_TVHP);
BENCHMARK(BM_TVSP);
BENCHMARK(BM_HPX);
BENCHMARK_MAIN();
