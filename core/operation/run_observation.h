#pragma once

#include "core/operation/controls.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"

namespace vornell {

// Keeping a run's log. Every operation screen is watched the same way, from the record
// alone, after its load and after each tick: the log never writes to the record.

// The team that a foot screen's log follows: the searchers of the search team, and the
// dedicated sprayer when there is one; the strip of the results.
// Reads: searcherCount, lineLeftX, sightPx.
LogTeam footLogTeam(const SimulationState& s, bool sprayer);

// Starts log afresh over the run as the operation screen's load left it: the team, the
// sight, every patch where it lies, and the first places of the team.
// Reads: sightPx, patchX, patchY, patchCount, and what observeRun reads.
void startRunLog(RunLog& log, const LogTeam& team, const SimulationState& s);

// Room in each member's track (and the sprayer's) for the places still to come, beyond
// those it holds: about one for every row the view has still to scroll. startRunLog makes
// it; a copied log holds no room of its own, so a copy that is to play a run on asks again.
// Reads: scrollY.
void makeTrackRoom(RunLog& log, const SimulationState& s);

// One observation, after a tick: each member's place on the ground, the finds (a patch
// whose x has become 1000 since the last observation was sprayed where it lay), and the
// patches that now lie in some member's sight square, at the places the patch drawing
// uses. ShowAll plays no part: only the sight squares count as seeing. A patch in sight is
// noted as asked for when a Spray box checked as the tick began took nothing (its member
// neither was nor became busy with a patch), or when the box of a member who sees it was
// checked while that member was busy with another.
// Reads: searcherX, searcherY, scrollY, sightPx, sprayerX, sprayerY, patchX, patchY,
// sprayBusy.
void observeRun(RunLog& log, const SimulationState& s, const SprayAsked& asked = {});

// Which Spray boxes are checked, as a tick is about to read them: a tick may uncheck the
// box of an action it ends, so the log takes them before it. Inline: every tick asks.
// Made in one piece rather than box by box, so that the tick's copy of it reads back what
// was just written without a stall.
inline SprayAsked sprayAsked(const Controls& c) {
    static_assert(kSearchers == 6, "one Spray box a searcher");
    return {false,
            c.spray[1].checked,
            c.spray[2].checked,
            c.spray[3].checked,
            c.spray[4].checked,
            c.spray[5].checked,
            c.spray[6].checked};
}

}  // namespace vornell
