/*
 * Sorts a field's patches by row and keeps running counts beside them, so that a band of rows
 * yields its patches as one slice. takePatchRows builds the order and the counts together, and
 * between reads them as that call left them. spreadSightRows merges scattered sight squares into
 * bands that share no row, so passing them to between one by one meets no patch twice.
 */
#include "core/operation/patch_rows.h"

#include <algorithm>
#include <numeric>

namespace vornell {

std::span<const int> PatchRows::between(int top, int bottom) const {
    if (startOf.empty() || top > bottom) {
        return {};
    }
    const int past = static_cast<int>(startOf.size()) - 1;
    const auto above = [this, past](int y) {
        // Patches on rows 10, 10 and 12 give firstRow 10 and startOf 0, 2, 2, 3, so rows 11..12
        // take the slice from 2 to 3, the third patch alone. A row outside the field clamps to 0
        // or to the full count.
        const long long i = std::clamp<long long>(static_cast<long long>(y) - firstRow, 0, past);
        return startOf[static_cast<std::size_t>(i)];
    };
    const int from = above(top);
    const int to = above(bottom + 1);
    return std::span<const int>(patches).subspan(static_cast<std::size_t>(from),
                                                 static_cast<std::size_t>(to - from));
}

SightRows spreadSightRows(const SightSquares& q) {
    SightRows rows;
    const int side = static_cast<int>(q.side);
    std::array<int, kSearchers> tops = q.top;
    // A handful of places: sorted in place, as a general sort costs more to set up.
    for (int k = 1; k < q.members; ++k) {
        const int top = tops[static_cast<std::size_t>(k)];
        int j = k;
        for (; j > 0 && tops[static_cast<std::size_t>(j - 1)] > top; --j) {
            tops[static_cast<std::size_t>(j)] = tops[static_cast<std::size_t>(j - 1)];
        }
        tops[static_cast<std::size_t>(j)] = top;
    }
    rows.bands[0] = {tops[0], tops[0] + side};
    rows.count = 1;
    for (int k = 1; k < q.members; ++k) {
        const int top = tops[static_cast<std::size_t>(k)];
        SightBand& last = rows.bands[static_cast<std::size_t>(rows.count - 1)];
        // The + 1 joins squares that only touch: with side 30, tops 0 and 31 make one band 0..61,
        // while a top of 32 starts another.
        if (top <= last.bottom + 1) {
            last.bottom = std::max(last.bottom, top + side);
        } else {
            rows.bands[static_cast<std::size_t>(rows.count++)] = {top, top + side};
        }
    }
    return rows;
}

void takePatchRows(PatchRows& rows, const SimulationState& s) {
    const int n =
        std::clamp<int>(s.patchCount, 0, std::max(static_cast<int>(s.patchY.size()) - 1, 0));
    // The record's own count, not the clamped n, so that fits fails when some counted patch has no
    // place.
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
