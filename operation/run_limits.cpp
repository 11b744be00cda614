#include "operation/run_limits.h"

#include <cstdlib>

#include "state/sixteen_bit.h"

namespace vornell {

namespace {

bool nearLimit(int v) {
    return std::abs(v) > kI16Max - kTickHeadroom;
}

}  // namespace

bool runMustHold(const SimulationState& s) {
    if (nearLimit(s.tickCount) || nearLimit(s.scrollY) || nearLimit(s.sprayerY) ||
        nearLimit(s.walkY)) {
        return true;
    }
    for (int k = 1; k <= kSearchers; ++k) {
        if (nearLimit(s.searcherY[k]) || nearLimit(s.sprayMarkY[k]) ||
            nearLimit(s.sprayCheckTicks[k])) {
            return true;
        }
    }
    return false;
}

}  // namespace vornell
