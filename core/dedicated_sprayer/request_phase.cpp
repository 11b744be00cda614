/*
 * Serves the searchers' calls for the dedicated sprayer, one tick at a time. A served request is
 * aged, offered a patch in sight, counted down and, once a patch is handed over, walked a step
 * before its end is tested. The hand-over sets sprayTicks to the walk's length and the walk
 * arrives when that count is used up, so the countdown has to stand between the two. The gate
 * reads the record afresh for each searcher, so a request left open earlier in the pass shuts out
 * the later ones in the same tick.
 */
#include "core/dedicated_sprayer/request_phase.h"

#include <cmath>
#include <cstdlib>

#include "core/operation/palette.h"
#include "core/operation/phases.h"
#include "core/operation/sight.h"
#include "core/operation/spray_phase.h"

namespace vornell {

namespace {

// Count down, and the clock when the scene stands still: every served request is a tick
// of simulated time whether or not the rest of the tick runs.
void countDown(SimulationState& s, int k, const RequestRules& rules) {
    // May go below 0: a walk of no ticks is handed over with a count of 0 and leaves here at -1,
    // which walkStep still takes as the arrival.
    s.sprayTicks[k] = static_cast<i16>(s.sprayTicks[k] - 1);
    if (rules.clockStep) {
        clockStep(s);
    }
}

}  // namespace

bool requestActive(const SimulationState& s) {
    for (int j = 1; j <= kSprayerRequests; ++j) {
        if (s.sprayCheckTicks[j] > 0) {
            return true;
        }
    }
    return false;
}

bool requestGateOpen(const SimulationState& s, int k, bool boxChecked) {
    if (!boxChecked) {
        return false;
    }
    for (int j = 1; j <= kSprayerRequests; ++j) {
        // Searcher k's own open request does not block it, or it could never go on past its first
        // tick; a treatment blocks k as well.
        if ((j != k && s.sprayCheckTicks[j] > 0) || s.sprayerSprayTicks[j] > 0) {
            return false;
        }
    }
    return true;
}

bool handOverPatchInSight(SimulationState& s, int k, const FieldNoticing* noticing) {
    const std::optional<PatchSpot> spot = sprayPatchInSight(s, k, noticing);
    if (!spot) {
        return false;
    }
    const int x = spot->x;
    const int y = spot->y;
    s.foundPatchY = static_cast<i16>(y);
    s.foundPatchX = static_cast<i16>(x);
    // The offsets are kept without sign; walkCoordinate finds the direction again by comparing
    // start with target.
    s.sprayerOffsetX[k] = std::abs(s.sprayerX - x);
    s.sprayerOffsetY[k] = std::abs(s.sprayerY - y);
    const double distance = std::sqrt(s.sprayerOffsetX[k] * s.sprayerOffsetX[k] +
                                      s.sprayerOffsetY[k] * s.sprayerOffsetY[k]);
    // Offsets of 30 and 40 give a distance of 50, and 37.5 is cut to a walk of 37 ticks.
    s.walkTicks[k] = std::floor(distance * 3.0 / 4.0);
    s.sprayTicks[k] = static_cast<i16>(s.walkTicks[k]);
    s.sprayBusy[k] = 1;
    return true;
}

int walkCoordinate(int start, int target, double offset, int n, double walkTicks) {
    // A patch less than 4/3 px away has a floored length of 0, which must not reach the division.
    if (walkTicks <= 0.0) {
        return target;
    }
    const double along = static_cast<double>(n) * offset / walkTicks;
    // From 100 toward 70 with offset 30 and 37 ticks, step 10 lies 8.11 px along, at 91.89, so 92
    // is returned.
    return static_cast<int>(std::nearbyint(start > target ? start - along : start + along));
}

void walkStep(SimulationState& s, int k, Canvas* canvas, const RequestRules& rules) {
    if (canvas != nullptr && rules.drawLine) {
        // In whatever colour the canvas holds: black after a full frame's patch drawing,
        // the sprayer's grey once a walk step has drawn.
        canvas->line(s.sprayerX, s.sprayerY, s.foundPatchX, s.foundPatchY);
    }
    const int n = s.sprayCheckTicks[k];
    const double ticks = s.walkTicks[k];
    s.walkX =
        static_cast<i16>(walkCoordinate(s.sprayerX, s.foundPatchX, s.sprayerOffsetX[k], n, ticks));
    const int y = walkCoordinate(s.sprayerY, s.foundPatchY, s.sprayerOffsetY[k], n, ticks);
    s.walkY = static_cast<i16>(rules.walkYFollowsGround ? y + n : y);
    if (canvas != nullptr) {
        canvas->setForeColor(palette::grey);
        canvas->setFillColor(palette::grey);
    }
    // Until the count runs out the standing point is left alone, because each step is measured
    // from it and not from the step before.
    if (s.sprayTicks[k] > 0) {
        if (canvas != nullptr) {
            canvas->circle(s.walkX, s.walkY, 2);
        }
        return;
    }
    // The walk's last step, or a walk of no ticks at all: the sprayer is at the patch.
    s.sprayerX = s.walkX;
    s.sprayerY = s.walkY;
    s.sprayerSprayTicks[k] = kSprayerTreatmentTicks;
}

RequestOutcomes sprayerRequestPhase(SimulationState& s, const SprayBoxes& boxes, Canvas* canvas,
                                    const RequestRules& rules, const FieldNoticing* noticing) {
    RequestOutcomes outcomes{};
    for (int k = 1; k <= kSprayerRequests; ++k) {
        if (!requestGateOpen(s, k, boxes[k])) {
            continue;
        }
        RequestOutcome& outcome = outcomes[k];
        outcome.served = true;
        ageSprayAction(s, k, kLookOutTicks);
        // The result can be dropped: sprayBusy also tells of a patch handed over on an earlier
        // tick.
        handOverPatchInSight(s, k, noticing);
        countDown(s, k, rules);
        if (s.sprayBusy[k] == 1) {
            walkStep(s, k, canvas, rules);
            outcome.walked = true;
        }
        outcome.ended = endSprayActionIfDone(s, k);
    }
    return outcomes;
}

}  // namespace vornell
