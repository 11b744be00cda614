#include "core/halting_line/all_spray_halt.h"

#include "core/halting_line/halting_phases.h"
#include "core/operation/foot_tick.h"

namespace vornell {

namespace {

// Each checked searcher's spray phase, its time shown on the clock as it is spent.
void sprayPhases(TickContext& t) {
    Controls& c = t.controls;
    for (int k = 1; k <= kSearchers; ++k) {
        if (!c.spray[k].checked) {
            continue;
        }
        const bool ended = haltingSprayPhase(t.s, k, t.canvas, t.noticing);
        showClock(c, t.s);
        if (ended) {
            c.spray[k].checked = false;
        }
    }
}

// Halt test with its display. Returns true when the line stands and the tick ends here.
bool haltsHere(TickContext& t) {
    Controls& c = t.controls;
    switch (haltTest(t.s)) {
        case LineState::Halted:
            // The view keeps its last picture, and the grey markers of this tick's finds.
            c.halt = {.visible = true, .value = t.s.sprayTicksTotal};
            return true;
        case LineState::Released:
            uncheckAllSpray(c);
            c.halt = {.visible = false, .value = 0};
            return false;
        case LineState::Moving:
            // Two equal leading countdowns end together without a release: the display
            // would otherwise go on showing their last count over a moving line.
            c.halt.visible = false;
            applyEndCheck(t, firstEndCheck(t.s), true);
            return false;
    }
    return false;
}

}  // namespace

void loadAllSprayHalt(SimulationState& s, Controls& c) {
    footControlsLoad(c);
    c.halt.visible = false;
    footLoadAndRows(s, c);
}

void tickAllSprayHalt(TickContext& t) {
    sprayPhases(t);
    haltCountPhase(t.s);
    if (haltsHere(t)) {
        noticeWhileHalted(t);
        return;
    }
    clearView(t);
    realignIfAsked(t);
    // Made on every tick on which the line moves, this ends a run that the first check
    // cannot, when a leftover countdown sends every tick through the release. The run is
    // over once the tick has asked for the results: no counter runs on toward its limit
    // and the results stay on top; Next still brings them to the front.
    applyEndCheck(t, stripEndCheck(t.s), true);
    clockAndViewPhases(t);
}

}  // namespace vornell
