#pragma once

#include <cstdint>
#include <memory>

#include "core/crews/click.h"
#include "core/crews/observation.h"
#include "core/engine/organisation.h"

namespace vornell {

// Which reference crew plays.
enum class CrewKind { Perfect, Typical };

// An automatic player: before each tick it looks at what the view shows and decides the
// clicks a trainee would make, by control, in order. It acts only through the controls a
// trainee has and never through ShowAll.
class Crew {
  public:
    virtual ~Crew() = default;
    // Empties clicks, then lists in it the clicks to make now.
    virtual void decide(const Observation& view, ClickList& clicks) = 0;
};

// A crew of kind for a run of the field that seed makes (the typical crew's own
// generator comes from that field's code, so the run's generator is never touched).
std::unique_ptr<Crew> makeCrew(CrewKind kind, std::uint32_t seed);

// What both crews share.
namespace crewing {

// The steering a row should have: nothing checked, or the L or R box.
enum class Steer { None, Left, Right };

// The clicks that bring row k's steering boxes from what c shows to want (two where one
// box must be cleared before another is checked). Inline: both crews ask for every row
// before every tick.
inline void steerRow(ClickList& clicks, const Controls& c, int k, Steer want) {
    const auto& row = c.steer[k];
    const int wanted = want == Steer::Left ? kSteerLeft : kSteerRight;
    int checked = -1;
    for (int which = 0; which < 3; ++which) {
        if (row[which].checked) {
            checked = which;
        }
    }
    if (!row[wanted].visible) {
        return;
    }
    if (want == Steer::None) {
        if (checked >= 0) {
            clicks.push_back(steerBox(k, checked));
        }
        return;
    }
    if (checked == wanted) {
        return;
    }
    if (checked >= 0) {
        clicks.push_back(steerBox(k, checked));
    }
    clicks.push_back(steerBox(k, wanted));
}

// Whether a request to the dedicated sprayer would be taken on the next tick: no request
// is active (the halt display shows no count) and the sprayer is not treating (the spray
// display shows no count above 0).
bool sprayerFree(const Controls& c);

// Ticks a patch drawn at screen y has before it leaves the bottom of a sight square
// around a member standing at memberY while the field moves 1 px a tick.
int ticksInSight(const Observation& v, int memberY, int patchY);

}  // namespace crewing

}  // namespace vornell
