/*
 * Puts the record into the state a foot run starts from. The clumps present are packed together
 * and patches laid on them, then the team is lined up and the other searchers parked. The strip
 * count reads patchX, so it must come after the placing.
 */
#include "core/operation/setup.h"

#include <cmath>

#include "core/field/field_generation.h"
#include "core/operation/sight.h"

namespace vornell {

void placePatchesOnClumps(SimulationState& s) {
    // Places count from 1, so each array has one spare entry, even for a count of 0 or less.
    s.patchX.assign(static_cast<std::size_t>(std::max<int>(s.patchCount, 0)) + 1, 0);
    s.patchY.assign(s.patchX.size(), 0);
    s.fieldClumpX.assign(static_cast<std::size_t>(std::max<int>(s.clumpCount, 0)) + 1, 0);
    s.fieldClumpY.assign(s.fieldClumpX.size(), 0);

    std::size_t n = 0;
    for (int i = 1; i <= kGeneratedClumps && n + 1 < s.fieldClumpX.size(); ++i) {
        if (clumpPresent(s.clumpX[i], s.clumpY[i])) {
            ++n;
            s.fieldClumpX[n] = s.clumpX[i];
            s.fieldClumpY[n] = s.clumpY[i];
        }
    }
    // Patch j takes clump j or none: with that clump at y 240 it stays at 0, 0.
    for (int j = 1; j <= s.clumpCount && j <= s.patchCount; ++j) {
        const int y = s.fieldClumpY[j];
        if (y >= 250 && y <= 2150) {
            s.patchX[j] = s.fieldClumpX[j];
            s.patchY[j] = s.fieldClumpY[j];
        }
    }
}

void formLine(SimulationState& s, int lastSearcher) {
    for (int k = 1; k < firstParkedSearcher(s) && k <= lastSearcher; ++k) {
        // With lineLeftX 40 and sightPx 15, searchers 1 to 3 stand at 40, 70 and 100.
        s.searcherX[k] = static_cast<i16>(s.lineLeftX + 2 * (k - 1) * s.sightPx);
        s.searcherY[k] = kLineY;
    }
}

void parkSearchers(SimulationState& s) {
    for (int k = firstParkedSearcher(s); k <= kSearchers; ++k) {
        s.searcherY[k] = -10;
    }
}

void countPatchesInStrip(SimulationState& s, const Strip& strip) {
    // Adds to the count already held, so a repeated call counts the same patches again.
    int count = s.patchesInStrip;
    for (int i = 1; i <= s.patchCount; ++i) {
        if (strip.holds(s.patchX[i])) {
            ++count;
        }
    }
    s.patchesInStrip = static_cast<i16>(count);
}

void startView(SimulationState& s) {
    s.scrollY = 2050;
    // A sight of 10 gives 3 and 6.
    s.sightInnerPx = static_cast<i16>(std::floor(s.sightPx / 3.0));
    s.sightMiddlePx = static_cast<i16>(std::floor(2 * s.sightPx / 3.0));
}

void footLoad(SimulationState& s) {
    placePatchesOnClumps(s);
    formLine(s);
    parkSearchers(s);
    countPatchesInStrip(s, searchStrip(s));
    startView(s);
}

}  // namespace vornell
