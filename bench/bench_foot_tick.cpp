// One whole tick of the moving-line foot screen (logic and drawing), mid-field with a full
// band of clumps in view, alone and with its repaint, beside one fill of the view and one
// blit of its picture in the same run: the ratios count.
#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>

#include "bench/bench_paint.h"
#include "core/base/canvas.h"
#include "ui/chain/screen_chain.h"
#include "ui/operation/operation_screen.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/thumb_slider.h"

namespace vornell {
namespace {

void click(QWidget* window, const char* name) {
    window->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

// A five-strong line at 15 m, 1000 ticks into its run.
std::unique_ptr<ScreenChain> midRun() {
    auto chain = std::make_unique<ScreenChain>(12345);
    chain->start();
    click(chain->top(), "cmdNext");
    click(chain->top(), "cmdNext");
    QWidget* select = chain->top();
    click(select, "cmdFoot");
    click(select, "optFive");
    click(select, "chkContinue");
    dynamic_cast<ThumbSlider*>(select->findChild<QScrollBar*>(QStringLiteral("hsbDist")))
        ->dragTo(15);
    click(select, "cmdNext");
    for (int i = 0; i < 1000; ++i) {
        chain->operationScreen()->timerTick();
    }
    return chain;
}

void BM_MovingLineTick(benchmark::State& state) {
    auto chain = midRun();
    OperationScreen* screen = chain->operationScreen();
    SimulationState& s = chain->state();
    const i16 scroll = s.scrollY;
    for (auto _ : state) {
        // Keep the view mid-field however many iterations run.
        s.scrollY = scroll;
        s.tickCount = 1000;
        screen->timerTick();
    }
}
BENCHMARK(BM_MovingLineTick)->Unit(benchmark::kMicrosecond);

// The same tick with the repaint of the window it asks for.
void BM_MovingLineTickAndRepaint(benchmark::State& state) {
    auto chain = midRun();
    OperationScreen* screen = chain->operationScreen();
    SimulationState& s = chain->state();
    showForPainting(*screen);
    const i16 scroll = s.scrollY;
    for (auto _ : state) {
        s.scrollY = scroll;
        s.tickCount = 1000;
        screen->timerTick();
        repaintNow();
    }
}
BENCHMARK(BM_MovingLineTickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornell
