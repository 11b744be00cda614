// The engine without any window, beside one fill of the view in the same run (read the
// ratios, not the times): a tick without drawing on each organisation mid-field, the same
// tick drawn, a whole headless run of a foot strip, and headless runs played in 1 and 4
// threads at once. Needs no QApplication and links no widgets.
#include <benchmark/benchmark.h>
#include <memory>
#include <thread>

#include "core/engine/headless_run.h"
#include "core/engine/operation.h"
#include "core/engine/run_start.h"
#include "core/engine/selection.h"
#include "core/field/field_generation.h"
#include "core/operation/view.h"

namespace vornell {
namespace {

// Each organisation with six searchers where it can have them (a dedicated sprayer's team
// of six has five), at 15 m; the vehicles two at 30 m.
Selection selectionOf(Organisation o) {
    switch (o) {
        case Organisation::AllSprayMoveOn:
            return {.team = 6, .cont = true, .sight = 15};
        case Organisation::AllSprayHalt:
            return {.team = 6, .sight = 15};
        case Organisation::DedicatedHalt:
            return {.team = 6, .sprayer = true, .sight = 15};
        case Organisation::DedicatedMoveOn:
            return {.team = 6, .sprayer = true, .cont = true, .sight = 15};
        case Organisation::Vehicles:
            break;
    }
    return {.vehicle = true, .team = 2, .sight = 30};
}

// A run of organisation o set up as the screens leave it, 1000 ticks into the field, whose
// tick can be run again and again over the same stretch of field.
struct MidField {
    Organisation o;
    std::unique_ptr<SimulationState> s = std::make_unique<SimulationState>();
    Rng rng;
    Controls controls;
    std::unique_ptr<Canvas> canvas;
    SeenPatches seen;
    bool seeing = false;
    i16 scrollY = 0;

    MidField(Organisation organisation, bool draw, bool see) : o(organisation), seeing(see) {
        const Selection selection = selectionOf(o);
        titleLoad(*s);
        explanationLoad(*s, rng, 12345);
        selectionStep(*s, rng);
        if (selection.vehicle) {
            chooseVehicles(*s, selection.team);
        } else {
            chooseTeam(*s, selection.team);
            if (selection.sprayer) {
                chooseSprayer(*s);
            }
        }
        chooseSight(*s, selection.sight);
        if (draw) {
            canvas = std::make_unique<Canvas>(kViewWidth, kViewHeight, kViewBackground);
        }
        operationLoad(o, *s, controls);
        for (int i = 0; i < 1000; ++i) {
            tick();
        }
        scrollY = s->scrollY;
    }

    void tick() {
        TickContext t{.s = *s,
                      .rng = rng,
                      .controls = controls,
                      .canvas = canvas.get(),
                      .seen = seeing ? &seen : nullptr,
                      .onResults = {}};
        operationTick(o, t);
    }

    void tickInPlace() {
        s->scrollY = scrollY;
        s->tickCount = 1000;
        tick();
    }
};

void tickBenchmark(benchmark::State& state, Organisation o, bool draw, bool see) {
    MidField run(o, draw, see);
    for (auto _ : state) {
        run.tickInPlace();
        benchmark::DoNotOptimize(run.s->searcherX.data());
    }
}

void BM_TickWithoutDrawing(benchmark::State& state, Organisation o) {
    tickBenchmark(state, o, false, false);
}
// Without drawing, but reporting the patches in sight as a crew would read them: the sight
// tests over the patches.
void BM_TickSeeing(benchmark::State& state, Organisation o) {
    tickBenchmark(state, o, false, true);
}
void BM_TickDrawn(benchmark::State& state, Organisation o) {
    tickBenchmark(state, o, true, false);
}

#define VORNELL_TICKS(name)                                                                    \
    BENCHMARK_CAPTURE(BM_TickWithoutDrawing, name, Organisation::name)                         \
        ->Unit(benchmark::kMicrosecond);                                                       \
    BENCHMARK_CAPTURE(BM_TickSeeing, name, Organisation::name)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(BM_TickDrawn, name, Organisation::name)->Unit(benchmark::kMicrosecond)

VORNELL_TICKS(AllSprayMoveOn);
VORNELL_TICKS(AllSprayHalt);
VORNELL_TICKS(DedicatedHalt);
VORNELL_TICKS(DedicatedMoveOn);
VORNELL_TICKS(Vehicles);

// The foot strip from the view's start to its end: 2,052 ticks.
constexpr int kFootStripTicks = 2052;

// One whole headless run from its seed: the field made, the selection, the load and the
// strip's ticks, nothing drawn.
void playFootStrip(std::uint32_t seed) {
    HeadlessRun run(seed, {.team = 6, .cont = true, .sight = 15});
    for (int i = 0; i < kFootStripTicks; ++i) {
        run.tick();
    }
    benchmark::DoNotOptimize(run.record().patchesSprayed);
}

void BM_HeadlessFootStrip(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        playFootStrip(seed++);
    }
}
BENCHMARK(BM_HeadlessFootStrip)->Unit(benchmark::kMillisecond);

// Whole headless runs in several threads at once; compare runs per second (items) between
// 1 and 4 threads.
void BM_HeadlessRunsInThreads(benchmark::State& state) {
    if (state.thread_index() == 0 && std::thread::hardware_concurrency() < 4) {
        state.SetLabel("fewer than 4 cores: the scaling says nothing");
    }
    std::uint32_t seed = 1000u * static_cast<std::uint32_t>(state.thread_index() + 1);
    for (auto _ : state) {
        playFootStrip(seed++);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessRunsInThreads)
    ->Threads(1)
    ->Threads(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornell

BENCHMARK_MAIN();
