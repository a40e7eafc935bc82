// The wrapper's HTP of CO2 over an array of 100,000 states, as a C++ program would loop over
// it: the baseline of the Python module's element-wise operations (examples/python_bench.py).
#include "CRefrigWrapper.h"
#include "WrapperOperations.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int Elements = 100000;

// Gas cooler and discharge states: 0..120 degC at 80..120 bar.
struct TStates {
    std::vector<double> T, P;
};

const TStates& States() {
    static const TStates states = [] {
        TStates s;
        for (int i = 0; i < Elements; ++i) {
            s.T.push_back(273.15 + 120.0 * i / Elements);
            s.P.push_back(8e6 + 4e6 * ((i * 7919) % Elements) / Elements);
        }
        return s;
    }();
    return states;
}

void BM_WrapperHTPLoop(benchmark::State& st) {
    const TRefrigerantWrapper w("R744", false, "", "");
    const TStates& s = States();
    std::vector<double> h(Elements);
    for (auto _ : st) {
        for (int i = 0; i < Elements; ++i)
            h[i] = w.HTP(s.T[i], s.P[i], 1, -1.0);
        benchmark::DoNotOptimize(h.data());
    }
    st.SetItemsProcessed(st.iterations() * Elements);
}

// The same through the table of operations, as the module calls it.
void BM_OperationTableHTPLoop(benchmark::State& st) {
    const TRefrigerantWrapper w("R744", false, "", "");
    const TWrapperOperation& op = *FindWrapperOperation("HTP");
    const TStates& s = States();
    std::vector<double> h(Elements);
    for (auto _ : st) {
        for (int i = 0; i < Elements; ++i) {
            const double args[] = {s.T[i], s.P[i], 1.0, -1.0};
            op.Compute(w, args, &h[i]);
        }
        benchmark::DoNotOptimize(h.data());
    }
    st.SetItemsProcessed(st.iterations() * Elements);
}

} // namespace

BENCHMARK(BM_WrapperHTPLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OperationTableHTPLoop)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
