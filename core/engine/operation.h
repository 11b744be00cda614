#pragma once

#include "core/engine/organisation.h"
#include "core/operation/controls.h"
#include "core/operation/run_limits.h"
#include "core/operation/tick_context.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The rules of every organisation behind one door, for whoever plays a run without its
// screen.

// The operation screen's load of organisation o, on the record and the controls.
void operationLoad(Organisation o, SimulationState& s, Controls& c);

// One tick of organisation o's TimeMove.
void operationTick(Organisation o, TickContext& t);

// What organisation o's coming tick can add to the run's counters, as its controls stand:
// the Spray boxes checked (on the halting screens each runs the clock a tick), Align
// selected, and how far the view can move back (the vehicles' re-anchoring, the halting
// dedicated screen's Stay).
ComingTick comingTick(Organisation o, const Controls& c);

// Whom the run's log follows on organisation o: the search team, and the dedicated sprayer
// where o has one; the vehicles in use on the vehicle screen.
LogTeam logTeamFor(Organisation o, const SimulationState& s);

}  // namespace vornell
