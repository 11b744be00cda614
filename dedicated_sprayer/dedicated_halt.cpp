#include "dedicated_sprayer/dedicated_halt.h"

#include "dedicated_sprayer/request_phase.h"
#include "dedicated_sprayer/sprayer_controls.h"
#include "dedicated_sprayer/sprayer_phase.h"
#include "operation/foot_tick.h"

namespace vornell {

namespace {

// The sprayer's standing point when the screen opens: 40 px (20 m) behind the line.
constexpr int kStartX = 150;
constexpr int kStartY = 240;

void withdrawStay(Controls& c) {
    c.motion = Motion::Move;
    c.stayVisible = false;
}

// The sprayer request phase with its controls: the clock boxes, Stay withdrawn by a walk
// step, the Spray box of a request that has ended.
void requestPhase(TickContext& t) {
    Controls& c = t.controls;
    const RequestOutcomes outcomes =
        sprayerRequestPhase(t.s, sprayBoxesFrom(c), t.canvas, kHaltingRequests);
    for (int k = 1; k <= kSprayerRequests; ++k) {
        if (outcomes[k].served) {
            showClock(c, t.s);
        }
        if (outcomes[k].walked) {
            withdrawStay(c);
        }
        if (outcomes[k].ended) {
            c.spray[k].checked = false;
        }
    }
}

// The sprayer phase with its controls: the spray display and Stay during a treatment;
// Move again and both withdrawn on the way home.
void sprayerPhaseShown(TickContext& t) {
    Controls& c = t.controls;
    const SprayerOutcome outcome = sprayerPhase(t.s, kHaltingReturn);
    if (outcome.treated > 0) {
        showTreatment(c, t.s.sprayerSprayTicks[outcome.treated]);
        c.stayVisible = true;
        return;
    }
    withdrawStay(c);
    hideTreatment(c);
}

}  // namespace

void loadDedicatedHalt(SimulationState& s, Controls& c) {
    footControlsLoad(c);
    c.stayVisible = false;
    s.sprayerX = kStartX;
    s.sprayerY = kStartY;
    footLoadAndRows(s, c);
}

void tickDedicatedHalt(TickContext& t) {
    SimulationState& s = t.s;
    requestPhase(t);
    sprayTotalPhase(s);
    // Halt test: while a request is active the tick ends here.
    if (sprayTotalShown(t.controls, s)) {
        return;
    }
    clearView(t);
    applyEndCheck(t, stripEndTest(s));
    realignIfAsked(t, kSprayerRequests);
    sprayerPhaseShown(t);
    stayTest(s, t.controls.motion == Motion::Stay);
    if (t.canvas != nullptr) {
        sprayerDrawing(s, *t.canvas);
    }
    clockAndViewPhases(t);
}

ComingTick comingTickDedicatedHalt(const Controls& c) {
    ComingTick coming = footComingTick(c);
    coming.sprayClock = true;
    coming.viewBack = c.motion == Motion::Stay ? 1 : 0;
    return coming;
}

}  // namespace vornell
