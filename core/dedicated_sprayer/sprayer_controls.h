#pragma once

#include "core/dedicated_sprayer/request_phase.h"
#include "core/dedicated_sprayer/sprayer_phase.h"
#include "core/dedicated_sprayer/stay_catch_up.h"
#include "core/operation/controls.h"
#include "core/operation/tick_context.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The controls that both dedicated-sprayer screens share: the Spray boxes of searchers
// 1..5 that call the sprayer, the halt display ("Sprayer moving", the ticks left in the
// active request) and the spray display ("Sprayer spraying", the treatment ticks left).

// Whether each calling searcher's Spray box is checked.
SprayBoxes sprayBoxesFrom(const Controls& c);

// The sprayer request phase on the Spray boxes of searchers 1..5, the Spray box of each
// request that has ended unchecked. Returns what the phase did for each searcher.
RequestOutcomes requestPhaseOnBoxes(TickContext& t, const RequestRules& rules);

// Whether each Stay box of the moving dedicated screen is checked.
StayBoxes stayBoxesFrom(const Controls& c);

// The spray total on the halt display: shown with the ticks left while a request is
// active; when none is, the display is hidden and shows 0, and every Spray box is
// unchecked, so that a box checked meanwhile, or left waiting, drops. Returns whether a
// request is active. Reads: sprayTicksTotal.
bool sprayTotalShown(Controls& c, const SimulationState& s);

// The sprayer phase with the spray display: the treatment ticks left while the sprayer
// treats, the display hidden while it returns home. Returns the searcher whose patch was
// treated this tick, or 0.
int sprayerPhaseShown(TickContext& t, const ReturnRules& rules);

}  // namespace vornell
