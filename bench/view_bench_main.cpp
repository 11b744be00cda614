// What every benchmark of an operation screen shares besides the unit (view_fill.cpp): the
// blit of the view's picture, the reference for a repaint, and a main() that runs them
// under a QApplication.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPainter>

#include "core/base/canvas.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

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
