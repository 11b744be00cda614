// What every benchmark of an operation screen shares: the references they are measured
// against, one clear of the view and one blit of its picture, and a main() that runs them
// under a QApplication.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPainter>

#include "core/base/canvas.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

// The reference: every pixel of the view filled with its background. The canvas's own
// clear puts back only what the last frame drew, so it would be no measure of the machine;
// this is the work the clear did before it learned that, and the unit the ratios keep.
void BM_ClearView(benchmark::State& state) {
    const Canvas canvas(kClientWidth, kClientHeight, colour::operationBack.rgb());
    QImage view(kClientWidth, kClientHeight, canvas.image().format());
    for (auto _ : state) {
        view.fill(canvas.background());
        benchmark::DoNotOptimize(view.constBits());
    }
}
BENCHMARK(BM_ClearView)->Unit(benchmark::kMicrosecond);

// The reference for a repaint: the view's whole picture copied into an image of the same
// size and format, as a window's backing store takes it.
void BM_BlitView(benchmark::State& state) {
    const Canvas canvas(kClientWidth, kClientHeight, colour::operationBack.rgb());
    QImage target(kClientWidth, kClientHeight, canvas.image().format());
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, canvas.image());
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_BlitView)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    vornell::applyAppearance(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
