#pragma once

#include "core/operation/controls.h"
#include "core/operation/run_limits.h"
#include "core/operation/tick_context.h"
#include "core/state/simulation_state.h"

namespace vornell {

// A team with a dedicated sprayer whose searchers halt: while a sprayer request is active
// the whole scene stands still (no scroll, no redraw, the clock runs on) and the walk to
// the patch builds up on the last frame; during the treatment the line moves on, or waits
// while Stay is selected.

// The load: Move selected and Stay hidden, the sprayer at its standing point 20 m behind
// the line, the end notice hidden, the field and the line set up, the parked rows hidden.
void loadDedicatedHalt(SimulationState& s, Controls& c);

// One tick: the sprayer request phase, the spray total and the halt test (an active
// request ends the tick there), then clear, the end of the strip, realign, the sprayer
// phase, the Stay test, the sprayer drawing and the clock and view phases.
void tickDedicatedHalt(TickContext& t);

// The coming tick: a foot screen's; each request served runs the clock a tick, and Stay
// holds the view back by the pixel that the clock phase moves it. Inline, as
// footComingTick.
inline ComingTick comingTickDedicatedHalt(const Controls& c) {
    ComingTick coming = footComingTick(c);
    coming.sprayClock = true;
    coming.viewBack = c.motion == Motion::Stay ? 1 : 0;
    return coming;
}

}  // namespace vornell
