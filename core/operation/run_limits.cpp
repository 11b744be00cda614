#include "core/operation/run_limits.h"

#include <algorithm>
#include <cstdlib>

#include "core/state/sixteen_bit.h"

namespace vornell {

namespace {

constexpr int kRealignTicks = 240;

// True when v moved by up to reach either way could leave the 16-bit range.
bool outOfReach(int v, int reach) {
    return !fitsI16(static_cast<long long>(v) + reach) ||
           !fitsI16(static_cast<long long>(v) - reach);
}

bool clockOutOfReach(const SimulationState& s, const ComingTick& coming) {
    int steps = 1;  // the clock phase
    if (coming.sprayClock) {
        steps +=
            static_cast<int>(std::count(coming.spraying.begin() + 1, coming.spraying.end(), true));
    }
    if (coming.realign) {
        steps += kRealignTicks;
    }
    return !fitsI16(static_cast<long long>(s.tickCount) + steps);
}

bool viewOutOfReach(const SimulationState& s, const ComingTick& coming) {
    return !fitsI16(static_cast<long long>(s.scrollY) - 1) ||
           !fitsI16(static_cast<long long>(s.scrollY) + coming.viewBack);
}

// A walk's y is worked out afresh each tick between the standing point and the patch, and
// on a line that moves on it is lowered by the request's age as well.
bool walkOutOfReach(const SimulationState& s, int k, int step) {
    if (s.sprayBusy[k] != 1 || s.sprayCheckTicks[k] <= 0) {
        return false;
    }
    const int far = std::max(std::abs(s.sprayerY), std::abs(s.foundPatchY));
    return outOfReach(far + s.sprayCheckTicks[k], step);
}

}  // namespace

bool runMustHold(const SimulationState& s, const ComingTick& coming) {
    if (clockOutOfReach(s, coming) || viewOutOfReach(s, coming)) {
        return true;
    }
    const int step = kPlaceStep + coming.viewBack;
    if (outOfReach(s.sprayerY, step) || outOfReach(s.walkY, step)) {
        return true;
    }
    for (int k = 1; k <= kSearchers; ++k) {
        // A patch found in a searcher's sight square takes its screen y from there.
        if (outOfReach(s.searcherY[k], step + std::abs(s.sightPx)) ||
            outOfReach(s.sprayMarkY[k], step) || walkOutOfReach(s, k, step)) {
            return true;
        }
        if (coming.spraying[k] && !fitsI16(static_cast<long long>(s.sprayCheckTicks[k]) + 1)) {
            return true;
        }
    }
    return false;
}

ComingTick footComingTick(const Controls& c) {
    // Made in one piece, as the tick's copy of it reads it back at once.
    static_assert(kSearchers == 6, "one Spray box a searcher");
    return {.spraying = {false, c.spray[1].checked, c.spray[2].checked, c.spray[3].checked,
                         c.spray[4].checked, c.spray[5].checked, c.spray[6].checked},
            .realign = c.motion == Motion::Align};
}

}  // namespace vornell
