#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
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

// The sight squares of members 1..members (at most kSearchers) as a pass over the patches
// tests a patch against them, in field rows: a point lies in a square when its offsets
// from the square's left column and top row are both 0..side.
struct SightSquares {
    int members = 0;
    unsigned side = 0;
    std::array<int, kSearchers> left{};
    std::array<int, kSearchers> top{};
    int leftmost = 0;     // the left column of the leftmost square
    unsigned across = 0;  // columns from there to the right edge of the rightmost one
    int highest = 0;      // the top row of the highest square
    int lowest = 0;       // the top row of the lowest one
};

// The squares' rows are good for any sight; their columns and side need one of 0 or more.
// Inline, as both the tick and the log take them every tick.
// Reads: searcherX, searcherY, scrollY, sightPx.
inline SightSquares sightSquares(const SimulationState& s, int members) {
    SightSquares q;
    q.members = std::min(members, kSearchers);
    q.side = static_cast<unsigned>(2 * s.sightPx);
    // Kept in locals: the compiler cannot know that the squares' stores leave them alone.
    int leftmost = INT_MAX;
    int rightmost = INT_MIN;
    int highest = INT_MAX;
    int lowest = INT_MIN;
    for (int k = 1; k <= q.members; ++k) {
        const auto m = static_cast<std::size_t>(k - 1);
        const int left = s.searcherX[k] - s.sightPx;
        const int top = s.searcherY[k] + s.scrollY - s.sightPx;
        q.left[m] = left;
        q.top[m] = top;
        leftmost = std::min(leftmost, left);
        rightmost = std::max(rightmost, left);
        highest = std::min(highest, top);
        lowest = std::max(lowest, top);
    }
    q.leftmost = leftmost;
    q.across = static_cast<unsigned>(rightmost - leftmost) + q.side;
    q.highest = highest;
    q.lowest = lowest;
    return q;
}

// The members whose squares hold the point (x, y) of the field, bit k for member k, as
// inSight tells them: every square tested, without a branch, once the point lies within
// the columns of some square. Inline: it runs for every patch in the rows in sight.
inline unsigned seersOf(const SightSquares& q, int x, int y) {
    if (static_cast<unsigned>(x - q.leftmost) > q.across) {
        return 0;
    }
    unsigned seers = 0;
    for (int k = 1; k <= q.members; ++k) {
        const auto m = static_cast<std::size_t>(k - 1);
        const bool holds = (static_cast<unsigned>(x - q.left[m]) <= q.side) &
                           (static_cast<unsigned>(y - q.top[m]) <= q.side);
        seers |= static_cast<unsigned>(holds) << static_cast<unsigned>(k);
    }
    return seers;
}

// The stretches of field rows that the squares cover, each row once, in order down the
// field: a square's rows with those of the squares that overlap or touch them. Members far
// apart (a vehicle that stands while the other drives on) leave the rows between alone.
struct SightRows {
    std::array<SightBand, kSearchers> bands;
    int count = 0;
};
// The rows of squares spread over more than one stretch: sightRows' own, apart from a line.
SightRows spreadSightRows(const SightSquares& q);
inline SightRows sightRows(const SightSquares& q) {
    const int side = static_cast<int>(q.side);
    // A line: every square overlaps or touches the next, and the rows are one band.
    if (q.lowest - q.highest <= side + 1) {
        SightRows rows;
        rows.bands[0] = {q.highest, q.lowest + side};
        rows.count = 1;
        return rows;
    }
    return spreadSightRows(q);
}

// The rows of s's patches 1..patchCount as the load left them.
// Reads: patchCount, patchY.
void takePatchRows(PatchRows& rows, const SimulationState& s);

}  // namespace vornell
