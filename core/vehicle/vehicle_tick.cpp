/*
 * Loads a vehicle search and advances it tick by tick through one shared SimulationState. A tick
 * first settles re-anchoring and stops, then moves the clock, and only after that draws and
 * records sightings. Canvas, noticing and seen are optional pointers in the context, so a run
 * without them still advances the state.
 */
#include "core/vehicle/vehicle_tick.h"

#include "core/operation/foot_tick.h"
#include "core/operation/phases.h"
#include "core/operation/setup.h"
#include "core/vehicle/vehicle_phases.h"

namespace vornell {

namespace {

// The stop phase of vehicle k while its Spray box is checked. A vehicle not in use has its
// box hidden and never stops.
void stopIfAsked(TickContext& t, int k) {
    Box& spray = t.controls.spray[k];
    if (k > vehiclesInUse(t.s) || !spray.checked) {
        return;
    }
    // The box stays checked from tick to tick until stopPhase returns true, so one check lasts for
    // the whole stop.
    if (stopPhase(t.s, k, t.rows, t.noticing)) {
        spray.checked = false;
    }
}

}  // namespace

void loadVehicles(SimulationState& s, Controls& c) {
    c.motion = Motion::Move;
    c.moveVisible = false;
    c.endNotice = false;
    placePatchesOnClumps(s);
    placeVehicles(s);
    // With one vehicle in use the loop starts at 2 and hides that box; with two it does not run.
    for (int k = vehiclesInUse(s) + 1; k <= 2; ++k) {
        c.spray[k].visible = false;
    }
    countPatchesInStrip(s, vehicleStrip(s));
    startView(s);
}

void tickVehicles(TickContext& t) {
    SimulationState& s = t.s;
    reanchorPhase(s);
    stopIfAsked(t, 1);
    stopIfAsked(t, 2);
    if (endNoticeDue(s)) {
        t.controls.endNotice = true;
    }
    clearView(t);
    clockPhase(s, kVehicleTicksPerSecond);  // one tick is 1/6 s
    showClock(t.controls, s);
    if (t.noticing != nullptr) {
        noticePhase(s, vehiclesInUse(s), *t.noticing);
    }
    if (t.canvas != nullptr) {
        scatterDrawingPhase(s, *t.canvas);
        clumpDrawingPhase(s, *t.canvas);
        vehicleDrawingPhase(s, *t.canvas);
        vehiclePatchDrawingPhase(s, *t.canvas, t.controls.showAll, t.noticing);
    }
    if (t.seen != nullptr) {
        patchSightingPhase(s, vehiclesInUse(s), *t.seen, t.rows);
        keepNoticed(t.noticing, *t.seen);
    }
}

}  // namespace vornell
