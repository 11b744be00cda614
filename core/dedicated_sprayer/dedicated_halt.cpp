#include "core/dedicated_sprayer/dedicated_halt.h"

#include "core/dedicated_sprayer/request_phase.h"
#include "core/dedicated_sprayer/sprayer_controls.h"
#include "core/dedicated_sprayer/sprayer_phase.h"
#include "core/operation/foot_tick.h"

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
    const RequestOutcomes outcomes = requestPhaseOnBoxes(t, kHaltingRequests);
    for (int k = 1; k <= kSprayerRequests; ++k) {
        if (outcomes[k].served) {
            showClock(t.controls, t.s);
        }
        if (outcomes[k].walked) {
            withdrawStay(t.controls);
        }
    }
}

// The sprayer phase with its controls: the spray display and Stay during a treatment;
// Move again and both withdrawn on the way home.
void sprayerPhaseWithStay(TickContext& t) {
    if (sprayerPhaseShown(t, kHaltingReturn) > 0) {
        t.controls.stayVisible = true;
    } else {
        withdrawStay(t.controls);
    }
}

// Halt test with its display. Returns true when a request is active: the scene stands and
// the tick ends here.
bool haltsHere(TickContext& t) {
    return sprayTotalShown(t.controls, t.s);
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
    if (haltsHere(t)) {
        noticeWhileHalted(t);
        return;
    }
    clearView(t);
    applyEndCheck(t, stripEndCheck(s));
    realignIfAsked(t, kSprayerRequests);
    sprayerPhaseWithStay(t);
    stayTest(s, t.controls.motion == Motion::Stay);
    if (t.canvas != nullptr) {
        sprayerDrawing(s, *t.canvas);
    }
    clockAndViewPhases(t);
}

}  // namespace vornell
