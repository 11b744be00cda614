#pragma once

#include <cstddef>
#include <vector>

#include "core/state/simulation_state.h"

namespace vornell::test {

// A point on the view, in screen coordinates.
struct Spot {
    int x;
    int y;
};

// Takes every patch of a run off the field and lays the given ones at screen points of the
// view as it stands, as patches 1, 2, ...
inline void layPatches(SimulationState& s, const std::vector<Spot>& spots) {
    for (int i = 1; i <= s.patchCount; ++i) {
        s.patchX[i] = kSprayedX;
    }
    for (std::size_t j = 0; j < spots.size(); ++j) {
        s.patchX[j + 1] = static_cast<i16>(spots[j].x);
        s.patchY[j + 1] = static_cast<i16>(spots[j].y + s.scrollY);
    }
}

}  // namespace vornell::test
