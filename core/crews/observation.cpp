#include "core/crews/observation.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "core/engine/view_places.h"
#include "core/vehicle/vehicle_phases.h"

namespace vornell {

namespace {

bool hasSprayer(Organisation o) {
    return o == Organisation::DedicatedHalt || o == Organisation::DedicatedMoveOn;
}

bool onView(int x, int y) {
    return x >= 0 && x <= kFieldViewRight && y >= 0 && y <= kFieldViewBottom;
}

// Whether a cover holds (x, y), edges included. Worked out here rather than by
// QRect::contains, which is not inline and is asked for every dot of every tick; a cover
// is never empty, so its corners need no sorting.
bool covered(const QRect& r, int x, int y) {
    return x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom();
}

// The dots of a cluster at (x, y) that the window shows: on the view, under no cover.
int dotsShown(int x, int y, Cluster cluster, const ViewCovers& covers) {
    int shown = 0;
    for (int d = 0; d < dotsOf(cluster); ++d) {
        const int dx = x + kClusterDx[d];
        const int dy = y + kClusterDy[d];
        if (onView(dx, dy) &&
            std::ranges::none_of(covers, [dx, dy](const QRect& r) { return covered(r, dx, dy); })) {
            ++shown;
        }
    }
    return shown;
}

Cluster seenAs(int dots) {
    return dots >= 9 ? Cluster::Nine : dots >= 5 ? Cluster::Five : Cluster::Single;
}

}  // namespace

bool tickWasHalted(Organisation o, const Controls& c) {
    if (o != Organisation::AllSprayHalt && o != Organisation::DedicatedHalt) {
        return false;
    }
    return c.halt.visible && c.halt.value && *c.halt.value > 0;
}

void ViewWatch::lookAt(const SimulationState& s, const Controls& c) {
    Observation& v = view_;
    v.organisation = organisation_;
    v.team = std::clamp<int>(s.searcherCount, 0, kSearchers);
    v.sightPx = s.sightPx;
    v.sightDistance = s.sightDistance;
    for (int k = 1; k <= kSearchers; ++k) {
        v.laneX[k] = organisation_ == Organisation::Vehicles
                         ? kFirstLaneX + 2 * (k - 1) * s.sightPx
                         : s.lineLeftX + 2 * (k - 1) * s.sightPx;
        v.x[k] = s.searcherX[k];
        v.y[k] = s.searcherY[k];
    }
    v.sprayer = hasSprayer(organisation_);
    v.sprayerX = s.sprayerX;
    v.sprayerY = s.sprayerY;
    // Every tick: the plain bytes in one copy, where the member-wise assignment goes box by
    // box.
    static_assert(std::is_trivially_copyable_v<Controls>);
    std::memcpy(&v.controls, &c, sizeof(Controls));
}

const Observation& ViewWatch::afterLoad(const SimulationState& s, const Controls& c) {
    lookAt(s, c);
    drawn_.clear();
    view_.patches.clear();
    view_.ticks = 0;
    return view_;
}

const Observation& ViewWatch::afterTick(const SimulationState& s, const Controls& c,
                                        const SeenPatches& seen) {
    ++view_.ticks;
    lookAt(s, c);
    if (tickWasHalted(organisation_, c)) {
        // The last frame stays; a patch found during the halt lies under its grey mark.
        std::erase_if(drawn_, [&s](const ViewPatch& p) { return s.patchX[p.patch] == kSprayedX; });
    } else {
        drawn_.clear();
        for (const SeenPatch& p : seen) {
            drawn_.push_back({.patch = p.patch,
                              .searcher = p.searcher,
                              .cluster = p.cluster,
                              .x = s.patchX[p.patch],
                              .y = s.patchY[p.patch] - s.scrollY});
        }
    }
    showDrawn(c);
    return view_;
}

void ViewWatch::showDrawn(const Controls& c) {
    view_.patches.clear();
    if (drawn_.empty()) {
        return;  // most ticks: nothing to look at under the controls
    }
    const ViewCovers covers = viewCovers(organisation_, c);
    for (const ViewPatch& p : drawn_) {
        if (const int dots = dotsShown(p.x, p.y, p.cluster, covers); dots > 0) {
            ViewPatch shown = p;
            shown.cluster = seenAs(dots);
            view_.patches.push_back(shown);
        }
    }
}

}  // namespace vornell
