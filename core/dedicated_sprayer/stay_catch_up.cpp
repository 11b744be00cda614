/*
 * Shifts the searchers on the view, where a larger y lies farther behind the line. The passes add
 * up: a held searcher with a request open drops back 2 px in a tick.
 */
#include "core/dedicated_sprayer/stay_catch_up.h"

#include <algorithm>

#include "core/operation/setup.h"

namespace vornell {

int lastServedSearcher(const SimulationState& s) {
    // The cap at kSprayerRequests also keeps the phase's index inside StayBoxes.
    return std::min(firstParkedSearcher(s) - 1, kSprayerRequests);
}

void stayAndCatchUpPhase(SimulationState& s, const StayBoxes& stay) {
    const int last = lastServedSearcher(s);
    for (int k = 1; k <= last; ++k) {
        if (!stay[k] && s.sprayBusy[k] == 0 && s.searcherY[k] > kLineY) {
            s.searcherY[k] = static_cast<i16>(s.searcherY[k] - 1);
        }
    }
    for (int k = 1; k <= last; ++k) {
        if (stay[k]) {
            s.searcherY[k] = static_cast<i16>(s.searcherY[k] + 1);
        }
    }
    for (int k = 1; k <= last; ++k) {
        if (s.sprayCheckTicks[k] > 0) {
            s.searcherY[k] = static_cast<i16>(s.searcherY[k] + 1);
        }
    }
}

}  // namespace vornell
