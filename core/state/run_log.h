#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/state/simulation_state.h"
#include "core/state/strip.h"

namespace vornell {

// A place on the ground in field coordinates (screen y + scrollY). Kept in int: a field y
// worked out from two 16-bit values need not fit 16 bits.
struct FieldPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const FieldPoint&, const FieldPoint&) = default;
};

// Who a run's log follows, fixed when the log starts.
struct LogTeam {
    int members = 0;        // searchers (or vehicles) 1..members, each with a sight square
    bool vehicles = false;  // the members are vehicles
    bool sprayer = false;   // the dedicated sprayer walks with them but does not search
    Strip strip;            // the search strip as the results count it
};

// What became of one patch, as far as the log has seen.
struct LoggedPatch {
    FieldPoint at;        // where it lay when the log started
    bool placed = false;  // false for a patch the load left at (0, 0)
    bool seen = false;    // it once lay in some searcher's or vehicle's sight square
    // While it showed, a Spray box was checked that did not take it: the searcher whose box
    // it was had nothing in reach or was busy with another patch, or the sprayer was busy.
    bool sprayAsked = false;
    bool found = false;  // it was sprayed
    FieldPoint foundAt;  // where it lay when it was sprayed
};

// The run's log, kept beside the record while an operation screen runs: where every
// member of the team went, tick by tick, and what became of every patch. It only watches:
// nothing in the record or on the screens reads it.
struct RunLog {
    LogTeam team;
    int sightPx = 0;  // half-width of a sight square
    // Each member's place after the load and after every tick (index 0 unused), except
    // that no place is stored a third time in a row: a member standing still holds two.
    std::array<std::vector<FieldPoint>, kSearchers + 1> tracks;
    std::vector<FieldPoint> sprayerTrack;  // empty without a dedicated sprayer
    std::vector<LoggedPatch> patches;      // 1..patchCount (index 0 unused)
    // The patches' x at the last observation (index 0 unused), side by side, so that an
    // observation after which nothing was sprayed is told at a glance.
    std::vector<i16> lastX;
    // The patches' numbers in the order of their field y as the log started. Nothing moves
    // a loaded patch in y, so the patches in the band of rows the sight squares cover are
    // one stretch of this list.
    std::vector<int> byFieldY;
    std::vector<int> fieldYSorted;  // the field y of each of byFieldY's patches, side by side
    // Whether each of byFieldY's patches is seen and asked for (kSortedSeen, kSortedAsked),
    // side by side as well: the sightings pass over the patches learnt of long ago without
    // reading them.
    std::vector<std::uint8_t> sortedState;
    int observations = 0;
    // Which members were busy with a patch at the last observation (index 0 unused).
    std::array<bool, kSearchers + 1> busy{};
};

inline constexpr std::uint8_t kSortedSeen = 1;
inline constexpr std::uint8_t kSortedAsked = 2;

// Which members' Spray boxes were checked as a tick began (index 0 unused): what the log
// cannot read from the record while a request waits for a busy sprayer.
using SprayAsked = std::array<bool, kSearchers + 1>;

}  // namespace vornell
