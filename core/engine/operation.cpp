/*
 * Passes the load, the tick and the log's set-up on to the rules of the given organisation, and
 * keeps no state of its own. The organisation is handed in on each call, so the caller must tick a
 * record with the one it was loaded for. No switch has a default: an organisation added without
 * its cases would load and tick as nothing, and its log would be set up as for vehicles.
 */
#include "core/engine/operation.h"

#include "core/dedicated_sprayer/dedicated_halt.h"
#include "core/dedicated_sprayer/dedicated_move_on.h"
#include "core/foot/all_spray_move_on.h"
#include "core/halting_line/all_spray_halt.h"
#include "core/operation/run_observation.h"
#include "core/vehicle/vehicle_phases.h"
#include "core/vehicle/vehicle_tick.h"

namespace vornell {

void operationLoad(Organisation o, SimulationState& s, Controls& c) {
    switch (o) {
        case Organisation::DedicatedMoveOn:
            loadDedicatedMoveOn(s, c);
            return;
        case Organisation::DedicatedHalt:
            loadDedicatedHalt(s, c);
            return;
        case Organisation::AllSprayMoveOn:
            loadAllSprayMoveOn(s, c);
            return;
        case Organisation::AllSprayHalt:
            loadAllSprayHalt(s, c);
            return;
        case Organisation::Vehicles:
            loadVehicles(s, c);
            return;
    }
}

void operationTick(Organisation o, TickContext& t) {
    switch (o) {
        case Organisation::DedicatedMoveOn:
            tickDedicatedMoveOn(t);
            return;
        case Organisation::DedicatedHalt:
            tickDedicatedHalt(t);
            return;
        case Organisation::AllSprayMoveOn:
            tickAllSprayMoveOn(t);
            return;
        case Organisation::AllSprayHalt:
            tickAllSprayHalt(t);
            return;
        case Organisation::Vehicles:
            tickVehicles(t);
            return;
    }
}

LogTeam logTeamFor(Organisation o, const SimulationState& s) {
    switch (o) {
        case Organisation::DedicatedMoveOn:
        case Organisation::DedicatedHalt:
            // The flag tells whether the team has a dedicated sprayer; halting or moving on makes
            // no difference to the log's team.
            return footLogTeam(s, true);
        case Organisation::AllSprayMoveOn:
        case Organisation::AllSprayHalt:
            return footLogTeam(s, false);
        case Organisation::Vehicles:
            // Leaves the switch for the return below, which gives every path a value.
            break;
    }
    return {.members = vehiclesInUse(s), .vehicles = true, .strip = vehicleStrip(s)};
}

}  // namespace vornell
