// Field generation (both steps, grid thinning) beside the literal double-loop thinning
// on the same clumps. Compare the two in one run: their ratio is the figure that counts.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/field/field_generation.h"

namespace vornell {
namespace {

// The clumps of a generated field before thinning.
struct RawClumps {
    ClumpArray x{};
    ClumpArray y{};
    explicit RawClumps(std::uint32_t seed) {
        Rng rng(seed);
        floorRnd(rng, 73);
        for (int i = 1; i <= kGeneratedClumps; ++i) {
            x[i] = static_cast<i16>(floorRnd(rng, 650));
            y[i] = static_cast<i16>(i <= 2000 ? floorRnd(rng, 2000) + 200 : floorRnd(rng, 2500));
        }
    }
};

void BM_FieldGeneration(benchmark::State& state) {
    auto s = std::make_unique<SimulationState>();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        Rng rng(seed++);
        s->clumpCount = 0;
        generationStep(*s, rng);
        selectionStep(*s, rng);
        benchmark::DoNotOptimize(s->clumpCount);
    }
}
BENCHMARK(BM_FieldGeneration)->Unit(benchmark::kMicrosecond);

void BM_ThinningGrid(benchmark::State& state) {
    const RawClumps raw(7);
    for (auto _ : state) {
        ClumpArray x = raw.x;
        ClumpArray y = raw.y;
        thinClumps(x, y);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_ThinningGrid)->Unit(benchmark::kMicrosecond);

// The reference: every pair of the 2250 clumps.
void BM_ThinningDoubleLoop(benchmark::State& state) {
    const RawClumps raw(7);
    for (auto _ : state) {
        ClumpArray x = raw.x;
        ClumpArray y = raw.y;
        thinClumpsByDoubleLoop(x, y);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_ThinningDoubleLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell

BENCHMARK_MAIN();
