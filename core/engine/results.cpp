#include "core/engine/results.h"

#include <algorithm>
#include <cmath>

#include "core/state/sixteen_bit.h"
#include "core/vehicle/vehicle_phases.h"

namespace vornell {

namespace {

// Products are worked in 64 bits, so none wraps; a figure that would not fit the record's
// 16-bit field is undefined rather than wrong.
using Wide = long long;

std::optional<int> fitting(Wide v) {
    return fitsI16(v) ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
}

void store(i16& field, const std::optional<int>& f) {
    if (f) {
        field = static_cast<i16>(*f);
    }
}

}  // namespace

int stripReachedPercent(const SimulationState& s, int members, int startY) {
    constexpr int kStartScroll = 2050;
    constexpr int kTravel = 2000;  // to scrollY 50, where the end notice is due
    int front = s.scrollY + startY;
    for (int k = 1; k <= std::min(members, kSearchers); ++k) {
        front = k == 1 ? s.scrollY + s.searcherY[k] : std::min(front, s.scrollY + s.searcherY[k]);
    }
    const int travelled = kStartScroll + startY - front;
    return std::clamp(travelled * 100 / kTravel, 0, 100);
}

Results computeResults(const SimulationState& s) {
    Results r;
    const Wide n = s.searcherCount;
    const Wide sight = s.sightPx;

    // The strip is n x 2 x sight px = n x sight m wide and 1000 m long.
    r.areaHa = fitting(static_cast<Wide>(std::nearbyint(static_cast<double>(n * sight) / 10.0)));
    r.patchesInStrip = s.patchesInStrip;
    r.patchesSprayed = s.patchesSprayed;

    if (s.patchesInStrip != 0) {
        const double share =
            static_cast<double>((static_cast<Wide>(s.patchesSprayed) - s.patchesOutside) * 100) /
            s.patchesInStrip;
        r.foundPercent = static_cast<int>(std::floor(share));
    }

    r.elapsedMinutes = s.elapsedMinutes;
    r.elapsedSeconds = s.elapsedSeconds;

    // 1 km2 is 100 ha.
    if (r.areaHa && *r.areaHa != 0) {
        r.minutesPerSqKm = fitting(static_cast<Wide>(
            std::floor(static_cast<double>(static_cast<Wide>(s.elapsedMinutes) * 100) /
                       static_cast<double>(*r.areaHa))));
    }

    r.patchesOutside = s.patchesOutside;

    // The whole field is 325 m x 1000 m.
    r.densityPerSqKm = fitting(static_cast<Wide>(std::floor(s.patchCount / 0.325)));
    // 20 ml a patch. A double holds the quotient to far more than twice a float's bits, so
    // rounding it to single precision gives exactly the single-precision quotient.
    if (r.densityPerSqKm) {
        r.pesticideL = static_cast<double>(static_cast<Wide>(*r.densityPerSqKm) * 2) / 100.0;
    }

    // floor(2000 / width) + 1 strips of the strip's width cover the square kilometre, each
    // costing a repositioning of 2 min by vehicle (one or two) or 5 min on foot.
    const Wide width = n * sight * 2;
    if (width != 0) {
        const Wide strips = static_cast<Wide>(std::floor(2000.0 / static_cast<double>(width))) + 1;
        r.reposMinutes = fitting(strips * (n < 3 ? 2 : 5));
    }

    if (r.reposMinutes && r.minutesPerSqKm) {
        r.totalMinutes = *r.reposMinutes + *r.minutesPerSqKm;
    }
    return r;
}

void storeResults(SimulationState& s, const Results& r) {
    store(s.areaHa, r.areaHa);
    store(s.minutesPerSqKm, r.minutesPerSqKm);
    store(s.densityPerSqKm, r.densityPerSqKm);
    store(s.reposMinutes, r.reposMinutes);
}

int stripReachedPercent(const SimulationState& s, const LogTeam& team) {
    return stripReachedPercent(s, team.members, team.vehicles ? kVehicleStartY : kLineY);
}

std::optional<int> estimatedMinutesPerSqKm(const Results& r, int reachedPercent) {
    if (reachedPercent <= 0 || reachedPercent >= 100 || !r.areaHa || *r.areaHa <= 0) {
        return std::nullopt;
    }
    // seconds / 60 x (100 / reached) x (100 ha / area), in whole numbers so that nothing
    // rounds before the floor. Where the clock's seconds do not make its minutes (a record
    // left so by hand), the minutes alone are the time.
    const Wide divisor = static_cast<Wide>(reachedPercent) * *r.areaHa;
    if (r.elapsedSeconds >= 0 && r.elapsedSeconds / 60 == r.elapsedMinutes) {
        return static_cast<int>(static_cast<Wide>(r.elapsedSeconds) * 100 * 100 / (60 * divisor));
    }
    return static_cast<int>(static_cast<Wide>(r.elapsedMinutes) * 100 * 100 / divisor);
}

}  // namespace vornell
