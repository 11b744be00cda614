#include "core/operation/patch_rows.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace vornell {

std::span<const int> PatchRows::between(int top, int bottom) const {
    if (startOf.empty() || top > bottom) {
        return {};
    }
    const int past = static_cast<int>(startOf.size()) - 1;
    const auto above = [this, past](int y) {
        const long long i = std::clamp<long long>(static_cast<long long>(y) - firstRow, 0, past);
        return startOf[static_cast<std::size_t>(i)];
    };
    const int from = above(top);
    const int to = above(bottom + 1);
    return std::span<const int>(patches).subspan(static_cast<std::size_t>(from),
                                                 static_cast<std::size_t>(to - from));
}

SightRows sightRows(const SimulationState& s, int members) {
    SightRows rows;
    if (members < 1 || s.sightPx < 0) {
        return rows;
    }
    // A line: every square overlaps or touches the next, and the rows are one band.
    const SightBand band = sightBand(s, members);
    if (band.bottom - band.top <= 4 * s.sightPx + 1 || members > kSearchers) {
        rows.bands[0] = band;
        rows.count = 1;
        return rows;
    }
    std::array<int, kSearchers> ys{};
    for (int k = 1; k <= members; ++k) {
        ys[static_cast<std::size_t>(k - 1)] = s.searcherY[k];
    }
    // A handful of places: sorted in place, as a general sort costs more to set up.
    for (int k = 1; k < members; ++k) {
        const int y = ys[static_cast<std::size_t>(k)];
        int j = k;
        for (; j > 0 && ys[static_cast<std::size_t>(j - 1)] > y; --j) {
            ys[static_cast<std::size_t>(j)] = ys[static_cast<std::size_t>(j - 1)];
        }
        ys[static_cast<std::size_t>(j)] = y;
    }
    for (int k = 0; k < members; ++k) {
        const int y = ys[static_cast<std::size_t>(k)];
        SightBand* last =
            rows.count > 0 ? &rows.bands[static_cast<std::size_t>(rows.count - 1)] : nullptr;
        if (last != nullptr && y - s.sightPx <= last->bottom + 1) {
            last->bottom = std::max(last->bottom, y + s.sightPx);
        } else {
            rows.bands[static_cast<std::size_t>(rows.count++)] = {y - s.sightPx, y + s.sightPx};
        }
    }
    return rows;
}

SightSquares sightSquares(const SimulationState& s, int members) {
    SightSquares q;
    q.members = std::min(members, kSearchers);
    q.side = static_cast<unsigned>(2 * s.sightPx);
    int rightmost = INT_MIN;
    q.leftmost = INT_MAX;
    q.highest = INT_MAX;
    q.lowest = INT_MIN;
    for (int k = 1; k <= q.members; ++k) {
        const auto m = static_cast<std::size_t>(k - 1);
        q.left[m] = s.searcherX[k] - s.sightPx;
        q.top[m] = s.searcherY[k] + s.scrollY - s.sightPx;
        q.leftmost = std::min(q.leftmost, q.left[m]);
        rightmost = std::max(rightmost, q.left[m]);
        q.highest = std::min(q.highest, q.top[m]);
        q.lowest = std::max(q.lowest, q.top[m]);
    }
    q.across = static_cast<unsigned>(rightmost - q.leftmost) + q.side;
    return q;
}

SightRows fieldRowsInSight(const SimulationState& s, const SightSquares& q) {
    SightRows rows;
    // sightRows' test for a line, on the same rows.
    if (q.lowest - q.highest <= static_cast<int>(q.side) + 1) {
        rows.bands[0] = {q.highest, q.lowest + static_cast<int>(q.side)};
        rows.count = 1;
        return rows;
    }
    rows = sightRows(s, q.members);
    for (int b = 0; b < rows.count; ++b) {
        SightBand& band = rows.bands[static_cast<std::size_t>(b)];
        band = {band.top + s.scrollY, band.bottom + s.scrollY};
    }
    return rows;
}

void takePatchRows(PatchRows& rows, const SimulationState& s) {
    const int n =
        std::clamp<int>(s.patchCount, 0, std::max(static_cast<int>(s.patchY.size()) - 1, 0));
    rows.patchCount = s.patchCount;
    rows.patches.resize(static_cast<std::size_t>(n));
    std::iota(rows.patches.begin(), rows.patches.end(), 1);
    // By row, then by number: the same order a stable sort gives, without its buffer.
    std::ranges::sort(rows.patches, [&s](int a, int b) {
        return s.patchY[a] != s.patchY[b] ? s.patchY[a] < s.patchY[b] : a < b;
    });
    rows.startOf.clear();
    if (n == 0) {
        return;
    }
    rows.firstRow = s.patchY[rows.patches.front()];
    const int lastRow = s.patchY[rows.patches.back()];
    rows.startOf.assign(static_cast<std::size_t>(lastRow - rows.firstRow) + 2, 0);
    // Counted into the row after each patch's, then summed down the rows.
    for (const int i : rows.patches) {
        ++rows.startOf[static_cast<std::size_t>(s.patchY[i] - rows.firstRow) + 1];
    }
    std::partial_sum(rows.startOf.begin(), rows.startOf.end(), rows.startOf.begin());
}

}  // namespace vornell
