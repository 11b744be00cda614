// One whole crew run per organisation (load to the end of the strip, every decision and
// click, no drawing) beside one fill of the view in the same run, and both crews of the
// Reference window together: the ratios count. The window should show both crews' runs
// with no wait a person notices: both together within about 3,000 fills (some 0.1 s).
#include <benchmark/benchmark.h>

#include "core/crews/crew_run.h"

namespace vornell {
namespace {

const Selection kSelections[] = {
    {.team = 5, .cont = true, .sight = 15},                   // all spray, the line moves on
    {.team = 5, .sight = 15},                                 // all spray, the line halts
    {.team = 5, .sprayer = true, .sight = 15},                // dedicated sprayer, halting
    {.team = 5, .sprayer = true, .cont = true, .sight = 15},  // dedicated sprayer, moving
    {.vehicle = true, .team = 2, .sight = 20},                // two vehicles
};

void BM_CrewRun(benchmark::State& state) {
    const Selection& selection = kSelections[state.range(0)];
    const auto kind = state.range(1) == 0 ? CrewKind::Perfect : CrewKind::Typical;
    for (auto _ : state) {
        benchmark::DoNotOptimize(playCrewRun(12345, selection, kind));
    }
}
BENCHMARK(BM_CrewRun)
    ->ArgNames({"organisation", "typical"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Both crews one after the other, as a single thread would play them.
void BM_BothCrews(benchmark::State& state) {
    const Selection& selection = kSelections[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(playCrewRun(12345, selection, CrewKind::Perfect));
        benchmark::DoNotOptimize(playCrewRun(12345, selection, CrewKind::Typical));
    }
}
BENCHMARK(BM_BothCrews)->ArgName("organisation")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornell
