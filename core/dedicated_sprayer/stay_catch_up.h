#pragma once

#include <array>

#include "core/state/simulation_state.h"

namespace vornell {

// Whether each searcher's Stay box is checked (index 1..5; 0 unused).
using StayBoxes = std::array<bool, kSprayerRequests + 1>;

// The last searcher whom a Stay box or a sprayer request can move: searchers 1..5 of the
// team, never searcher 6.
int lastServedSearcher(const SimulationState& s);

// Stay and catch-up phase, on a line that moves on while the sprayer serves it. Three
// passes over searchers 1..lastServedSearcher, in this order:
//   1. a searcher behind the line, not held and not waiting for the sprayer, closes up
//      1 px: twice the marching speed over the ground;
//   2. a held searcher (its Stay box checked) drops back 1 px: it stands on the ground;
//   3. a searcher with a request open drops back 1 px: waiting for the sprayer it stands;
//      looking out, with the catch-up of pass 1, it marches on and keeps its distance
//      behind the line (1 px behind it when it started in line).
// Nothing bounds how far back a held searcher goes: the run is held before its 16-bit y
// could leave its range.
// Reads: searcherCount, sprayBusy, sprayCheckTicks. Reads and writes: searcherY.
void stayAndCatchUpPhase(SimulationState& s, const StayBoxes& stay);

}  // namespace vornell
