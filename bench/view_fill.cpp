// The unit every benchmark of the project is read in: every pixel of a view-sized image
// (792 x 573, the operation screen's client area) filled with one colour. The canvas's own
// clear puts back only what the last frame drew, so it is no measure of the machine; this
// fill is the work the clear did before it learned that. Each benchmark program links this
// file, so its ratios read against the same work in the same run.
#include <benchmark/benchmark.h>
#include <QImage>

namespace vornell {
namespace {

constexpr int kUnitWidth = 792;
constexpr int kUnitHeight = 573;

void BM_FillView(benchmark::State& state) {
    QImage view(kUnitWidth, kUnitHeight, QImage::Format_RGB32);
    const QRgb background = qRgb(255, 224, 192);
    for (auto _ : state) {
        view.fill(background);
        benchmark::DoNotOptimize(view.constBits());
    }
}
BENCHMARK(BM_FillView)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell
