#pragma once

#include "core/operation/controls.h"
#include "core/operation/tick_context.h"
#include "core/state/simulation_state.h"

namespace vornell {

// A team with a dedicated sprayer whose searchers move on: the line never waits. A
// searcher who reports a patch stands until the sprayer reaches it and then catches up;
// the sprayer serves the line while it moves away and follows it back to its home place;
// any other searcher can be held back with its Stay box.

// The load: row 6 hidden whatever the team, the Stay boxes outside the team hidden, Move
// selected, the sprayer 10 px ahead of its home y, the end notice hidden, the field and
// the line set up, the parked rows hidden.
void loadDedicatedMoveOn(SimulationState& s, Controls& c);

// One tick: the Stay boxes trimmed, clear, the sprayer request phase, the spray total
// (and the end-of-search test while a request is active), stay and catch-up, realign,
// the end of the strip, the sprayer phase while no request is active, the sprayer drawing
// and the clock and view phases.
void tickDedicatedMoveOn(TickContext& t);

}  // namespace vornell
