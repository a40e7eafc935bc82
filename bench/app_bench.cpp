// Repaint of each page of the main window, offscreen: one full computation, the cycle drawing
// and, in the "isotherms" runs, every isotherm the page's point labels can switch on.
#include "MFrostline.h"
#include "TCyclePageWidget.h"
#include "TErrorReport.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The window is built and shown on first use and shared by every benchmark; it is never deleted,
// so it lives until the process ends.
TForm1& Form() {
    static TForm1* form = [] {
        auto* f = new TForm1;
        f->show();
        return f;
    }();
    return *form;
}

// A Tag of 1 on a point label switches on its isotherm for the render, and 0 switches it off; a
// slot for which PointLabel returns null is skipped.
void SetIsotherms(TCyclePageWidget* page, bool on) {
    for (int slot = 1; slot <= 12; ++slot)
        if (TPointLabel* label = page->PointLabel(slot)) label->Tag = on ? 1 : 0;
}

// Each iteration renders the page's paint box into an image of the same size, and ClobberMemory
// keeps the drawing from being optimized away. Isotherms are switched off afterwards, because
// later benchmarks use the same shared page.
void Repaint(benchmark::State& state, int pageIndex, bool isotherms) {
    TCyclePageWidget* page = Form().Pages()[pageIndex];
    SetIsotherms(page, isotherms);
    QImage image(page->PaintBox()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page->PaintBox()->render(&image);
        benchmark::ClobberMemory();
    }
    SetIsotherms(page, false);
}

void BM_RepaintOneStage(benchmark::State& s) {
    Repaint(s, 0, false);
}
void BM_RepaintGasBypass(benchmark::State& s) {
    Repaint(s, 1, false);
}
void BM_RepaintEjector(benchmark::State& s) {
    Repaint(s, 2, false);
}
void BM_RepaintOneStageIsotherms(benchmark::State& s) {
    Repaint(s, 0, true);
}
void BM_RepaintGasBypassIsotherms(benchmark::State& s) {
    Repaint(s, 1, true);
}
void BM_RepaintEjectorIsotherms(benchmark::State& s) {
    Repaint(s, 2, true);
}

} // namespace

BENCHMARK(BM_RepaintOneStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintGasBypass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintEjector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintOneStageIsotherms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintGasBypassIsotherms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintEjectorIsotherms)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt reads QT_QPA_PLATFORM when the application object is created, so it must be set before
    // TkivApplication; the offscreen platform paints without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TkivApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
