#pragma once

#include <cstdint>

#include "core/base/rng.h"
#include "core/field/field_generation.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The title screen's load: the line's left lane. Writes: lineLeftX.
inline void titleLoad(SimulationState& s) {
    s.lineLeftX = 60;
}

// The explanation screen's load: the run's generator seeded, the one time in a run, with
// the seed of the field the run plays, then the field generated from it. Seeding here
// rather than at the title lets a field code typed on the title choose the field without
// a second seeding. Writes: the generator, patchCount, clumpX, clumpY.
inline void explanationLoad(SimulationState& s, Rng& rng, std::uint32_t seed) {
    rng.seed(seed);
    generationStep(s, rng);
}

}  // namespace vornell
