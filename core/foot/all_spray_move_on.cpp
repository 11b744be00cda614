/*
 * Runs the spray phase of each checked searcher, then carries on with the rest of the tick whether
 * or not anyone is still treating.
 */
#include "core/foot/all_spray_move_on.h"

#include "core/operation/foot_tick.h"

namespace vornell {

void loadAllSprayMoveOn(SimulationState& s, Controls& c) {
    footControlsLoad(c);
    footLoadAndRows(s, c);
}

void tickAllSprayMoveOn(TickContext& t) {
    SimulationState& s = t.s;
    Controls& c = t.controls;
    SprayMarks marks;
    for (int k = 1; k <= kSearchers; ++k) {
        if (!c.spray[k].checked) {
            continue;
        }
        if (sprayPhase(s, k, t.canvas, marks, t.noticing)) {
            c.spray[k].checked = false;
        }
    }
    sprayTotalPhase(s);
    clearView(t);
    realignIfAsked(t);
    catchUpPhase(s);
    if (endOfSearchReached(s)) {
        c.endNotice = true;
    }
    // The marks were gathered before clearView, so they are handed on to be drawn over the cleared
    // view.
    clockAndViewPhases(t, &marks);
}

}  // namespace vornell
