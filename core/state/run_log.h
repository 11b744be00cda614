#pragma once

#include <array>
#include <cstddef>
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
    // Under a field preset (RunLog::fieldDetection), it was noticed and so showed in the
    // sight squares; a patch in sight that was never noticed never showed.
    bool noticed = false;
    FieldPoint foundAt;  // where it lay when it was sprayed
    // When, counted in observations (0: the load), it was sprayed, it first lay in some sight
    // square and it last did; -1 while it has not.
    int foundTick = -1;
    int firstShownTick = -1;
    int lastShownTick = -1;
    int foundBy = 0;     // the member whose Spray box took it, 0 where none can be told
    unsigned seers = 0;  // bit k: it lay in member k's sight square at some observation
    // Bit k: member k's Spray box was checked as a tick began while the patch lay in some
    // sight square, with k busy with another patch or (with a dedicated sprayer) the sprayer
    // serving another member's request; with k and the sprayer free; and, not while it lay
    // in one, within the look-out's 15 s after it had left every sight square.
    unsigned askedBusy = 0;
    unsigned askedFree = 0;
    unsigned askedLate = 0;
};

// A patch as the log's pass over the rows in sight reads it.
struct RowPatch {
    int y = 0;      // field y, as the log started
    int x = 0;      // x at the last observation
    int patch = 0;  // its number
};

// A patch in some sight square at the last observation, and whose squares held it.
struct PatchInSight {
    int patch = 0;
    unsigned members = 0;  // bit k: in member k's square
};

// A patch that left every sight square, watched for a late Spray box until tick until.
struct PatchGone {
    int patch = 0;
    int until = 0;
};

// From its tick on, until the next mark, each observation moves the field's scroll, the
// clock (tickCount) and the furthest field row the sight squares have reached by the same
// steps as the one after tick: one mark is stored only where a step changes, so a run
// that goes on the same way keeps its marks however long it runs.
struct PaceMark {
    int tick = 0;
    int scrollY = 0;
    int clock = 0;
    int reach = 0;
    int scrollStep = 0;
    int clockStep = 0;
    int reachStep = 0;
};

// The run's log, kept beside the record while an operation screen runs: where every
// member of the team went, tick by tick, and what became of every patch. It only watches:
// nothing in the record or on the screens reads it.
struct RunLog {
    LogTeam team;
    // The run played a field preset: a patch in sight showed only once noticed.
    bool fieldDetection = false;
    int sightPx = 0;  // half-width of a sight square
    // Each member's place after the load and after every tick (index 0 unused), except
    // that no place is stored a third time in a row: a member standing still holds two.
    std::array<std::vector<FieldPoint>, kSearchers + 1> tracks;
    std::vector<FieldPoint> sprayerTrack;  // empty without a dedicated sprayer
    std::vector<LoggedPatch> patches;      // 1..patchCount (index 0 unused)
    // The patches' x at the last observation (index 0 unused), side by side, so that an
    // observation after which nothing was sprayed is told at a glance.
    std::vector<i16> lastX;
    // The patches in the order of their field y as the log started, each with its x at the
    // last observation. Nothing moves a loaded patch in y, so the patches in the band of
    // rows the sight squares cover are one stretch of this list, read without a look
    // elsewhere.
    std::vector<RowPatch> byRow;
    std::vector<int> rowOf;  // rowOf[i]: patch i's place in byRow (index 0 unused)
    // Where the last observation's band of rows began in byRow: the band moves a few rows
    // a tick, so the next one is found a step or two from there.
    std::size_t bandStart = 0;
    int observations = 0;
    // Which members were busy with a patch at the last observation (index 0 unused).
    std::array<bool, kSearchers + 1> busy{};
    // Which members had a request of the dedicated sprayer open (asked, handed over or under
    // treatment) at the last observation (index 0 unused).
    std::array<bool, kSearchers + 1> engaged{};
    int ticksPerSecond = 2;                  // the clock's ticks per second: 6 for vehicles
    std::vector<PatchInSight> inSight;       // at the last observation, in no set order
    std::vector<PatchInSight> shownScratch;  // room an observation fills, kept to spare
                                             // an allocation a tick
    std::vector<PatchGone> gone;             // left every sight square in the last 15 s
    std::vector<PaceMark> pace;              // from the load on; see PaceMark
};

// Which members' Spray boxes were checked as a tick began (index 0 unused): what the log
// cannot read from the record while a request waits for a busy sprayer.
using SprayAsked = std::array<bool, kSearchers + 1>;

}  // namespace vornell
