// One tick of operate4DedSch, with no request (alone and with its repaint) and during a
// walk, beside one fill of the view and one blit of its picture in the same run: the
// ratios to them are the figures that count.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCheckBox>

#include <memory>

#include "bench/bench_run.h"
#include "ui/operation/operate4_ded_sch.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

// A run of four searchers and the sprayer, sight 15 m, 800 ticks into the field.
struct MidRun : BenchRun<operate4DedSch> {
    MidRun() : BenchRun(5, 4, 15, 800) {}
};

void BM_Tick(benchmark::State& state) {
    benchTickInPlace<MidRun>(state, false);
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

// The same tick with the repaint of the window it asks for.
void BM_TickAndRepaint(benchmark::State& state) {
    benchTickInPlace<MidRun>(state, true);
}
BENCHMARK(BM_TickAndRepaint)->Unit(benchmark::kMicrosecond);

// A tick of a walk: the request phase looks over the patches and draws a trail dot, and
// the searcher who called stands.
void BM_WalkTick(benchmark::State& state) {
    MidRun run;
    SimulationState& s = *run.s;
    run.screen->findChild<QCheckBox*>(QStringLiteral("chk2Spray"))->setChecked(true);
    s.sprayerX = 150;
    s.sprayerY = 210;
    s.foundPatchX = 120;
    s.foundPatchY = 170;
    s.sprayerOffsetX[2] = 30.0;
    s.sprayerOffsetY[2] = 40.0;
    s.walkTicks[2] = 37.0;
    s.sprayBusy[2] = 1;
    const i16 scrollY = s.scrollY;
    const i16 tickCount = s.tickCount;
    for (auto _ : state) {
        s.sprayCheckTicks[2] = 18;
        s.sprayTicks[2] = 20;
        s.searcherY[2] = 220;
        s.scrollY = scrollY;
        s.tickCount = tickCount;
        run.screen->timerTick();
    }
}
BENCHMARK(BM_WalkTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell
