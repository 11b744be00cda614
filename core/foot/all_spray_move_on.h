#pragma once

#include "core/operation/controls.h"
#include "core/operation/tick_context.h"
#include "core/state/simulation_state.h"

namespace vornell {

// Every searcher sprays what it finds and the line moves on: a searcher who treats a
// patch stands while the others march, then catches up at twice their speed.

// The load: Move selected, the end notice hidden, the field and the line set up, the
// parked rows hidden.
void loadAllSprayMoveOn(SimulationState& s, Controls& c);

// One tick: each checked searcher's spray phase, the spray total, clear, realign, catch-up,
// the end-of-search test, then the clock and view phases.
void tickAllSprayMoveOn(TickContext& t);

}  // namespace vornell
