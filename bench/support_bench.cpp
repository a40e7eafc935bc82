// Reading a settings file: the time grows with the file's size, not with the square of its
// number of keys.
#include "CkivIniFile.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray SettingsText(int keys) {
    QByteArray text = "[Global]\n";
    for (int k = 0; k < keys; ++k)
        text += "Key" + QByteArray::number(k) + '=' + QByteArray::number(k) + '\n';
    return text;
}

void BM_IniParse(benchmark::State& state) {
    const QByteArray text = SettingsText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TkivIniFile::FromText(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IniParse)->RangeMultiplier(4)->Range(1000, 64000)->Complexity();

} // namespace

BENCHMARK_MAIN();
