/*
 * Turns one Observation into a list of control names to click, reading nothing else. With a
 * dedicated sprayer, the waiting patches are sorted by urgency, the most urgent one is called, and
 * then the line or single searchers are held back. In the other organisations each member asks for
 * its own spray. Teams on foot get their steering and realignment clicks last.
 */
#include "crews/perfect_crew.h"

#include <algorithm>
#include <limits>
#include <set>

#include "crews/click.h"

namespace vornell {

namespace {

using crewing::Steer;

// Ticks Align costs, and about the ticks steering takes per px against the drift.
constexpr int kAlignTicks = 240;
constexpr double kSteerTicksPerPx = 7.0 / 6.0;

bool onFoot(const Observation& v) {
    return v.organisation != Organisation::Vehicles;
}

bool dedicated(const Observation& v) {
    return v.organisation == Organisation::DedicatedHalt ||
           v.organisation == Organisation::DedicatedMoveOn;
}

void steerEveryone(const Observation& v, std::vector<std::string>& clicks) {
    for (int k = 1; k <= v.team; ++k) {
        Steer want = Steer::None;
        // Searcher 1 is steered right wherever it stands; the others aim for their lane with 1 px
        // of play. For lane 100, x = 100 gives Right, 101 gives None and 102 gives Left.
        const int lane = v.laneX[k];
        if (k == 1 || v.x[k] <= lane) {
            want = Steer::Right;
        } else if (v.x[k] > lane + 1) {
            want = Steer::Left;
        }
        crewing::steerRow(clicks, v.controls, k, want);
    }
}

void realignWhenItPays(const Observation& v, std::vector<std::string>& clicks) {
    if (v.controls.motion != Motion::Move) {
        return;
    }
    for (int k = 1; k <= v.team; ++k) {
        const int off = std::abs(v.x[k] - v.laneX[k]);
        // Align pays once steering back would take longer than its 240 ticks: 205 px off costs
        // about 239.2 ticks and is left to steering, 206 px costs about 240.3 and asks for Align.
        // The first searcher over the limit settles it, so the name is added once at most.
        if (off * kSteerTicksPerPx > kAlignTicks) {
            clicks.emplace_back("optAlign");
            return;
        }
    }
}

// Each searcher (or vehicle) that sees a patch nobody before it in the order will take
// asks for its spray; one whose box is checked is already at it.
void sprayWhatIsSeen(const Observation& v, std::vector<std::string>& clicks) {
    // Patches claimed during this call. When two searchers see the same patch, the lower number
    // claims it and the other goes on to look for a different one.
    std::set<int> taken;
    for (int k = 1; k <= v.team; ++k) {
        const Box& box = v.controls.spray[k];
        if (box.checked || !box.visible) {
            continue;
        }
        for (const ViewPatch& p : v.patches) {
            if (p.searcher == k && !taken.contains(p.patch)) {
                taken.insert(p.patch);
                clicks.push_back(sprayName(k));
                // One patch is enough to ask for a spray; going on would name the same box again.
                break;
            }
        }
    }
}

// A patch waiting for the dedicated sprayer: who sees it, and the ticks it has left in
// sight while the field moves on.
struct Waiting {
    int searcher = 0;
    int slack = 0;
};

std::vector<Waiting> waitingPatches(const Observation& v) {
    std::vector<Waiting> waiting;
    for (const ViewPatch& p : v.patches) {
        if (p.searcher >= 1 && p.searcher <= std::min(v.team, kSprayerRequests)) {
            waiting.push_back(
                {.searcher = p.searcher, .slack = crewing::ticksInSight(v, v.y[p.searcher], p.y)});
        }
    }
    // Least slack first, because callTheSprayer looks at the front entry alone.
    std::ranges::sort(waiting, {}, &Waiting::slack);
    return waiting;
}

void callTheSprayer(const Observation& v, const std::vector<Waiting>& waiting,
                    std::vector<std::string>& clicks) {
    // The empty test must come before front() is read below.
    if (waiting.empty() || !crewing::sprayerFree(v.controls)) {
        return;
    }
    const int k = waiting.front().searcher;
    if (!v.controls.spray[k].checked && v.controls.spray[k].visible) {
        clicks.push_back(sprayName(k));
    }
}

// The ticks of treatment still to run before the sprayer can take a request.
int treatmentLeft(const Controls& c) {
    // A hidden box or one without a value counts as 0, and a negative value is raised to 0.
    return c.spraying.visible && c.spraying.value ? std::max(0, *c.spraying.value) : 0;
}

void holdWithStay(const Observation& v, const std::vector<Waiting>& waiting,
                  std::vector<std::string>& clicks) {
    const Controls& c = v.controls;
    if (!c.stayVisible) {
        return;
    }
    const int left = treatmentLeft(c);
    // A patch is lost when its slack is shorter than the treatment: with 30 ticks left, a slack of
    // 29 calls for Stay and 30 does not. With nothing left to treat the answer is false whatever
    // the slack, which releases a Stay selected earlier.
    const bool wouldLose = std::ranges::any_of(
        waiting, [left](const Waiting& w) { return left > 0 && w.slack < left; });
    if (wouldLose && c.motion != Motion::Stay) {
        clicks.emplace_back("optStay");
    } else if (!wouldLose && c.motion == Motion::Stay) {
        clicks.emplace_back("optMove");
    }
}

void holdWithStayBoxes(const Observation& v, const std::vector<Waiting>& waiting,
                       const std::vector<std::string>& sprayClicks,
                       std::vector<std::string>& clicks) {
    for (int k = 1; k <= std::min(v.team, kSprayerRequests); ++k) {
        const Box& stay = v.controls.stay[k];
        const bool called = std::ranges::find(sprayClicks, sprayName(k)) != sprayClicks.end();
        // A searcher called in this same decision no longer counts as waiting, so its Stay box is
        // wanted unchecked.
        const bool waits = !called && std::ranges::any_of(waiting, [k](const Waiting& w) {
            return w.searcher == k;
        });
        // Clicked only where the box differs from what is wanted; a box already in the right state
        // is left alone.
        if (stay.visible && stay.checked != waits) {
            clicks.push_back(stayName(k));
        }
    }
}

}  // namespace

std::vector<std::string> PerfectCrew::decide(const Observation& v) {
    std::vector<std::string> clicks;
    if (dedicated(v)) {
        const std::vector<Waiting> waiting = waitingPatches(v);
        callTheSprayer(v, waiting, clicks);
        if (v.organisation == Organisation::DedicatedHalt) {
            holdWithStay(v, waiting, clicks);
        } else {
            // A copy, because holdWithStayBoxes searches the calls while it appends to clicks. At
            // this point clicks holds nothing but the sprayer call.
            const std::vector<std::string> calls = clicks;
            holdWithStayBoxes(v, waiting, calls, clicks);
        }
    } else {
        sprayWhatIsSeen(v, clicks);
    }
    if (onFoot(v)) {
        steerEveryone(v, clicks);
        realignWhenItPays(v, clicks);
    }
    return clicks;
}

}  // namespace vornell
