#pragma once

#include "core/operation/controls.h"
#include "core/state/simulation_state.h"

namespace vornell {

// What the coming tick can add to the counters of the run, as the screen's controls stand
// before it. The screen fills it in from its controls; the hold rule reads no control.
struct ComingTick {
    // Whose Spray box is checked, bit k for searcher k (1..6): that spray action ages by a
    // tick.
    unsigned spraying = 0;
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

// Bit k for each of c's Spray boxes 1..last that is checked.
inline unsigned checkedSprayBoxes(const Controls& c, int last) {
    unsigned bits = 0;
    for (int k = 1; k <= last; ++k) {
        bits |= static_cast<unsigned>(c.spray[static_cast<std::size_t>(k)].checked) << k;
    }
    return bits;
}

// The coming tick of a foot screen, as its controls stand: each Spray box checked ages its
// action, and Align selected realigns. A halting screen adds its own clock steps.
// Inline, like every screen's coming tick: the hold check reads it back at once, and a
// value handed back from a call is put together in memory, piece by piece, which stalls
// that read.
inline ComingTick footComingTick(const Controls& c) {
    return {.spraying = checkedSprayBoxes(c, kSearchers), .realign = c.motion == Motion::Align};
}

// True when the coming tick could carry a counter of the run (the clock, the view, a
// searcher's sight square, the sprayer's or a walk's screen y, a spray mark, a spray
// action's age) out of its 16-bit range. Every other tick is one the rules define and
// runs. A held run's timer stops, the screen keeps what it shows, and Next still works.
bool runMustHold(const SimulationState& s, const ComingTick& coming);

}  // namespace vornell
