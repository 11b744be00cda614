#include "core/debrief/swept.h"

#include <algorithm>

namespace vornell {

std::vector<FieldRect> sweptRects(const RunLog& log) {
    std::vector<FieldRect> rects;
    const int s = log.sightPx;
    if (s < 0) {
        return rects;
    }
    // Two squares at one x join up when their rows meet or touch.
    const int reach = 2 * s + 1;
    for (int k = 1; k <= log.team.members; ++k) {
        const std::vector<FieldPoint>& track = log.tracks[k];
        std::size_t i = 0;
        while (i < track.size()) {
            const int x = track[i].x;
            int low = track[i].y;
            int high = track[i].y;
            std::size_t j = i + 1;
            while (j < track.size() && track[j].x == x && track[j].y >= low - reach &&
                   track[j].y <= high + reach) {
                low = std::min(low, track[j].y);
                high = std::max(high, track[j].y);
                ++j;
            }
            rects.push_back({x - s, low - s, x + s, high + s});
            i = j;
        }
    }
    return rects;
}

StripCover stripCover(const Strip& strip, const std::vector<FieldRect>& swept) {
    StripCover cover;
    if (strip.empty()) {
        return cover;
    }
    const int width = strip.right - strip.left + 1;
    const int height = kSectionBottom - kSectionTop + 1;
    cover.stripPx = static_cast<long long>(width) * height;
    // A difference grid: +1 at a rectangle's top-left corner and the matching -1 and +1
    // beyond its other corners, so that running sums over rows and columns count how many
    // rectangles hold each pixel.
    const auto w = static_cast<std::size_t>(width) + 1;
    std::vector<int> diff(w * (static_cast<std::size_t>(height) + 1), 0);
    const auto at = [&](int x, int y) -> int& {
        return diff[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
    };
    for (const FieldRect& r : swept) {
        const int x0 = std::max(r.left, strip.left) - strip.left;
        const int x1 = std::min(r.right, strip.right) - strip.left;
        const int y0 = std::max(r.top, kSectionTop) - kSectionTop;
        const int y1 = std::min(r.bottom, kSectionBottom) - kSectionTop;
        if (x0 > x1 || y0 > y1) {
            continue;
        }
        ++at(x0, y0);
        --at(x1 + 1, y0);
        --at(x0, y1 + 1);
        ++at(x1 + 1, y1 + 1);
    }
    std::vector<int> column(w, 0);
    for (int y = 0; y < height; ++y) {
        int run = 0;
        for (int x = 0; x < width; ++x) {
            column[static_cast<std::size_t>(x)] += at(x, y);
            run += column[static_cast<std::size_t>(x)];
            cover.sweptPx += run > 0 ? 1 : 0;
        }
    }
    return cover;
}

}  // namespace vornell
