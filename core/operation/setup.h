#pragma once

#include <algorithm>

#include "core/state/simulation_state.h"
#include "core/state/strip.h"

namespace vornell {

// The set-up steps that every operation screen's load shares, in the order they run.

// Creates patchX and patchY (1..patchCount, all 0) and fieldClumpX and fieldClumpY
// (1..clumpCount), copies the surviving clumps in generation order, and puts patch j on
// field clump j when that clump's y lies in 250..2150; other patches stay at (0, 0).
// Reads: patchCount, clumpCount, clumpX, clumpY. Writes: the four arrays.
void placePatchesOnClumps(SimulationState& s);

// Forms the line: searcher k of the team, up to lastSearcher, at x lineLeftX +
// 2 (k - 1) sightPx, y 200. Reads: lineLeftX, sightPx, searcherCount. Writes: searcherX,
// searcherY.
void formLine(SimulationState& s, int lastSearcher = kSearchers);

// The first searcher who is not in the search team, or 7 when the team has six.
inline int firstParkedSearcher(const SimulationState& s) {
    return s.searcherCount < 0 ? 1 : std::min<int>(s.searcherCount, kSearchers) + 1;
}

// Parks the searchers outside the team at y -10 (their x stays). They take no part in any
// phase. Reads: searcherCount. Writes: searcherY.
void parkSearchers(SimulationState& s);

// Counts onto patchesInStrip the patches that lie in strip: the search strip on foot, the
// vehicles' strip by vehicle. Reads: patchX, patchCount. Writes: patchesInStrip.
void countPatchesInStrip(SimulationState& s, const Strip& strip);

// The view starts with the line at field y 2250, and the inner and middle sight squares
// are set from the sight. Writes: scrollY, sightInnerPx, sightMiddlePx.
void startView(SimulationState& s);

// All of a foot screen's load after its own first steps: the arrays and patches, the line,
// the parked searchers, the strip's patches and the view.
void footLoad(SimulationState& s);

}  // namespace vornell
