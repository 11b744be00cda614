#pragma once

#include <algorithm>

#include "core/base/canvas.h"
#include "core/operation/noticing.h"
#include "core/operation/patch_rows.h"
#include "core/state/simulation_state.h"
#include "core/state/strip.h"

namespace vornell {

// The vehicle search. Vehicle k (k = 1, 2) uses searcher k's fields of the record: its x
// is fixed for the run, its screen y grows by 1 each tick it stands, and the view is
// re-anchored when a standing vehicle has slipped down to the line near the bottom.

// Where the vehicles drive and stop, in px and ticks.
inline constexpr int kFirstLaneX = 150;      // vehicle 1's lane centre
inline constexpr int kVehicleStartY = 120;   // a vehicle's screen y at the start
inline constexpr int kReanchorY = 490;       // a standing vehicle that reaches it moves the view
inline constexpr int kLookOutWindow = 90;    // 15 s looking round after Spray is checked
inline constexpr int kStopPerFind = 360;     // 60 s for the officer to treat a patch
inline constexpr int kParkedVehicleY = -10;  // a vehicle that is not in use
inline constexpr int kEndNoticeScroll = 50;  // the view near the top of the patch band

// The number of vehicles in use: searcherCount, at most two. With no count chosen no
// vehicle drives, and the run only scrolls the field.
inline int vehiclesInUse(const SimulationState& s) {
    return std::clamp<int>(s.searcherCount, 0, 2);
}

// The vehicles' search strip, the union of their lanes: x from 150 - sightPx to
// 150 + sightPx (2 n - 1) for n vehicles in use, both ends included; empty with none.
Strip vehicleStrip(const SimulationState& s);
bool inVehicleStrip(const SimulationState& s, int x);

// Set-up: each vehicle in use at its lane centre (150, then 2 sightPx further right) and
// screen y 120; a vehicle not in use parked at y -10. Searchers 3..6 are not touched.
// Reads: searcherCount, sightPx. Writes: searcherX[1..2], searcherY[1..2].
void placeVehicles(SimulationState& s);

// View re-anchoring: a vehicle that has slipped down to screen y 490 is brought back up
// and the view moves back over the field by the same amount, so that no vehicle's place
// on the field changes. One vehicle jumps back to 120 (the view by 370 px); with two, the
// shift brings the other vehicle up to 120 when it lies lower, and is 1 px otherwise, so
// that the view stands still over the field while the vehicle stands on the line.
// Reads and writes: searcherY[1..2], scrollY. Reads: searcherCount.
void reanchorPhase(SimulationState& s);

// Stop phase of vehicle k, run while its Spray box is checked. The first tick after the
// box was checked opens a 90-tick look-out; every patch in the sight square is found and
// treated, each find setting the stop's remaining length to 360 ticks from that tick. The
// vehicle stands, so it slips 1 px down the view. Returns true when the stop is over and
// the Spray box must be unchecked.
// Reads: patchY, patchCount, scrollY (before this tick's clock), searcherX[k], sightPx.
// Reads and writes: sprayCheckTicks[k], sprayTicks[k], sprayBusy[k], searcherY[k],
// patchX, patchesSprayed. With rows that fit the record only the patches on the rows of the
// sight square are looked at; the stop is the same.
bool stopPhase(SimulationState& s, int k, const PatchRows* rows = nullptr,
               const FieldNoticing* noticing = nullptr);

// End notice: due once the view is near the top of the patch band (scrollY <= 50) while a
// vehicle in use has come as far up the field as one that never stopped, scrollY +
// searcherY[k] <= 170 (at its starting screen y 120, or lower after stops once the view
// has carried it there), or when no vehicle is in use to hold the view back.
// Reads: scrollY, searcherY[1..2], searcherCount.
bool endNoticeDue(const SimulationState& s);

// Draws each vehicle in use as a vertical line 4 px wide, from 2 px above its y to 4 px
// below, vehicle 1 in light cyan and vehicle 2 in light red; the pen and colours are then
// left at 1 px and black. Reads: searcherX[1..2], searcherY[1..2], searcherCount.
void vehicleDrawingPhase(const SimulationState& s, Canvas& canvas);

// Draws the patches: with ShowAll every patch as a circle and nine dots; otherwise each
// patch in vehicle 1's sight square graded by its nearness to vehicle 1. A patch in
// vehicle 2's sight square is then drawn again, graded by its nearness to vehicle 2.
// Under a field preset (noticing given) a patch shows in the sight squares only once
// noticed. Reads: patchX, patchY, patchCount, scrollY, the vehicles, the sight squares.
void vehiclePatchDrawingPhase(const SimulationState& s, Canvas& canvas, bool showAll,
                              const FieldNoticing* noticing = nullptr);

}  // namespace vornell
