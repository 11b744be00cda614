// One moving tick (alone and with its repaint) and one halted tick of operate4DedHalt,
// beside one fill of the view and one blit of its picture in the same run: the ratios to
// them are the figures that count.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCheckBox>

#include <memory>

#include "bench/bench_run.h"
#include "ui/operation/operate4_ded_halt.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

// A run of four searchers and the sprayer, sight 15 m, 800 ticks into the field.
struct MidRun : BenchRun<operate4DedHalt> {
    MidRun() : BenchRun(5, 4, 15, 800) {}
};

void BM_MovingTick(benchmark::State& state) {
    benchTickInPlace<MidRun>(state, false);
}
BENCHMARK(BM_MovingTick)->Unit(benchmark::kMicrosecond);

// The same tick with the repaint of the window it asks for.
void BM_MovingTickAndRepaint(benchmark::State& state) {
    benchTickInPlace<MidRun>(state, true);
}
BENCHMARK(BM_MovingTickAndRepaint)->Unit(benchmark::kMicrosecond);

// A tick of a walk: the request phase draws the line and a trail dot, and the tick halts.
void BM_HaltedTick(benchmark::State& state) {
    MidRun run;
    SimulationState& s = *run.s;
    run.screen->findChild<QCheckBox*>(QStringLiteral("chk2Spray"))->setChecked(true);
    s.sprayerX = 150;
    s.sprayerY = 240;
    s.foundPatchX = 120;
    s.foundPatchY = 200;
    s.sprayerOffsetX[2] = 30.0;
    s.sprayerOffsetY[2] = 40.0;
    s.walkTicks[2] = 37.0;
    s.sprayBusy[2] = 1;
    const i16 tickCount = s.tickCount;
    for (auto _ : state) {
        s.sprayCheckTicks[2] = 18;
        s.sprayTicks[2] = 20;
        s.tickCount = tickCount;
        run.screen->timerTick();
    }
}
BENCHMARK(BM_HaltedTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell
