#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_paint.h"

#include "core/base/rng.h"
#include "core/field/field_generation.h"
#include "core/state/simulation_state.h"

namespace vornell {

// A generated field and a foot operation screen on it, set up as the selection screen
// would leave the record, and played warmTicks into the field so that the view is full of
// clumps and scatter.
template <class Screen>
struct BenchRun {
    std::unique_ptr<SimulationState> s = std::make_unique<SimulationState>();
    Rng rng{12345};
    std::unique_ptr<Screen> screen;

    BenchRun(int teamSize, int searchers, int sightDistance, int warmTicks) {
        s->lineLeftX = 60;
        generationStep(*s, rng);
        selectionStep(*s, rng);
        s->teamSize = static_cast<i16>(teamSize);
        s->searcherCount = static_cast<i16>(searchers);
        s->sightDistance = static_cast<i16>(sightDistance);
        s->sightPx = static_cast<i16>(2 * sightDistance);
        screen = std::make_unique<Screen>(*s, rng);
        screen->load();
        screen->start();
        for (int i = 0; i < warmTicks; ++i) {
            screen->timerTick();
        }
    }

    // One tick over the same stretch of field every time, with a clock that never nears
    // its limit, however many iterations the benchmark runs.
    void tickInPlace(i16 scrollY, i16 tickCount) {
        s->scrollY = scrollY;
        s->tickCount = tickCount;
        screen->timerTick();
    }
};

// The benchmark of one tick of Run in place, alone or with the repaint of the window that
// it asks for.
template <class Run>
void benchTickInPlace(benchmark::State& state, bool repaint) {
    Run run;
    if (repaint) {
        showForPainting(*run.screen);
    }
    const i16 scrollY = run.s->scrollY;
    const i16 tickCount = run.s->tickCount;
    for (auto _ : state) {
        run.tickInPlace(scrollY, tickCount);
        if (repaint) {
            repaintNow();
        }
    }
}

}  // namespace vornell
