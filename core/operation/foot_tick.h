#pragma once

#include "core/operation/controls.h"
#include "core/operation/phases.h"
#include "core/operation/spray_phase.h"
#include "core/operation/tick_context.h"

namespace vornell {

// The steps with controls that every foot organisation's load and tick share, over the
// record and the values of the controls.

// What each searcher's L, A and R boxes ask for now.
Steering steeringFrom(const Controls& c);

// Every Spray box unchecked.
void uncheckAllSpray(Controls& c);

// Realign phase with its controls: only while Align is selected, and Move is selected
// again afterwards. Searchers after lastSearcher are not re-formed. Returns whether the
// line was realigned.
bool realignIfAsked(TickContext& t, int lastSearcher = kSearchers);

// The clock of the record in the Seconds and Minutes boxes.
void showClock(Controls& c, const SimulationState& s);

// What an end check calls for: the results, then the end notice. Where the results end
// the run (the line that halts), no tick runs after this one.
void applyEndCheck(TickContext& t, EndCheck check, bool resultsEndRun = false);

// The clock phase and the phases after it that every foot tick runs in this order: clock,
// scatter drawing, clump drawing, searcher drawing, drift, steering, line keeping and patch
// drawing. The marks of this tick's treatments, where given, are drawn above the clumps
// and beneath the searchers.
void clockAndViewPhases(TickContext& t, const SprayMarks* marks = nullptr);

// A tick on which the whole line halts and the view keeps its picture: under a field
// preset the standing searchers go on looking, and what they notice shows once the view is
// drawn again. Under Sure it does nothing.
void noticeWhileHalted(TickContext& t);

// The clear phase, when there is a view to clear.
void clearView(TickContext& t);

// The boxes of the rows outside the search team hidden.
void hideParkedRows(Controls& c, const SimulationState& s);

// The first steps of every foot load: Move selected and the end notice hidden.
void footControlsLoad(Controls& c);

// The last steps of every foot load: the record's set-up, then the parked rows hidden.
void footLoadAndRows(SimulationState& s, Controls& c);

}  // namespace vornell
