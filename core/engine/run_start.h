#pragma once

#include <cstdint>

#include "core/base/rng.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The title screen's load: the generator seeded for the whole run, and the line's left
// lane. Writes: lineLeftX.
inline void titleLoad(SimulationState& s, Rng& rng, std::uint32_t seed) {
    rng.seed(seed);
    s.lineLeftX = 60;
}

}  // namespace vornell
