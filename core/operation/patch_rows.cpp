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
