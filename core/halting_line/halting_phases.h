#pragma once

#include "core/base/canvas.h"
#include "core/operation/noticing.h"
#include "core/operation/phases.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The phases of the line that halts while anyone sprays. The whole line stands while any
// searcher looks out or treats, so a searcher never falls behind and the clock runs once
// for every spraying searcher in its own spray phase.

// The spray phase of searcher k, run while k's Spray box is checked. The first tick opens
// a 30-tick look-out; a patch in the sight square is found at once (the line stands, so
// nothing new comes into sight later), marked in grey where it lay, counted, and treated
// for 120 ticks. Each run of the phase is one tick of k's time on the clock. Returns true
// when the action has ended and k's Spray box must be unchecked. Without a canvas nothing
// is drawn.
// Reads: patches, scrollY, searcher k's position, sightPx, the strip. Reads and writes:
// sprayCheckTicks[k], sprayTicks[k], sprayBusy[k], tickCount. Writes: foundPatchX,
// foundPatchY, patchX, patchesSprayed, patchesOutside, elapsedSeconds, elapsedMinutes.
bool haltingSprayPhase(SimulationState& s, int k, Canvas* canvas,
                       const FieldNoticing* noticing = nullptr);

// Halt count: how long the line still has to stand. One countdown that leads all the others
// sets it alone; when none leads (a tie for the highest, or nobody spraying) it is the sum
// of the six. Stored as that value minus 1, so that a lone countdown of 1, about to end,
// reads 0 and releases the line. Reads: sprayTicks. Writes: sprayTicksTotal.
void haltCountPhase(SimulationState& s);

// What the halt count says the line does in this tick.
enum class LineState {
    Halted,    // above 0: the tick ends after the spray phases
    Released,  // exactly 0: every Spray box is unchecked and the line moves on
    Moving,    // below 0: nobody sprays
};

// Halt test. Reads: sprayTicksTotal.
LineState haltTest(const SimulationState& s);

// First end check, made only on a tick on which nobody sprays: the results from scrollY 9
// down, the end notice from 19 down. Reads: scrollY (before this tick's clock phase).
EndCheck firstEndCheck(const SimulationState& s);

}  // namespace vornell
