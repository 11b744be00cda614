// Replaying a run from its script, beside one fill of the view in the same run (read the
// ratios, not the times): a whole 2,052-tick foot strip replayed headless with its log,
// opening it for seeking (its snapshots kept), the first seek after opening, where no view
// has been drawn yet, and a later seek to any tick of it with the view as the operation
// screen drew it. Needs no QApplication and links no widgets.
#include <benchmark/benchmark.h>
#include <optional>
#include <random>

#include "core/replay/replay.h"

namespace vornell {
namespace {

// The foot strip from the view's start to its end.
constexpr int kFootStripTicks = 2052;

// A moving line of six over the whole strip, clicked as a trainee might: Spray boxes and
// steering now and then, Align once, Next at the end.
RunScript footStrip() {
    RunScript script{.seed = 4242,
                     .selection = {.team = 6, .cont = true, .sight = 20},
                     .ticks = kFootStripTicks};
    for (int t = 100; t < kFootStripTicks; t += 150) {
        const int k = 1 + (t / 150) % 6;
        script.events.push_back({.beforeTick = t, .control = "chk" + std::to_string(k) + "Spray"});
        script.events.push_back({.beforeTick = t + 40, .control = "chk2R"});
        script.events.push_back({.beforeTick = t + 80, .control = "chk2R"});
    }
    script.events.push_back({.beforeTick = 600, .control = "optAlign"});
    script.events.push_back({.beforeTick = kFootStripTicks + 1, .control = "cmdNext"});
    return script;
}

void BM_ReplayFootStrip(benchmark::State& state) {
    const RunScript script = footStrip();
    for (auto _ : state) {
        const ReplayedRun replayed = replayScript(script);
        benchmark::DoNotOptimize(replayed.run->record().patchesSprayed);
    }
}
BENCHMARK(BM_ReplayFootStrip)->Unit(benchmark::kMillisecond);

// What opening the run for seeking costs once: the whole strip played without drawing, a
// snapshot kept every so many ticks.
void BM_ReplayerSnapshots(benchmark::State& state) {
    const RunScript script = footStrip();
    for (auto _ : state) {
        Replayer replayer(script, {.draw = true});
        benchmark::DoNotOptimize(replayer.lastTick());
    }
}
BENCHMARK(BM_ReplayerSnapshots)->Unit(benchmark::kMillisecond);

// The first seek after opening, to tick t, with no view drawn anywhere yet: the last tick,
// and the one before a snapshot near it, the furthest a seek plays from its undrawn
// snapshot (opening is not counted).
void BM_FirstSeek(benchmark::State& state) {
    const RunScript script = footStrip();
    const int t = static_cast<int>(state.range(0));
    std::optional<Replayer> replayer;
    for (auto _ : state) {
        state.PauseTiming();
        replayer.emplace(script, ReplayOptions{.draw = true});
        state.ResumeTiming();
        benchmark::DoNotOptimize(replayer->at(t).canvas()->image().constBits());
    }
}
BENCHMARK(BM_FirstSeek)
    ->Arg(kFootStripTicks)
    ->Arg((kFootStripTicks / Replayer::kSnapshotEvery) * Replayer::kSnapshotEvery - 1)
    ->Unit(benchmark::kMillisecond);

// A later seek to a tick anywhere in the run, each far from the last, the view as drawn
// then, once earlier seeks have drawn the snapshots. The worst plays one less than the
// ticks between snapshots.
void BM_SeekAnyTick(benchmark::State& state, bool worst) {
    Replayer replayer(footStrip(), {.draw = true});
    std::mt19937 pick(7);
    int t = 0;
    for (auto _ : state) {
        const int snapshot =
            static_cast<int>(pick() % (kFootStripTicks / Replayer::kSnapshotEvery));
        const int within = worst ? Replayer::kSnapshotEvery - 1
                                 : static_cast<int>(pick() % Replayer::kSnapshotEvery);
        const int next = snapshot * Replayer::kSnapshotEvery + within;
        t = next == t ? next - 1 : next;
        const HeadlessRun& run = replayer.at(t);
        benchmark::DoNotOptimize(run.canvas()->image().constBits());
    }
}
BENCHMARK_CAPTURE(BM_SeekAnyTick, Random, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SeekAnyTick, Worst, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell

BENCHMARK_MAIN();
