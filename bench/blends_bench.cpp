// The mixture model at working states of R407C (and R407F, which has no fitted correlations):
// bubble and dew points, a flash at given enthalpy inside the glide, single-phase h(T, P) and
// its inverse. The states cycle through -30..+10 degC so no call repeats the last.
#include "CRefrigR407C.h"
#include "CRefrigR407F.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::array<double, 5> Temperatures{243.15, 253.15, 263.15, 273.15, 283.15}; // K
constexpr std::array<double, 5> Pressures{1.5e5, 2.5e5, 4e5, 6e5, 8e5};               // Pa

template <class TBlend, class F> void OverStates(benchmark::State& st, F&& f) {
    TBlend m;
    std::size_t i = 0;
    for (auto _ : st) {
        const std::size_t k = i++ % Temperatures.size();
        benchmark::DoNotOptimize(f(m, Temperatures[k], Pressures[k]));
    }
}

void BM_R407C_BubbleTemperature(benchmark::State& st) {
    OverStates<TRefrigR407C>(st, [](auto& m, double, double P) { return m.TBubP(P, -1); });
}

void BM_R407C_DewTemperature(benchmark::State& st) {
    OverStates<TRefrigR407C>(st, [](auto& m, double, double P) { return m.TDewP(P, -1); });
}

// The equation of state's own bubble and dew pressures (PBubT and PDewT of R407C are fitted).
void BM_R407C_BubblePressure(benchmark::State& st) {
    OverStates<TRefrigR407C>(st, [](auto& m, double T, double) {
        TConcentrationVector y;
        return m.BubblePressure(T, y);
    });
}

void BM_R407C_DewPressure(benchmark::State& st) {
    OverStates<TRefrigR407C>(st, [](auto& m, double T, double) {
        TConcentrationVector x;
        return m.DewPressure(T, x);
    });
}

// Half way between the saturated liquid and vapour enthalpies at P: the flash branch.
void BM_R407C_TXPHFlash(benchmark::State& st) {
    TRefrigR407C m;
    std::array<double, Pressures.size()> h{};
    for (std::size_t k = 0; k < h.size(); ++k)
        h[k] = (m.HBubP(Pressures[k], -1, -1) + m.HDewP(Pressures[k], -1, -1)) / 2;
    std::size_t i = 0;
    for (auto _ : st) {
        const std::size_t k = i++ % Pressures.size();
        double T = 0, X = 0;
        m.TXPH(Pressures[k], h[k], T, X, -1);
        benchmark::DoNotOptimize(T);
    }
}

// Vapour 20 K above the dew point of P.
void BM_R407C_HTP(benchmark::State& st) {
    OverStates<TRefrigR407C>(st,
                             [](auto& m, double T, double P) { return m.HTP(T + 40, P, 1, -1); });
}

void BM_R407C_TVHP(benchmark::State& st) {
    TRefrigR407C m;
    std::array<double, Pressures.size()> h{};
    for (std::size_t k = 0; k < h.size(); ++k)
        h[k] = m.HTP(Temperatures[k] + 40, Pressures[k], 1, -1);
    std::size_t i = 0;
    for (auto _ : st) {
        const std::size_t k = i++ % Pressures.size();
        double T = 0, V = 0;
        m.TVHP(h[k], Pressures[k], T, V, 1, -1, -1);
        benchmark::DoNotOptimize(T);
    }
}

// R407F on the mixture model alone against R407C's fitted bubble pressure.
void BM_R407F_PBubT(benchmark::State& st) {
    OverStates<TRefrigR407F>(st, [](auto& m, double T, double) { return m.PBubT(T); });
}

void BM_R407C_PBubTFitted(benchmark::State& st) {
    OverStates<TRefrigR407C>(st, [](auto& m, double T, double) { return m.PBubT(T); });
}

void BM_R407F_HDewP(benchmark::State& st) {
    OverStates<TRefrigR407F>(st, [](auto& m, double, double P) { return m.HDewP(P, -1, -1); });
}

} // namespace

BENCHMARK(BM_R407C_BubbleTemperature)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_R407C_DewTemperature)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_R407C_BubblePressure)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_R407C_DewPressure)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_R407C_TXPHFlash)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_R407C_HTP)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_R407C_TVHP)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_R407F_PBubT)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_R407C_PBubTFitted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_R407F_HDewP)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
