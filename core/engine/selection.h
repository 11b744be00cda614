#pragma once

#include "core/state/simulation_state.h"

namespace vornell {

// What the selection screen's choices write into the record, as each is made.

// A team of size chosen on foot. Writes: teamSize, searcherCount (the whole team).
void chooseTeam(SimulationState& s, int size);

// A number of vehicles chosen. Writes: teamSize, searcherCount.
void chooseVehicles(SimulationState& s, int count);

// The dedicated sprayer checked: one of the team sprays and does not search.
// Reads: teamSize. Writes: searcherCount.
void chooseSprayer(SimulationState& s);

// The sight slider's thumb dragged to metres. Writes: sightDistance, sightPx.
void chooseSight(SimulationState& s, int metres);

}  // namespace vornell
