/*
 * Works out the one-pixel borders of the team's sight squares in two forms: single pixels kept
 * only where the view shows its background, and a region of whole rings that ignores the view.
 * Both take centre and half-width from the record and are empty for a half-width of zero or less.
 */
#include "ui/operation/sight_outline.h"

#include <algorithm>

namespace vornell {

std::vector<QPoint> sightOutlinePixels(const SimulationState& s, const QImage& view,
                                       QRgb background) {
    std::vector<QPoint> out;
    const int half = s.sightPx;
    if (half <= 0) {
        return out;
    }
    const auto add = [&](int x, int y) {
        // A square near the edge reaches outside the view, so valid() must come first; alpha is
        // forced opaque on both sides so that only the colour is compared.
        if (view.valid(x, y) && (view.pixel(x, y) | 0xff000000u) == (background | 0xff000000u)) {
            out.emplace_back(x, y);
        }
    };
    const int team = std::clamp<int>(s.searcherCount, 0, kSearchers);
    for (int k = 1; k <= team; ++k) {
        const int cx = s.searcherX[k];
        const int cy = s.searcherY[k];
        for (int d = -half; d <= half; ++d) {
            add(cx + d, cy - half);
            add(cx + d, cy + half);
        }
        // The corners are on the rows above.
        for (int d = -half + 1; d < half; ++d) {
            add(cx - half, cy + d);
            add(cx + half, cy + d);
        }
    }
    return out;
}

QRegion sightRings(const SimulationState& s) {
    QRegion rings;
    const int half = s.sightPx;
    if (half <= 0) {
        return rings;
    }
    // The centre pixel adds one: half 10 around x = 50 gives side 21, from 40 to 60 inclusive.
    const int side = 2 * half + 1;
    const int team = std::clamp<int>(s.searcherCount, 0, kSearchers);
    for (int k = 1; k <= team; ++k) {
        const int left = s.searcherX[k] - half;
        const int top = s.searcherY[k] - half;
        rings += QRect(left, top, side, 1);
        rings += QRect(left, top + side - 1, side, 1);
        rings += QRect(left, top, 1, side);
        rings += QRect(left + side - 1, top, 1, side);
    }
    return rings;
}

}  // namespace vornell
