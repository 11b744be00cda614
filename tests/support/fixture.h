#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "core/state/simulation_state.h"

namespace vornell::test {

// A small hand-made record: a line of searchers in a chosen sight, and patches at chosen
// screen places of the current view. lineLeftX is 60 as in every run.
struct Fixture {
    std::unique_ptr<SimulationState> state = std::make_unique<SimulationState>();
    SimulationState& s = *state;

    Fixture(int searchers, int sightDistance, int scrollY = 1000) {
        s.lineLeftX = 60;
        s.searcherCount = static_cast<i16>(searchers);
        s.sightDistance = static_cast<i16>(sightDistance);
        s.sightPx = static_cast<i16>(2 * sightDistance);
        s.sightInnerPx = static_cast<i16>(s.sightPx / 3);
        s.sightMiddlePx = static_cast<i16>(2 * s.sightPx / 3);
        s.scrollY = static_cast<i16>(scrollY);
        for (int k = 1; k <= kSearchers; ++k) {
            if (k <= searchers) {
                s.searcherX[k] = static_cast<i16>(60 + 2 * (k - 1) * s.sightPx);
                s.searcherY[k] = kLineY;
            } else {
                s.searcherY[k] = -10;
            }
        }
        s.patchX.assign(1, 0);
        s.patchY.assign(1, 0);
    }

    // Adds a patch that shows at screen (x, y) in the current view; returns its number.
    int patchAt(int x, int y) {
        s.patchX.push_back(static_cast<i16>(x));
        s.patchY.push_back(static_cast<i16>(y + s.scrollY));
        s.patchCount = static_cast<i16>(s.patchX.size() - 1);
        return s.patchCount;
    }

    void searcherAt(int k, int x, int y) {
        s.searcherX[k] = static_cast<i16>(x);
        s.searcherY[k] = static_cast<i16>(y);
    }
};

}  // namespace vornell::test
