#include "core/operation/patch_rows.h"

#include <algorithm>
#include <numeric>

namespace vornell {

std::span<const int> PatchRows::between(int top, int bottom) const {
    const auto first = std::ranges::lower_bound(rows, top);
    // The band holds a few rows of the field's patches at most: walked, not searched.
    auto last = first;
    while (last != rows.end() && *last <= bottom) {
        ++last;
    }
    const auto from = static_cast<std::size_t>(first - rows.begin());
    return std::span<const int>(patches).subspan(from, static_cast<std::size_t>(last - first));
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
    std::sort(ys.begin(), ys.begin() + members);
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
    rows.rows.resize(rows.patches.size());
    std::ranges::transform(rows.patches, rows.rows.begin(), [&s](int i) { return s.patchY[i]; });
}

}  // namespace vornell
