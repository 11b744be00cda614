#pragma once

#include "state/simulation_state.h"

namespace vornell {

// The most any one tick can move a counter of the record: a realignment's 240 ticks, the
// halting line's clock steps of six spraying searchers, a vehicle view's re-anchoring by
// 370 px, with room to spare.
inline constexpr int kTickHeadroom = 512;

// True when the next tick could carry a counter of the run (the clock, the view, a
// searcher's or the sprayer's screen position) out of its 16-bit range. The run is then
// held: its timer stops, the screen keeps what it shows, and Next still works.
bool runMustHold(const SimulationState& s);

}  // namespace vornell
