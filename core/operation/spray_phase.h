#pragma once

#include <array>
#include <optional>

#include "core/base/canvas.h"
#include "core/operation/noticing.h"
#include "core/state/simulation_state.h"

namespace vornell {

// Lengths of a searcher's spray action on a foot screen, in ticks.
inline constexpr int kLookOutTicks = 30;     // 15 s looking round for the patch
inline constexpr int kTreatmentTicks = 120;  // 60 s to reach it, spray it and come back

// Where the spray marks of a tick were drawn, by searcher (index 0 unused).
struct SprayMark {
    int x;
    int y;
};
using SprayMarks = std::array<std::optional<SprayMark>, kSearchers + 1>;

// The first step of every spray action (a searcher's, a vehicle's stop, a call for the
// sprayer): one tick older, and on its first tick the look-out window of lookOutTicks
// opens. Reads and writes: sprayCheckTicks[k]. Writes: sprayTicks[k].
void ageSprayAction(SimulationState& s, int k, int lookOutTicks);

// The last step of every spray action: the countdown stops at 0, and at 0 the action is
// over. Returns true then, when k's Spray box must be unchecked.
// Reads and writes: sprayTicks[k]. Writes: sprayBusy[k], sprayCheckTicks[k].
bool endSprayActionIfDone(SimulationState& s, int k);

// Where a patch lay on the view when it was sprayed.
struct PatchSpot {
    int x = 0;
    int y = 0;
};

// Sprays patch i where it lies: it leaves the field (x 1000) and is counted, and counted
// as outside the strip too when countOutside and it lies there. Returns where it lay on
// the view. Reads: patchX[i], patchY[i], scrollY, the strip. Writes: patchX[i],
// patchesSprayed, patchesOutside.
PatchSpot sprayPatch(SimulationState& s, int i, bool countOutside);

// The patch in sight of every spray action on foot: the lowest-numbered patch in searcher
// k's sight square (under a field preset, the lowest of those noticed) is sprayed (outside the
// strip counted), unless k is already at a patch. Returns where it lay, or nothing when no patch
// was taken. Reads: sprayBusy[k], the patches, scrollY, searcher k's position, sightPx, the strip.
// Writes what sprayPatch writes.
std::optional<PatchSpot> sprayPatchInSight(SimulationState& s, int k,
                                           const FieldNoticing* noticing = nullptr);

// Takes the lowest-numbered patch in searcher k's sight square (noticed, under a field
// preset), when k is not already
// treating one: the patch leaves the field and is counted (outside the strip too, where
// it lies there), and a treatment of 120 ticks starts. Returns whether a patch was taken.
// Reads: patches, scrollY, searcher k's position, sightPx, the strip. Writes: patchX,
// patchesSprayed, patchesOutside, sprayTicks[k], sprayBusy[k], sprayMarkX/Y[k].
bool takePatchInSight(SimulationState& s, int k, const FieldNoticing* noticing = nullptr);

// Counts a sprayed patch at screen x against the strip: patchesOutside + 1 when it lies
// left or right of the search strip. Writes: patchesOutside.
void countIfOutsideStrip(SimulationState& s, int x);

// The spray phase of searcher k on the line that moves on, run while k's Spray box is
// checked. The first tick opens a 30-tick look-out; a patch in the sight square is
// treated for 120 ticks while the searcher stands (it falls 1 px further behind each
// tick). The grey mark of the patch under treatment follows the ground and is drawn, on
// the canvas where there is one.
// Returns true when the action has ended and k's Spray box must be unchecked.
// Reads and writes: sprayCheckTicks[k], sprayTicks[k], sprayBusy[k], sprayMarkX/Y[k],
// searcherY[k], and what takePatchInSight writes.
bool sprayPhase(SimulationState& s, int k, Canvas* canvas, SprayMarks& marks,
                const FieldNoticing* noticing = nullptr);

// Draws the spray marks of this tick again, after the view has been cleared, so that the
// trainee sees where a searcher is treating.
void sprayMarkDrawing(Canvas& canvas, const SprayMarks& marks);

}  // namespace vornell
