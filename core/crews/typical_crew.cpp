/*
 * Each decision empties the click list, brings the notices up to date, turns those old enough into
 * Spray clicks and, except on the vehicles' screen, steers the team back to its lanes. The
 * notices, the steering flags and the generator carry over from tick to tick, so a decision
 * depends on the views before it as well as on the present one.
 */
#include "core/crews/typical_crew.h"

#include <algorithm>
#include <random>
#include <string>

#include "core/crews/click.h"
#include "core/field/field_code.h"

namespace vornell {

namespace {

using crewing::Steer;

float noticeChance(Cluster cluster) {
    switch (cluster) {
        case Cluster::Single:
            return typical::kNoticeSingle;
        case Cluster::Five:
            return typical::kNoticeFive;
        case Cluster::Nine:
            return typical::kNoticeNine;
    }
    return 0.0f;
}

bool dedicated(const Observation& v) {
    return v.organisation == Organisation::DedicatedHalt ||
           v.organisation == Organisation::DedicatedMoveOn;
}

}  // namespace

std::uint32_t typicalCrewSeed(std::uint32_t seed) {
    const std::string code = encodeFieldCode(seed);
    std::seed_seq sequence(code.begin(), code.end());
    std::array<std::uint32_t, 1> out{};
    sequence.generate(out.begin(), out.end());
    return out[0];
}

TypicalCrew::TypicalCrew(std::uint32_t seed) : rng_(typicalCrewSeed(seed)) {
    constexpr std::size_t kNoticedRoom = 64;  // more than a view ever shows
    noticed_.reserve(kNoticedRoom);
}

// One draw for every patch drawn and not yet noticed, in the order the view lists them,
// so the same views give the same notices.
void TypicalCrew::notice(const Observation& v) {
    // The searcher must match too: a patch now listed only under another searcher loses its
    // notice, and its reaction time starts again.
    std::erase_if(noticed_, [&v](const auto& entry) {
        return std::ranges::none_of(v.patches, [&entry](const ViewPatch& p) {
            return p.patch == entry.first && p.searcher == entry.second.searcher;
        });
    });
    for (const ViewPatch& p : v.patches) {
        const auto at = std::ranges::lower_bound(noticed_, p.patch, {}, &Entry::first);
        if (at != noticed_.end() && at->first == p.patch) {
            // Skipped before the draw, so a patch already noticed uses up no random number.
            continue;
        }
        if (rng_.next() < noticeChance(p.cluster)) {
            noticed_.insert(at, {p.patch, {.searcher = p.searcher, .at = v.ticks}});
        }
    }
}

void TypicalCrew::spray(const Observation& v, ClickList& clicks) {
    if (dedicated(v) && !crewing::sprayerFree(v.controls)) {
        return;
    }
    for (const auto& [patch, n] : noticed_) {
        const Box& box = v.controls.spray[n.searcher];
        // A patch noticed at tick 10 is first asked for at tick 14. The list runs by patch number,
        // so on the dedicated screens the lowest number that is ready goes first, not the oldest
        // notice.
        if (v.ticks - n.at < typical::kReactionTicks || box.checked || !box.visible) {
            continue;
        }
        if (const ControlId click = sprayBox(n.searcher); !clicks.contains(click)) {
            clicks.push_back(click);
            if (dedicated(v)) {
                return;  // one request at a time
            }
        }
    }
}

void TypicalCrew::steer(const Observation& v, ClickList& clicks) {
    for (int k = 1; k <= v.team; ++k) {
        const int off = v.x[k] - v.laneX[k];
        // Between the two limits the flag keeps its value: steering starts at 4 px left of the
        // lane and goes on through 3, 2 and 1 until the lane is reached.
        if (off <= -typical::kSteerLatePx) {
            steering_[k] = true;
        }
        if (off >= 0) {
            steering_[k] = false;
        }
        crewing::steerRow(clicks, v.controls, k, steering_[k] ? Steer::Right : Steer::None);
    }
}

void TypicalCrew::decide(const Observation& v, ClickList& clicks) {
    clicks.clear();
    notice(v);
    spray(v, clicks);
    if (v.organisation != Organisation::Vehicles) {
        steer(v, clicks);
    }
}

}  // namespace vornell
