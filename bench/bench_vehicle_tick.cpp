// One tick of the vehicle screen, alone and with its repaint, beside one fill of the view
// and one blit of its picture, in the same run: their ratios are the figures that count. The tick
// runs over a generated field with two vehicles of the widest sight, the view held in the middle of
// the field.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <memory>

#include "bench/bench_paint.h"
#include "core/field/field_generation.h"
#include "ui/operation/vehicle4.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

// A vehicle screen loaded over a generated field, ready to tick.
struct VehicleRun {
    SimulationState s;
    Rng rng{20240611u};
    std::unique_ptr<Vehicle4> screen;
    std::vector<i16> patchX;

    VehicleRun() {
        s.lineLeftX = 60;
        generationStep(s, rng);
        selectionStep(s, rng);
        s.teamSize = 2;
        s.searcherCount = 2;
        s.sightDistance = 40;
        s.sightPx = 80;
        screen = std::make_unique<Vehicle4>(s, rng);
        screen->load();
        screen->start();
        patchX = s.patchX;
    }

    // Puts the view back in the middle of the field with both vehicles driving at the start
    // of their lanes and every patch back on the field, so that each tick has the same work.
    void rewind() {
        s.scrollY = 1200;
        s.searcherY[1] = 120;
        s.searcherY[2] = 120;
        s.patchX = patchX;
    }

    QCheckBox* spray(int k) const {
        return screen->findChild<QCheckBox*>(QStringLiteral("chk%1Spray").arg(k));
    }
};

void BM_VehicleTick(benchmark::State& state) {
    VehicleRun run;
    for (auto _ : state) {
        run.rewind();
        run.screen->timerTick();
        benchmark::DoNotOptimize(run.s.scrollY);
    }
}
BENCHMARK(BM_VehicleTick)->Unit(benchmark::kMicrosecond);

// The same tick with the repaint of the window it asks for.
void BM_VehicleTickAndRepaint(benchmark::State& state) {
    VehicleRun run;
    showForPainting(*run.screen);
    for (auto _ : state) {
        run.rewind();
        run.screen->timerTick();
        repaintNow();
    }
}
BENCHMARK(BM_VehicleTickAndRepaint)->Unit(benchmark::kMicrosecond);

// Both vehicles standing: their stop phases scan every patch as well.
void BM_VehicleTickBothStopping(benchmark::State& state) {
    VehicleRun run;
    for (auto _ : state) {
        run.rewind();
        run.spray(1)->setChecked(true);
        run.spray(2)->setChecked(true);
        run.screen->timerTick();
        benchmark::DoNotOptimize(run.s.patchesSprayed);
    }
}
BENCHMARK(BM_VehicleTickBothStopping)->Unit(benchmark::kMicrosecond);

// With ShowAll every patch is drawn.
void BM_VehicleTickShowAll(benchmark::State& state) {
    VehicleRun run;
    run.screen->findChild<QCheckBox*>(QStringLiteral("chkShow"))->setChecked(true);
    for (auto _ : state) {
        run.rewind();
        run.screen->timerTick();
        benchmark::DoNotOptimize(run.s.scrollY);
    }
}
BENCHMARK(BM_VehicleTickShowAll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell
