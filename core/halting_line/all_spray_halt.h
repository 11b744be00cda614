#pragma once

#include "core/operation/controls.h"
#include "core/operation/run_limits.h"
#include "core/operation/tick_context.h"
#include "core/state/simulation_state.h"

namespace vornell {

// Every searcher sprays what it finds, and the whole line halts while anyone looks out or
// treats: the view stands, the halt display counts the ticks still to wait, and the clock
// runs once for each spraying searcher. Near the end of the strip the tick itself asks for
// the results, and the run ends there.

// The load: Move selected, the halt display and the end notice hidden, the field and the
// line set up, the parked rows hidden.
void loadAllSprayHalt(SimulationState& s, Controls& c);

// One tick: the spray phases, the halt count and the halt test (a halted line ends the
// tick there), then clear, realign, the end of the strip and the clock and view phases.
void tickAllSprayHalt(TickContext& t);

// The coming tick: a foot screen's, and each spraying searcher runs the clock a tick.
// Inline, as footComingTick.
inline ComingTick comingTickAllSprayHalt(const Controls& c) {
    ComingTick coming = footComingTick(c);
    coming.sprayClock = true;
    return coming;
}

}  // namespace vornell
