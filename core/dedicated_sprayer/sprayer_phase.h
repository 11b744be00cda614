#pragma once

#include "core/base/canvas.h"
#include "core/operation/phases.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The dedicated sprayer between requests: it treats the patch it has reached, then makes
// its way back to its home place behind the line.

// How the sprayer returns home on a screen.
struct ReturnRules {
    // The sprayer also steps down the screen: one ahead of y 211 drops back 1 px a tick,
    // and the home y 220 is approached from both sides. Without it the sprayer only ever
    // closes up from behind.
    bool movesDown = true;
};

inline constexpr ReturnRules kHaltingReturn{};
inline constexpr ReturnRules kMovingReturn{.movesDown = false};

// The x the waiting sprayer heads for: the middle of the line. With an odd number of
// searchers it is the middle searcher's x, with an even number 20 px right of the
// searcher left of the middle (3 searchers: searcher 2; 4: searcher 2 + 20; 5: searcher
// 3). With no searcher at all it is the line's left lane, lineLeftX.
// Reads: searcherCount, searcherX, lineLeftX.
int sprayerHomeXFor(const SimulationState& s);

// What the sprayer phase did: the searcher whose patch was treated this tick, or 0 when
// the sprayer returned toward its home place.
struct SprayerOutcome {
    int treated = 0;
};

// Sprayer phase. For k = 1..5, the first patch with treatment ticks left is treated: one
// tick less, and the sprayer stays on its spot of ground (1 px down the view) while the
// field moves. With none, the sprayer returns: home x from the line, 1 px a tick toward
// it, and toward home y 220 (from behind 2 px a tick while it is 222 or more behind it).
// Reads: sprayerSprayTicks, searcherCount, searcherX, lineLeftX. Writes:
// sprayerSprayTicks, sprayerX, sprayerY, sprayerHomeX.
SprayerOutcome sprayerPhase(SimulationState& s, const ReturnRules& rules);

// The sprayer's share of a realignment: it is put at its home place, (sprayerHomeX, 220).
// A walk in progress goes on from there with the offsets found at its hand-over, and a
// treatment in progress goes on with the sprayer standing from there.
// Reads: sprayerHomeX. Writes: sprayerX, sprayerY.
void realignSprayer(SimulationState& s);

// Stay test: while Stay is selected the field and the treating sprayer keep their place on
// the view (the clock phase that follows takes the pixel back), so the line waits.
// Reads and writes: sprayerY, scrollY.
void stayTest(SimulationState& s, bool staySelected);

// Sprayer drawing: a grey circle of radius 4 at the standing point, in the canvas's fill
// style. Reads: sprayerX, sprayerY.
void sprayerDrawing(const SimulationState& s, Canvas& canvas);

}  // namespace vornell
