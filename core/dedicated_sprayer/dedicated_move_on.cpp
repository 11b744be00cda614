#include "core/dedicated_sprayer/dedicated_move_on.h"

#include "core/dedicated_sprayer/request_phase.h"
#include "core/dedicated_sprayer/sprayer_controls.h"
#include "core/dedicated_sprayer/sprayer_phase.h"
#include "core/dedicated_sprayer/stay_catch_up.h"
#include "core/operation/foot_tick.h"

namespace vornell {

namespace {

// The sprayer's standing point when the screen opens, 10 px ahead of its home y, and the
// x it heads for until the line gives it one.
constexpr int kStartX = 150;
constexpr int kStartY = 210;
constexpr int kStartHomeX = 200;

// Hides the Stay boxes of the rows outside the team (row 6's always).
void stayBoxTrim(Controls& c, const SimulationState& s) {
    for (int k = lastServedSearcher(s) + 1; k <= kSearchers; ++k) {
        c.stay[k].visible = false;
    }
}

// The served searcher's Stay box hidden and unchecked, the others of the team shown.
void stayBoxesForServed(Controls& c, const SimulationState& s, int k) {
    for (int v = 1; v <= lastServedSearcher(s); ++v) {
        if (v == k) {
            c.stay[v] = {.checked = false, .visible = false};
        } else {
            c.stay[v].visible = true;
        }
    }
}

// The sprayer request phase with its controls: the Stay boxes of every served request,
// the Spray box of a request that has ended.
void requestPhase(TickContext& t) {
    const RequestOutcomes outcomes = requestPhaseOnBoxes(t, kMovingRequests);
    for (int k = 1; k <= kSprayerRequests; ++k) {
        if (outcomes[k].served) {
            stayBoxesForServed(t.controls, t.s, k);
        }
    }
}

// The sprayer phase with its controls: the spray display and the treated searcher's Stay
// box during a treatment.
void sprayerPhaseWithStay(TickContext& t) {
    const int treated = sprayerPhaseShown(t, kMovingReturn);
    if (treated > 0 && treated <= lastServedSearcher(t.s)) {
        t.controls.stay[treated].visible = true;
    }
}

}  // namespace

void loadDedicatedMoveOn(SimulationState& s, Controls& c) {
    // Row 6 is never shown, whatever the team.
    for (Box& box : c.steer[kSearchers]) {
        box.visible = false;
    }
    c.spray[kSearchers].visible = false;
    stayBoxTrim(c, s);
    footControlsLoad(c);
    s.sprayerHomeX = kStartHomeX;
    s.sprayerX = kStartX;
    s.sprayerY = kStartY;
    footLoadAndRows(s, c);
}

void tickDedicatedMoveOn(TickContext& t) {
    SimulationState& s = t.s;
    stayBoxTrim(t.controls, s);
    clearView(t);
    requestPhase(t);
    sprayTotalPhase(s);
    const bool requestShown = sprayTotalShown(t.controls, s);
    // The end-of-search test is made only on the ticks of an active request.
    if (requestShown && endOfSearchReached(s)) {
        t.controls.endNotice = true;
    }
    stayAndCatchUpPhase(s, stayBoxesFrom(t.controls));
    if (realignIfAsked(t)) {
        realignSprayer(s);
    }
    applyEndCheck(t, stripEndCheck(s));  // the results hand-over
    // While a request is active the standing point is left alone: it marches with the line.
    if (!requestActive(s)) {
        sprayerPhaseWithStay(t);
    }
    if (t.canvas != nullptr) {
        sprayerDrawing(s, *t.canvas);
    }
    clockAndViewPhases(t);
}

}  // namespace vornell
