#pragma once

#include "core/dedicated_sprayer/dedicated_halt.h"
#include "core/engine/organisation.h"
#include "core/halting_line/all_spray_halt.h"
#include "core/operation/controls.h"
#include "core/operation/run_limits.h"
#include "core/operation/tick_context.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"
#include "core/vehicle/vehicle_tick.h"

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
// dedicated screen's Stay). Inline, as each screen's own: the hold check reads it at once.
inline ComingTick comingTick(Organisation o, const Controls& c) {
    switch (o) {
        case Organisation::DedicatedMoveOn:
        case Organisation::AllSprayMoveOn:
            return footComingTick(c);
        case Organisation::AllSprayHalt:
            return comingTickAllSprayHalt(c);
        case Organisation::DedicatedHalt:
            return comingTickDedicatedHalt(c);
        case Organisation::Vehicles:
            return comingTickVehicles(c);
    }
    return footComingTick(c);
}

// Whom the run's log follows on organisation o: the search team, and the dedicated sprayer
// where o has one; the vehicles in use on the vehicle screen.
LogTeam logTeamFor(Organisation o, const SimulationState& s);

}  // namespace vornell
