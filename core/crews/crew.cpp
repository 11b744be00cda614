/*
 * Builds a crew by kind and reads sprayer availability and a patch's remaining time in sight from
 * the view alone.
 */
#include "core/crews/crew.h"

#include "core/crews/perfect_crew.h"
#include "core/crews/typical_crew.h"

namespace vornell {

std::unique_ptr<Crew> makeCrew(CrewKind kind, std::uint32_t seed) {
    if (kind == CrewKind::Perfect) {
        return std::make_unique<PerfectCrew>();
    }
    return std::make_unique<TypicalCrew>(seed);
}

namespace crewing {

bool sprayerFree(const Controls& c) {
    // A hidden or empty display counts as idle, just like 0.
    const bool requestActive = c.halt.visible && c.halt.value && *c.halt.value > 0;
    const bool treating = c.spraying.visible && c.spraying.value && *c.spraying.value > 0;
    return !requestActive && !treating;
}

int ticksInSight(const Observation& v, int memberY, int patchY) {
    // Member at 400, sight 50, patch at 380: 70 ticks; negative once the patch is below the
    // square.
    return memberY + v.sightPx - patchY;
}

}  // namespace crewing

}  // namespace vornell
