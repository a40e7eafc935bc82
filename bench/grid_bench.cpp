// The grid controls at sizes far beyond the Detailed window's: painting a 10,000 x 50 grid with
// a few thousand filled cells (full repaints and repaints while scrolling) and sorting 10,000
// rows. A full repaint must stay under 16 ms so the view keeps up with the screen.
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

#include "CkivSortStringGrid.h"

namespace {

constexpr int Rows = 10'000;
constexpr int Cols = 50;
constexpr int FilledCells = 4'000;

QApplication& App() {
    static int Argc = 1;
    static char Name[] = "grid_bench";
    static char* Argv[] = {Name, nullptr};
    static QApplication* A = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(Argc, Argv);
    }();
    return *A;
}

// A shown 1000 x 700 grid of Rows x Cols with headings and FilledCells scattered numbers.
std::unique_ptr<TkivSortStringGrid> SparseGrid() {
    App();
    auto G = std::make_unique<TkivSortStringGrid>();
    G->SetColCount(Cols);
    G->SetRowCount(Rows);
    G->SetColWidths(3, 140);
    G->ColumnAlign() = QStringList(Cols, QStringLiteral("1"));
    for (int C = 0; C < Cols; ++C)
        G->SetCells(C, 0, QStringLiteral("Column %1").arg(C));
    std::mt19937 Random(6);
    std::uniform_int_distribution<int> Row(1, Rows - 1), Col(1, Cols - 1);
    const QLocale L;
    for (int I = 0; I < FilledCells; ++I)
        G->SetCells(Col(Random), Row(Random), L.toString(Random() % 100000 / 100.0, 'f', 2));
    // Every row has its number, so each visible row shows text.
    for (int R = 1; R < Rows; ++R)
        G->SetCells(0, R, QString::number(R));
    G->resize(1000, 700);
    G->show();
    QApplication::processEvents();
    return G;
}

void BM_FullRepaint(benchmark::State& State) {
    const auto G = SparseGrid();
    G->SetTopRow(Rows / 2);
    QImage Image(G->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : State)
        G->viewport()->render(&Image);
    State.counters["cells"] = (G->VisibleColCount() + 1) * (G->VisibleRowCount() + 1);
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// One row per step, as with the arrow keys or the wheel: the view moves its pixels and paints
// the uncovered row, then the window is flushed.
void BM_ScrollByRow(benchmark::State& State) {
    const auto G = SparseGrid();
    int Top = 1;
    for (auto _ : State) {
        Top = Top + 1 < Rows - 40 ? Top + 1 : 1;
        G->SetTopRow(Top);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ScrollByRow)->Unit(benchmark::kMillisecond);

// A page per step, as with Page Down or a thumb drag: every step repaints the whole view.
void BM_ScrollByPage(benchmark::State& State) {
    const auto G = SparseGrid();
    int Top = 1;
    for (auto _ : State) {
        Top = Top + 40 < Rows - 40 ? Top + 40 : 1;
        G->SetTopRow(Top);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ScrollByPage)->Unit(benchmark::kMillisecond);

// 10,000 rows of six filled columns, sorted by a column of shuffled values.
void BM_Sort10000Rows(benchmark::State& State) {
    const TColSortType Type = State.range(0) == 0 ? cstNumber : cstText;
    App();
    TkivSortStringGrid G;
    G.SetColCount(6);
    G.SetRowCount(Rows + 1);
    G.SetSortType(Type);
    std::mt19937 Random(7);
    const QLocale L;
    QStringList Values;
    for (int R = 0; R < Rows; ++R)
        Values << (Type == cstNumber ? L.toString(Random() % 1000000 / 100.0, 'f', 2)
                                     : QStringLiteral("item %1").arg(Random() % 100000));
    const bool Presorted = State.range(1) != 0;
    if (Presorted)
        std::sort(Values.begin(), Values.end(), [&](const QString& A, const QString& B) {
            return kivColumnCompare::Compare(Type, sdAscending, nullptr, A, B, L) < 0;
        });
    for (auto _ : State) {
        State.PauseTiming();
        if (!Presorted) std::shuffle(Values.begin(), Values.end(), Random);
        for (int R = 0; R < Rows; ++R)
            for (int C = 0; C < 6; ++C)
                G.SetCells(C, R + 1, C == 2 ? Values[R] : QString::number(C));
        State.ResumeTiming();
        G.Sort(2);
    }
}
// Shuffled numbers and texts, and numbers already in order (a second click on a heading), which
// is the slowest input of the quick sort with the first row as pivot.
BENCHMARK(BM_Sort10000Rows)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"text", "sorted"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
