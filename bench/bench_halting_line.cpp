// One moving tick of the halting line, alone and with its repaint, beside one fill of its
// view and one blit of its picture, in the same run: the ratios are the figures that count.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <memory>

#include "bench/bench_paint.h"
#include "bench/bench_run.h"
#include "core/operation/phases.h"
#include "ui/operation/operate4_all_sp_halt.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

// A generated field with a line of five searchers, sight 15 m, on the halting screen.
struct HaltingRun : BenchRun<operate4AllSpHalt> {
    HaltingRun() : BenchRun(5, 5, 15, 0) {}
};

// Nobody sprays, so every tick moves the line and redraws the whole view. The view walks
// the field from its start to near its end and starts again, so that the ticks see every
// part of it; the clock is held back so that the run is never held at its limit.
void BM_MovingTick(benchmark::State& state) {
    HaltingRun run;
    int step = 0;
    for (auto _ : state) {
        run.s->scrollY = static_cast<i16>(2050 - step);
        run.s->tickCount = 0;
        step = (step + 1) % 2000;
        run.screen->timerTick();
        benchmark::DoNotOptimize(run.s->searcherX[1]);
    }
}
BENCHMARK(BM_MovingTick)->Unit(benchmark::kMicrosecond);

// The same ticks with the repaint of the window each asks for.
void BM_MovingTickAndRepaint(benchmark::State& state) {
    HaltingRun run;
    showForPainting(*run.screen);
    int step = 0;
    for (auto _ : state) {
        run.s->scrollY = static_cast<i16>(2050 - step);
        run.s->tickCount = 0;
        step = (step + 1) % 2000;
        run.screen->timerTick();
        repaintNow();
    }
}
BENCHMARK(BM_MovingTickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell
