// One moving tick of the halting line beside one clear of its view, in the same run: their
// ratio is the figure that counts.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <memory>

#include "bench/bench_run.h"
#include "halting_line/operate4_all_sp_halt.h"
#include "operation/phases.h"
#include "platform/frame.h"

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

}  // namespace
}  // namespace vornell
