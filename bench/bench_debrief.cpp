// Opening the debrief after a full run: the map drawn from the whole log, the figures
// (the swept share over the strip's field pixels) and the window's load, each beside one
// fill of an operation screen's view in the same run; the run's key moments as the replay
// lists them; and the log's own cost per tick beside the same fill. The ratios are the figures that
// count.
#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>

#include "core/base/canvas.h"
#include "core/debrief/figures.h"
#include "core/debrief/swept.h"
#include "core/operation/run_observation.h"
#include "core/operation/sight.h"
#include "core/replay/key_moments.h"
#include "ui/chain/screen_chain.h"
#include "ui/debrief/debrief.h"
#include "ui/debrief/debrief_map.h"
#include "ui/operation/operation_screen.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/thumb_slider.h"

namespace vornell {
namespace {

void click(QWidget* window, const QString& name) {
    window->findChild<QAbstractButton*>(name)->click();
}

// A six-strong line at the widest foot sight (25 m) played to the end of the section by a
// trainee who sprays whatever shows: the longest tracks and the most finds a foot run has.
std::unique_ptr<ScreenChain> fullRun() {
    auto chain = std::make_unique<ScreenChain>(12345);
    chain->start();
    click(chain->top(), QStringLiteral("cmdNext"));
    click(chain->top(), QStringLiteral("cmdNext"));
    QWidget* select = chain->top();
    click(select, QStringLiteral("cmdFoot"));
    click(select, QStringLiteral("optSix"));
    click(select, QStringLiteral("chkContinue"));
    dynamic_cast<ThumbSlider*>(select->findChild<QScrollBar*>(QStringLiteral("hsbDist")))
        ->dragTo(25);
    click(select, QStringLiteral("cmdNext"));
    OperationScreen* screen = chain->operationScreen();
    const SimulationState& s = chain->state();
    for (int t = 0; t < 2300; ++t) {
        screen->timerTick();
        for (int k = 1; k <= 6; ++k) {
            auto* spray = screen->findChild<QCheckBox*>(QStringLiteral("chk%1Spray").arg(k));
            if (!spray->isChecked() && s.sprayTicks[k] == 0 && firstPatchInSight(s, k) != 0) {
                spray->click();
            }
        }
    }
    return chain;
}

// The log of that run, made once; its windows close at once.
const RunLog& fullLog() {
    static const RunLog log = fullRun()->runLog();
    return log;
}

void BM_DebriefMap(benchmark::State& state) {
    const RunLog& log = fullLog();
    for (auto _ : state) {
        const QImage picture = debriefPicture(log, sweptRects(log));
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["observations"] = log.observations;
    state.counters["rects"] = static_cast<double>(sweptRects(log).size());
}
BENCHMARK(BM_DebriefMap)->Unit(benchmark::kMicrosecond);

void BM_DebriefFigures(benchmark::State& state) {
    const RunLog& log = fullLog();
    for (auto _ : state) {
        const DebriefFigures f = debriefFigures(log, sweptRects(log));
        benchmark::DoNotOptimize(f.cover.sweptPx);
    }
}
BENCHMARK(BM_DebriefFigures)->Unit(benchmark::kMicrosecond);

// Everything the debrief does when it opens: its controls, its figures and its map.
void BM_DebriefOpens(benchmark::State& state) {
    const RunLog& log = fullLog();
    for (auto _ : state) {
        Debrief debrief(log);
        debrief.load();
        benchmark::DoNotOptimize(debrief.picture().constBits());
    }
}
BENCHMARK(BM_DebriefOpens)->Unit(benchmark::kMicrosecond);

// The run's key moments, worked out once as the replay opens.
void BM_KeyMoments(benchmark::State& state) {
    const RunLog& log = fullLog();
    for (auto _ : state) {
        const std::vector<KeyMoment> moments = keyMoments(log);
        benchmark::DoNotOptimize(moments.data());
    }
    state.counters["moments"] = static_cast<double>(keyMoments(log).size());
}
BENCHMARK(BM_KeyMoments)->Unit(benchmark::kMicrosecond);

// What keeping the log adds to each tick: one observation of the record.
void BM_LogObservation(benchmark::State& state) {
    const std::unique_ptr<ScreenChain> chain = fullRun();
    RunLog log = chain->runLog();
    const SimulationState& s = chain->state();
    for (auto _ : state) {
        observeRun(log, s);
        for (int k = 1; k <= log.team.members; ++k) {
            // Keep the log the length of a run (an unmoved place is not stored at all).
            log.tracks[k].resize(chain->runLog().tracks[k].size());
        }
        benchmark::DoNotOptimize(log.observations);
    }
}
BENCHMARK(BM_LogObservation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell
