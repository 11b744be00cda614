#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/rng.h"
#include "core/crews/crew.h"

namespace vornell {

// The typical crew's habits, all in one place: a crew that is paying attention, not an
// expert.
namespace typical {
// The chance, on each tick a patch is drawn, that the crew notices it, by the cluster it is
// drawn as: one dot at the edge of sight, five nearer, nine close by.
inline constexpr float kNoticeSingle = 0.04f;
inline constexpr float kNoticeFive = 0.12f;
inline constexpr float kNoticeNine = 0.30f;
// Ticks from noticing a patch to the click on Spray (2 s on foot).
inline constexpr int kReactionTicks = 4;
// How far (px) a searcher drifts off its lane before the crew steers it back.
inline constexpr int kSteerLatePx = 4;
}  // namespace typical

// The typical crew: it notices a drawn patch on each tick with a chance that grows with
// the cluster, clicks Spray a reaction time later (on the dedicated screens once the
// sprayer can take a request), forgets a patch that leaves its sight, and steers a
// searcher back only once it has drifted typical::kSteerLatePx off its lane. It never
// uses Stay or Align. Its chances come from a generator of its own, seeded from the
// field code, so the run's own generator is touched only through its clicks.
class TypicalCrew : public Crew {
  public:
    explicit TypicalCrew(std::uint32_t seed);
    void decide(const Observation& view, ClickList& clicks) override;

  private:
    struct Noticed {
        int searcher = 0;
        int at = 0;  // the tick it was noticed
    };

    void notice(const Observation& v);
    void spray(const Observation& v, ClickList& clicks);
    void steer(const Observation& v, ClickList& clicks);

    Rng rng_;
    using Entry = std::pair<int, Noticed>;  // a patch's number, and its notice

    // By patch number, ascending; a list whose room stays from tick to tick.
    std::vector<Entry> noticed_;
    std::array<bool, kSearchers + 1> steering_{};  // steering back to the lane
};

// The seed of the typical crew's own generator for the field seed makes: from the
// characters of the field's code.
std::uint32_t typicalCrewSeed(std::uint32_t seed);

}  // namespace vornell
