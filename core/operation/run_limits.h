#pragma once

#include <array>

#include "core/operation/controls.h"
#include "core/state/simulation_state.h"

namespace vornell {

// What the coming tick can add to the counters of the run, as the screen's controls stand
// before it. The screen fills it in from its controls; the hold rule reads no control.
struct ComingTick {
    // Whose Spray box is checked: that spray action ages by a tick (index 1..6).
    std::array<bool, kSearchers + 1> spraying{};
    // Each of those spray actions also runs the clock a tick, as on the halting screens.
    bool sprayClock = false;
    // Align is selected: the realignment adds its 240 ticks to the clock.
    bool realign = false;
    // The most the view can move back over the field in the tick: a vehicle's
    // re-anchoring's 370 px, or Stay's 1 px that the clock phase takes back.
    int viewBack = 0;
};

// The most a screen y of the record (a searcher, the sprayer, a walk, a spray mark) moves
// in a tick besides the view moving back: a standing searcher 2 px behind the line.
inline constexpr int kPlaceStep = 2;

// The coming tick of a foot screen, as its controls stand: each Spray box checked ages its
// action, and Align selected realigns. A halting screen adds its own clock steps.
ComingTick footComingTick(const Controls& c);

// True when the coming tick could carry a counter of the run (the clock, the view, a
// searcher's sight square, the sprayer's or a walk's screen y, a spray mark, a spray
// action's age) out of its 16-bit range. Every other tick is one the rules define and
// runs. A held run's timer stops, the screen keeps what it shows, and Next still works.
bool runMustHold(const SimulationState& s, const ComingTick& coming);

}  // namespace vornell
