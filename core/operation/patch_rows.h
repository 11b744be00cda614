#pragma once

#include <array>
#include <iterator>
#include <span>
#include <vector>

#include "core/operation/sight.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The patches of a loaded field by field row. The operation's load places every patch and
// no tick moves one along the field (a sprayed patch only changes its x), so the order
// holds for the whole run: a pass over the patches in a band of rows looks at those rows
// alone instead of at every patch of the field.
struct PatchRows {
    std::vector<int> patches;  // by field y, the lower number first on a shared row
    // startOf[i]: the patches above row firstRow + i, for every row from the first patch's
    // to one past the last one's, so that a band's patches are found without a search.
    std::vector<int> startOf;
    int firstRow = 0;
    int patchCount = 0;  // the record's count when the rows were taken

    // Whether the rows still describe s: its count is the one they were taken at, and every
    // patch it counts has a place.
    bool fits(const SimulationState& s) const {
        return patchCount == s.patchCount && std::ssize(patches) == patchCount;
    }
    // The patches whose field rows lie in top..bottom, both ends included, in row order.
    std::span<const int> between(int top, int bottom) const;
};

// The stretches of screen rows that members 1..members' sight squares cover, each row
// once, in order down the view: a square's rows with those of the squares that overlap or
// touch them. Members far apart (a vehicle that stands while the other drives on) leave the
// rows between alone.
struct SightRows {
    std::array<SightBand, kSearchers> bands;
    int count = 0;
};
// Reads: searcherY, sightPx. Members past kSearchers are taken in one band with the rest.
SightRows sightRows(const SimulationState& s, int members);

// The rows of s's patches 1..patchCount as the load left them.
// Reads: patchCount, patchY.
void takePatchRows(PatchRows& rows, const SimulationState& s);

}  // namespace vornell
