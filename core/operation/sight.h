#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/base/canvas.h"
#include "core/state/simulation_state.h"
#include "core/state/strip.h"

namespace vornell {

// True when (x, y) lies in the square of half-width half around (cx, cy), bounds included.
constexpr bool inSquare(int x, int y, int cx, int cy, int half) {
    return x >= cx - half && x <= cx + half && y >= cy - half && y <= cy + half;
}

// True when searcher (or vehicle) k's sight square holds the screen point (x, y).
inline bool inSight(const SimulationState& s, int k, int x, int y) {
    return inSquare(x, y, s.searcherX[k], s.searcherY[k], s.sightPx);
}

// The band of screen y that the sight squares of searchers 1..last cover: the team stands
// within a few sight squares of one line while the patches lie all over the field, so a
// pass over the patches tests square by square only those in the band. Empty (top >
// bottom) when there is no searcher.
struct SightBand {
    int top = 1;
    int bottom = 0;

    bool holds(int y) const { return y >= top && y <= bottom; }
};

inline SightBand sightBand(const SimulationState& s, int last) {
    if (last < 1) {
        return {};
    }
    int top = s.searcherY[1];
    int bottom = top;
    for (int k = 2; k <= last; ++k) {
        top = std::min<int>(top, s.searcherY[k]);
        bottom = std::max<int>(bottom, s.searcherY[k]);
    }
    return {top - s.sightPx, bottom + s.sightPx};
}

// The lowest-numbered patch in searcher k's sight square, on the view as scrollY places
// it, or 0 when none lies there. A sprayed patch (x 1000) is never in sight.
inline int firstPatchInSight(const SimulationState& s, int k) {
    for (int i = 1; i <= s.patchCount; ++i) {
        if (inSight(s, k, s.patchX[i], s.patchY[i] - s.scrollY)) {
            return i;
        }
    }
    return 0;
}

// The dot clusters by which a patch is drawn: larger the nearer the observer.
enum class Cluster { Single, Five, Nine };

// A cluster's dots around its patch: the first one for a single dot, five, or all nine.
inline constexpr std::array<int, 9> kClusterDx{0, 2, -2, 0, 0, 3, -3, 3, -3};
inline constexpr std::array<int, 9> kClusterDy{0, 0, 0, 2, -2, 3, 3, -3, -3};

constexpr int dotsOf(Cluster cluster) {
    return cluster == Cluster::Single ? 1 : cluster == Cluster::Five ? 5 : 9;
}

// The cluster for a patch at (x, y) that searcher k sees: nine dots in the inner sight
// square, five in the middle one, else one.
inline Cluster clusterFor(const SimulationState& s, int k, int x, int y) {
    if (inSquare(x, y, s.searcherX[k], s.searcherY[k], s.sightInnerPx)) {
        return Cluster::Nine;
    }
    if (inSquare(x, y, s.searcherX[k], s.searcherY[k], s.sightMiddlePx)) {
        return Cluster::Five;
    }
    return Cluster::Single;
}

// A patch that the patch drawing showed in someone's sight square this tick: patch number
// i, the searcher (or vehicle) k who sees it, and the cluster it was drawn as for k.
struct SeenPatch {
    int patch = 0;
    int searcher = 0;
    Cluster cluster = Cluster::Single;

    friend bool operator==(const SeenPatch&, const SeenPatch&) = default;
};
using SeenPatches = std::vector<SeenPatch>;

// Plots a dot cluster at (x, y) in the canvas's outline colour.
void drawCluster(Canvas& canvas, int x, int y, Cluster cluster);

// The search strip: x from lineLeftX - sightPx to lineLeftX - sightPx + 2 x sightPx x
// searcherCount, both ends included.
inline Strip searchStrip(const SimulationState& s) {
    const int left = s.lineLeftX - s.sightPx;
    return {left, left + 2 * s.sightPx * s.searcherCount};
}

inline bool inSearchStrip(const SimulationState& s, int x) {
    return searchStrip(s).holds(x);
}

}  // namespace vornell
