/*
 * Writes each choice into the record at once, overwriting the last.
 */
#include "core/engine/selection.h"

namespace vornell {

void chooseTeam(SimulationState& s, int size) {
    s.teamSize = static_cast<i16>(size);
    s.searcherCount = s.teamSize;
}

void chooseVehicles(SimulationState& s, int count) {
    s.teamSize = static_cast<i16>(count);
    s.searcherCount = s.teamSize;
}

void chooseSprayer(SimulationState& s) {
    // Counts from teamSize, so it must follow chooseTeam, which restores the full count: a team of
    // 5 leaves 4.
    s.searcherCount = static_cast<i16>(s.teamSize - 1);
}

void chooseSight(SimulationState& s, int metres) {
    s.sightDistance = static_cast<i16>(metres);
    s.sightPx = static_cast<i16>(2 * s.sightDistance);
}

}  // namespace vornell
