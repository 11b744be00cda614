#include "core/crews/perfect_crew.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/crews/click.h"

namespace vornell {

namespace {

using crewing::Steer;

// Ticks Align costs, and about the ticks steering takes per px against the drift.
constexpr int kAlignTicks = 240;
constexpr double kSteerTicksPerPx = 7.0 / 6.0;
// Ticks a dedicated sprayer treats a patch.
constexpr int kTreatmentTicks = 40;

bool onFoot(const Observation& v) {
    return v.organisation != Organisation::Vehicles;
}

bool dedicated(const Observation& v) {
    return v.organisation == Organisation::DedicatedHalt ||
           v.organisation == Organisation::DedicatedMoveOn;
}

void steerEveryone(const Observation& v, ClickList& clicks) {
    for (int k = 1; k <= v.team; ++k) {
        Steer want = Steer::None;
        const int lane = v.laneX[k];
        if (k == 1 || v.x[k] <= lane) {
            want = Steer::Right;
        } else if (v.x[k] > lane + 1) {
            want = Steer::Left;
        }
        crewing::steerRow(clicks, v.controls, k, want);
    }
}

void realignWhenItPays(const Observation& v, ClickList& clicks) {
    if (v.controls.motion != Motion::Move) {
        return;
    }
    for (int k = 1; k <= v.team; ++k) {
        const int off = std::abs(v.x[k] - v.laneX[k]);
        if (off * kSteerTicksPerPx > kAlignTicks) {
            clicks.push_back(kAlignOption);
            return;
        }
    }
}

// Each searcher (or vehicle) that sees a patch nobody before it in the order will take
// asks for its spray; one whose box is checked is already at it.
void sprayWhatIsSeen(const Observation& v, ClickList& clicks) {
    // Each searcher takes one patch at most.
    std::array<int, kSearchers> taken{};
    std::size_t takenCount = 0;
    for (int k = 1; k <= v.team; ++k) {
        const Box& box = v.controls.spray[k];
        if (box.checked || !box.visible) {
            continue;
        }
        const auto takenBefore = taken.begin() + static_cast<std::ptrdiff_t>(takenCount);
        for (const ViewPatch& p : v.patches) {
            if (p.searcher == k && std::find(taken.begin(), takenBefore, p.patch) == takenBefore) {
                taken[takenCount++] = p.patch;
                clicks.push_back(sprayBox(k));
                break;
            }
        }
    }
}

using Waiting = PerfectCrew::Waiting;

void waitingPatches(const Observation& v, std::vector<Waiting>& waiting) {
    waiting.clear();
    for (const ViewPatch& p : v.patches) {
        if (p.searcher < 1 || p.searcher > std::min(v.team, kSprayerRequests)) {
            continue;
        }
        const double dx = p.x - v.sprayerX;
        const double dy = p.y - v.sprayerY;
        waiting.push_back({.searcher = p.searcher,
                           .y = p.y,
                           .slack = crewing::ticksInSight(v, v.y[p.searcher], p.y),
                           .walk = static_cast<int>(std::sqrt(dx * dx + dy * dy) * 3 / 4)});
    }
    std::ranges::sort(waiting, {}, &Waiting::slack);
}

// On the halting screen the scene stands while the sprayer walks, so a patch is lost only
// while the field moves: the one that would leave sight first goes first. On the moving
// screen the line never waits and the results come at a fixed tick, so the sprayer serves
// as many patches as it can: the nearest walk first.
std::optional<Waiting> callTheSprayer(const Observation& v, const std::vector<Waiting>& waiting,
                                      ClickList& clicks) {
    if (waiting.empty() || !crewing::sprayerFree(v.controls)) {
        return std::nullopt;
    }
    const Waiting* first = &waiting.front();
    if (v.organisation == Organisation::DedicatedMoveOn) {
        first = &*std::ranges::min_element(waiting, {}, &Waiting::walk);
    }
    const int k = first->searcher;
    if (v.controls.spray[k].checked || !v.controls.spray[k].visible) {
        return std::nullopt;
    }
    clicks.push_back(sprayBox(k));
    return *first;
}

// The ticks of treatment still to run before the sprayer can take a request.
int treatmentLeft(const Controls& c) {
    return c.spraying.visible && c.spraying.value ? std::max(0, *c.spraying.value) : 0;
}

// The ticks of the active request still to run (the look-out or the walk).
int requestLeft(const Controls& c) {
    return c.halt.visible && c.halt.value ? std::max(0, *c.halt.value) : 0;
}

// Stay holds the whole field while the sprayer treats. Each patch still to be served
// needs the treatment's ticks of slack, and one more for every arrival before its own
// (an arrival tick always moves the field), counted twice to be safe.
void holdWithStay(const Observation& v, const std::vector<Waiting>& waiting, ClickList& clicks) {
    const Controls& c = v.controls;
    if (!c.stayVisible) {
        return;
    }
    const int left = treatmentLeft(c);
    bool wouldLose = false;
    for (std::size_t rank = 0; rank < waiting.size() && left > 0; ++rank) {
        wouldLose = wouldLose || waiting[rank].slack < left + 2 * static_cast<int>(rank + 1);
    }
    if (wouldLose && c.motion != Motion::Stay) {
        clicks.push_back(kStayOption);
    } else if (!wouldLose && c.motion == Motion::Stay) {
        clicks.push_back(kMoveOption);
    }
}

// A held searcher stands on the ground with its patch while the line moves on; it is
// held while the patch would leave its sight before the sprayer is free, and only while
// the patch stays on the view (a held searcher slips down it).
void holdWithStayBoxes(const Observation& v, const std::vector<Waiting>& waiting,
                       const std::optional<Waiting>& called, ClickList& clicks) {
    // The ticks until the sprayer can take the next request: the request made now, or the
    // one under way, its treatment, and the tick that takes the next.
    const int request = called ? called->walk : requestLeft(v.controls);
    const int busy = request + (request > 0 ? kTreatmentTicks : 0) + treatmentLeft(v.controls) + 1;
    for (int k = 1; k <= std::min(v.team, kSprayerRequests); ++k) {
        const Box& stay = v.controls.stay[k];
        const bool calling = called && called->searcher == k;
        bool hold = false;
        for (const Waiting& w : waiting) {
            const int slack = stay.checked ? w.slack : w.slack - 1;
            hold =
                hold || (w.searcher == k && !calling && slack < busy && w.y + 2 < kFieldViewBottom);
        }
        if (stay.visible && stay.checked != hold) {
            clicks.push_back(stayBox(k));
        }
    }
}

// A vehicle that drives on while the other stands climbs the view, which follows the
// standing one; before its sight square leaves the top of the view, where nobody could
// see what it passes, it stops too (a look-out of its own).
void keepVehiclesOnView(const Observation& v, ClickList& clicks) {
    if (v.team < 2) {
        return;
    }
    for (int k = 1; k <= 2; ++k) {
        const int other = 3 - k;
        const Box& box = v.controls.spray[k];
        const bool alreadyCalled = clicks.contains(sprayBox(k));
        if (!box.checked && box.visible && !alreadyCalled && v.controls.spray[other].checked &&
            v.y[k] - v.sightPx <= 1) {
            clicks.push_back(sprayBox(k));
        }
    }
}

}  // namespace

void PerfectCrew::decide(const Observation& v, ClickList& clicks) {
    clicks.clear();
    if (dedicated(v)) {
        waitingPatches(v, waiting_);
        const std::optional<Waiting> called = callTheSprayer(v, waiting_, clicks);
        if (v.organisation == Organisation::DedicatedHalt) {
            holdWithStay(v, waiting_, clicks);
        } else {
            holdWithStayBoxes(v, waiting_, called, clicks);
        }
    } else {
        sprayWhatIsSeen(v, clicks);
        if (v.organisation == Organisation::Vehicles) {
            keepVehiclesOnView(v, clicks);
        }
    }
    if (onFoot(v)) {
        steerEveryone(v, clicks);
        realignWhenItPays(v, clicks);
    }
}

}  // namespace vornell
