#pragma once

#include <QTimer>

#include "platform/canvas.h"
#include "platform/rng.h"
#include "platform/window.h"
#include "state/run_log.h"
#include "state/simulation_state.h"

namespace vornell {

// What every operation screen has: the record and generator of the run, the view of the
// field on a persistent canvas, and the timer TimeMove whose every tick runs one tick of
// the run. The view is painted from the canvas; the controls stand on top of it.
class OperationScreen : public Window {
    Q_OBJECT

  public:
    OperationScreen(SimulationState& s, Rng& rng, const QString& name, const QString& caption,
                    int tickIntervalMs);

    // The screen's set-up, run once before it is first shown.
    virtual void load() = 0;

    // Starts TimeMove: the run ticks from the moment the screen opens.
    void start();

    // False once the run is held (a counter would leave its range); ticks then do nothing.
    bool running() const { return timeMove_->isActive(); }

    // One tick of TimeMove, as the timer delivers it.
    void timerTick();

    // Keeps log beside the record from now on: each tick that runs is observed into it
    // once it has ended. The log must have been started; nullptr stops keeping it. A
    // screen without a log records nothing.
    void keepLog(RunLog* log) { log_ = log; }

    QTimer& timeMove() { return *timeMove_; }
    const Canvas& canvas() const { return canvas_; }

  signals:
    // Next, or the tick itself near the end of the strip, asks for the results screen.
    void resultsRequested();

  protected:
    // The screen's own tick: its list of phases.
    virtual void tick() = 0;

    void paintEvent(QPaintEvent* event) override;

    SimulationState& s_;
    Rng& rng_;
    Canvas canvas_;

  private:
    void updateChangedView();

    QTimer* timeMove_;
    RunLog* log_ = nullptr;
};

}  // namespace vornell
