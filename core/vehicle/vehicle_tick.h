#pragma once

#include "core/operation/controls.h"
#include "core/operation/run_limits.h"
#include "core/operation/tick_context.h"
#include "core/state/simulation_state.h"
#include "core/vehicle/vehicle_phases.h"

namespace vornell {

// The search by one or two vehicles driving side by side in straight lanes. Checking a
// vehicle's Spray box stops it: its officers treat every patch in its sight square, the
// vehicle stands while the view scrolls on, and it drives on when the stop is over. One
// tick is 1/6 s of simulated time.

// The load: Move selected and hidden, the end notice hidden, the patches placed, the
// vehicles in their lanes (the Spray box of a vehicle not in use hidden), the strip's
// patches counted and the view started.
void loadVehicles(SimulationState& s, Controls& c);

// One tick: re-anchoring, each vehicle's stop, the end notice, clear, the clock, and the
// scatter, clump, vehicle and patch drawing.
void tickVehicles(TickContext& t);

// The coming tick: each checked Spray box ages its stop, and a re-anchoring can move the
// view back by 370 px. Inline, as footComingTick.
inline ComingTick comingTickVehicles(const Controls& c) {
    return {.spraying = checkedSprayBoxes(c, 2), .viewBack = kReanchorY - kVehicleStartY};
}

}  // namespace vornell
