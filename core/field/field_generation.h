#pragma once

#include <span>

#include "core/base/rng.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The scatter blocks drawn over the field as ground texture: origin and extents of the
// offsets of their dots, for blocks 1..7.
struct ScatterBlock {
    int originX;
    int originY;
    int extentX;
    int extentY;
};
inline constexpr std::array<ScatterBlock, kScatterBlocks> kScatterBlockTable{{
    {100, 250, 100, 175},
    {350, 400, 290, 275},
    {150, 700, 135, 145},
    {375, 1100, 270, 275},
    {50, 1300, 150, 190},
    {500, 1500, 145, 135},
    {400, 1950, 175, 175},
}};

// The explanation screen's step: patchCount, then 2250 clumps, then the thinning.
// Reads: the generator. Writes: patchCount, clumpX, clumpY.
void generationStep(SimulationState& s, Rng& rng);

// The selection screen's step: clumpCount counted onto what it holds, then the seven
// scatter blocks. Reads: clumpX, clumpY, the generator. Writes: clumpCount, scatterOriginX,
// scatterOriginY, scatterDotX, scatterDotY.
void selectionStep(SimulationState& s, Rng& rng);

// A clump takes part in the field only while both its coordinates are non-zero.
inline bool clumpPresent(i16 x, i16 y) {
    return x != 0 && y != 0;
}

// Removes (sets both coordinates to 0 of) every clump that lies within 8 px in both x and y
// of an earlier surviving clump, exact duplicates excepted. Index 0 is not used. Grid of
// 8 px cells, linear in the number of clumps.
void thinClumps(std::span<i16> x, std::span<i16> y);

// The same thinning as the literal double loop over every pair, kept as the reference the
// fast one is measured and checked against.
void thinClumpsByDoubleLoop(std::span<i16> x, std::span<i16> y);

}  // namespace vornell
