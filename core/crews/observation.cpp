#include "core/crews/observation.h"

#include <algorithm>

#include "core/vehicle/vehicle_phases.h"

namespace vornell {

namespace {

bool hasSprayer(Organisation o) {
    return o == Organisation::DedicatedHalt || o == Organisation::DedicatedMoveOn;
}

bool onView(int x, int y) {
    return x >= 0 && x <= kFieldViewRight && y >= 0 && y <= kFieldViewBottom;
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
    v.controls = c;
}

const Observation& ViewWatch::afterLoad(const SimulationState& s, const Controls& c) {
    lookAt(s, c);
    view_.patches.clear();
    view_.ticks = 0;
    return view_;
}

const Observation& ViewWatch::afterTick(const SimulationState& s, const Controls& c,
                                        const SeenPatches& seen) {
    ++view_.ticks;
    if (tickWasHalted(organisation_, c)) {
        // The last frame stays; a patch found during the halt lies under its grey mark.
        std::erase_if(view_.patches,
                      [&s](const ViewPatch& p) { return s.patchX[p.patch] == kSprayedX; });
        const std::vector<ViewPatch> kept = std::move(view_.patches);
        lookAt(s, c);
        view_.patches = kept;
        return view_;
    }
    lookAt(s, c);
    view_.patches.clear();
    for (const SeenPatch& p : seen) {
        const int x = s.patchX[p.patch];
        const int y = s.patchY[p.patch] - s.scrollY;
        if (onView(x, y)) {
            view_.patches.push_back(
                {.patch = p.patch, .searcher = p.searcher, .cluster = p.cluster, .x = x, .y = y});
        }
    }
    return view_;
}

}  // namespace vornell
