#pragma once

#include <array>

#include "core/base/canvas.h"
#include "core/operation/noticing.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The sprayer request: a searcher whose Spray box is checked calls the dedicated sprayer.
// The request looks out for a patch in the searcher's sight square for up to 30 ticks; a
// patch found there is handed over and the sprayer walks to it in a straight line, about
// 4/3 px a tick, then treats it. Only searchers 1..5 call the sprayer, and only one
// request is active at a time.

// Ticks of the sprayer's treatment of a patch, from its arrival.
inline constexpr int kSprayerTreatmentTicks = 40;

// How the request runs on a screen. The searchers that halt and the searchers that move
// on share every step; these are the differences.
struct RequestRules {
    // Each served request advances the clock by one tick (without scrolling), so that time
    // runs while the scene stands still.
    bool clockStep = true;
    // The walk draws a straight line from the standing point to the patch.
    bool drawLine = true;
    // The walk's y is lowered by the request's age in px: on a line that moves on, the
    // ground under the walk moves down the view 1 px a tick.
    bool walkYFollowsGround = false;
};

// Where the searchers halt while a request is active.
inline constexpr RequestRules kHaltingRequests{};
// Where the line and the field move on during a request.
inline constexpr RequestRules kMovingRequests{
    .clockStep = false, .drawLine = false, .walkYFollowsGround = true};

// Whether each searcher's Spray box is checked (index 1..5; 0 unused).
using SprayBoxes = std::array<bool, kSprayerRequests + 1>;

// What the request phase did for one searcher this tick, so the screen can set its
// controls.
struct RequestOutcome {
    bool served = false;  // the gate passed and the request ran this tick
    bool walked = false;  // a walk step was made (Stay is withdrawn, Move selected)
    bool ended = false;   // the request is over: the searcher's Spray box is unchecked
};
using RequestOutcomes = std::array<RequestOutcome, kSprayerRequests + 1>;

// True while some searcher of 1..5 has a request open (its age is above 0), paused or not.
// Reads: sprayCheckTicks.
bool requestActive(const SimulationState& s);

// The gate: searcher k's request is served only while its box is checked, no other
// searcher has a request open and the sprayer treats no patch.
// Reads: sprayCheckTicks, sprayerSprayTicks.
bool requestGateOpen(const SimulationState& s, int k, bool boxChecked);

// Hands the lowest-numbered patch in searcher k's sight square to the sprayer, unless a
// patch has already been handed over for this request: the patch leaves the field and
// counts as sprayed (and as outside the strip when it lies there), and the walk is
// measured from the standing point, its length floor(distance x 3 / 4) ticks.
// Reads: patches, scrollY, searcher k's position, sightPx, the strip, sprayerX, sprayerY,
// sprayBusy[k]. Writes: foundPatchX, foundPatchY, patchX, patchesSprayed, patchesOutside,
// sprayerOffsetX/Y[k], walkTicks[k], sprayTicks[k], sprayBusy[k].
// Returns whether a patch was handed over.
bool handOverPatchInSight(SimulationState& s, int k, const FieldNoticing* noticing = nullptr);

// One coordinate of the walk at step n: start moved n / walkTicks of offset toward
// target, rounded (ties to even). The product n x offset is formed before the division,
// in double precision. A walk of no ticks is already at its target.
int walkCoordinate(int start, int target, double offset, int n, double walkTicks);

// The walk step of searcher k's request: the line to the patch (when the rules draw it),
// the walking sprayer's position at step n = the request's age, and a grey trail dot
// there, or, on the walk's last step, the arrival: the sprayer stands on the patch and
// its treatment of 40 ticks begins. A walk of no ticks arrives on the tick of the
// hand-over. Without a canvas nothing is drawn. Reads: sprayerX, sprayerY, foundPatchX,
// foundPatchY, sprayerOffsetX/Y[k], walkTicks[k], sprayCheckTicks[k], sprayTicks[k]. Writes: walkX,
// walkY; on arrival sprayerX, sprayerY, sprayerSprayTicks[k].
void walkStep(SimulationState& s, int k, Canvas* canvas, const RequestRules& rules);

// The sprayer request phase for searchers 1..5 in turn, each on the values the searchers
// before it left: gate, age (a new request opens a 30-tick look-out), look for a patch (a
// noticed one, under a field preset), count down (and clock), walk step while a patch is
// handed over, end (the request closes when its count reaches 0). Reads and writes the
// request fields of searchers 1..5, the hand-over fields, the patches and their counts,
// walkX, walkY, the standing point and sprayerSprayTicks on arrival, and the clock when
// the rules step it.
RequestOutcomes sprayerRequestPhase(SimulationState& s, const SprayBoxes& boxes, Canvas* canvas,
                                    const RequestRules& rules,
                                    const FieldNoticing* noticing = nullptr);

}  // namespace vornell
