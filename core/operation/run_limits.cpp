#include "core/operation/run_limits.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "core/state/sixteen_bit.h"

namespace vornell {

namespace {

constexpr int kRealignTicks = 240;

// Bits 1..kSearchers: a bit for each searcher.
constexpr unsigned kSearcherBits = ((1U << (kSearchers + 1)) - 1) & ~1U;

// With every value the rule watches within -kNear..kNear-1, the clock kClockRoom below its
// top and the view moving back by at most kNearViewBack, nothing the checks below test can
// leave 16 bits: the largest is two such values added (a walk's y and the request's age, a
// searcher's y and the sight) moved by a step and the view's move back.
constexpr int kNear = 1 << 13;
constexpr int kNearViewBack = 512;
constexpr int kClockRoom = 1 + kSearchers + kRealignTicks;
static_assert(2 * kNear + kPlaceStep + kNearViewBack <= kI16Max);

// Each value v moved to v + kNear and or-ed in: the result has no bit from 2 x kNear up
// exactly when every value lies in -kNear..kNear-1. One add and one or a value, with no
// branch and no chain longer than the ors.
template <std::size_t... I>
unsigned nearBits(const SearcherArray& values, std::index_sequence<I...> /*every index*/) {
    return (static_cast<unsigned>(values[I] + kNear) | ...);
}
unsigned nearBits(const SearcherArray& values) {
    // Written out index by index: a loop of seven is not unrolled, and its branch costs
    // more than its work.
    return nearBits(values, std::make_index_sequence<kSearchers + 1>{});
}

// The common tick, told at once: every value the rule watches near zero, the clock far
// from its top and the view's move back small, so that no check below can find a value
// out of reach.
bool farFromEveryLimit(const SimulationState& s, const ComingTick& coming) {
    const unsigned bits =
        static_cast<unsigned>(s.scrollY + kNear) | static_cast<unsigned>(s.sprayerY + kNear) |
        static_cast<unsigned>(s.walkY + kNear) | static_cast<unsigned>(s.foundPatchY + kNear) |
        static_cast<unsigned>(s.sightPx + kNear) | nearBits(s.searcherY) | nearBits(s.sprayMarkY) |
        nearBits(s.sprayCheckTicks);
    return (bits & ~static_cast<unsigned>(2 * kNear - 1)) == 0 &&
           s.tickCount <= kI16Max - kClockRoom && coming.viewBack >= -kNearViewBack &&
           coming.viewBack <= kNearViewBack;
}

// True when v moved by up to reach either way could leave the 16-bit range.
bool outOfReach(int v, int reach) {
    return !fitsI16(static_cast<long long>(v) + reach) ||
           !fitsI16(static_cast<long long>(v) - reach);
}

bool clockOutOfReach(const SimulationState& s, const ComingTick& coming) {
    int steps = 1;  // the clock phase
    if (coming.sprayClock) {
        steps += std::popcount(coming.spraying & kSearcherBits);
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
    if (farFromEveryLimit(s, coming)) {
        return false;
    }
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
        if ((coming.spraying & (1U << k)) != 0 &&
            !fitsI16(static_cast<long long>(s.sprayCheckTicks[k]) + 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace vornell
