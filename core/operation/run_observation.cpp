#include "core/operation/run_observation.h"

#include <algorithm>
#include <climits>
#include <span>

#include "core/operation/patch_rows.h"
#include "core/operation/phases.h"
#include "core/operation/setup.h"
#include "core/operation/sight.h"

namespace vornell {

namespace {

// The patches the record holds, however its arrays and its count happen to stand.
int patchesHeld(const SimulationState& s) {
    const int stored = static_cast<int>(std::min(s.patchX.size(), s.patchY.size())) - 1;
    return std::clamp<int>(s.patchCount, 0, std::max(stored, 0));
}

constexpr unsigned bit(int k) {
    return 1U << static_cast<unsigned>(k);
}

// A late Spray box still counts this long after its patch left every sight square: the
// look-out's 15 s.
constexpr int kLateSeconds = 15;

// Places a track is given room for beyond the rows ahead: the line's own depth and the
// steps off the straight way.
constexpr std::size_t kTrackSlack = 512;

const PatchInSight* shownAt(const std::vector<PatchInSight>& shown, int patch) {
    const auto i = std::ranges::find(shown, patch, &PatchInSight::patch);
    return i == shown.end() ? nullptr : &*i;
}

// A checked Spray box that took nothing on this tick: its member is looking out in vain,
// or waits for a sprayer that is busy elsewhere.
bool someAskTookNothing(const RunLog& log, const SimulationState& s, const SprayAsked& asked) {
    for (int k = 1; k <= log.team.members; ++k) {
        if (asked[k] && !log.busy[k] && s.sprayBusy[k] != 1) {
            return true;
        }
    }
    return false;
}

// Whether a member who sees the patch (bit k of seers) had its Spray box checked while busy
// with another patch.
bool askedWhileBusy(const RunLog& log, const SimulationState& s, const SprayAsked& asked,
                    unsigned seers) {
    for (int k = 1; k <= log.team.members; ++k) {
        if (asked[k] && (log.busy[k] || s.sprayBusy[k] == 1) && (seers & bit(k)) != 0) {
            return true;
        }
    }
    return false;
}

// Whether, as the tick began, the dedicated sprayer was serving a request of a member other
// than k.
bool sprayerBusyFor(const RunLog& log, int k) {
    if (!log.team.sprayer) {
        return false;
    }
    for (int j = 1; j <= log.team.members; ++j) {
        if (j != k && log.engaged[j]) {
            return true;
        }
    }
    return false;
}

// Whose Spray box took patch i on this tick: a member whose box was checked as it began,
// preferably one whose square held the patch then, and one the tick made busy.
int finder(const RunLog& log, const SimulationState& s, const SprayAsked& asked, int i) {
    const PatchInSight* shown = shownAt(log.inSight, i);
    const unsigned held = shown != nullptr ? shown->members : 0;
    int best = 0;
    int bestScore = 0;
    for (int k = 1; k <= log.team.members; ++k) {
        if (!asked[k]) {
            continue;
        }
        const bool madeBusy = s.sprayBusy[k] == 1 && !log.busy[k];
        const int score = 1 + ((held & bit(k)) != 0 ? 2 : 0) + (madeBusy ? 1 : 0);
        if (score > bestScore) {
            best = k;
            bestScore = score;
        }
    }
    return best;
}

// Whether the last two places of a track are both at: told without a branch, as which of
// them differs, and how, changes from tick to tick.
bool standsAt(FieldPoint last, FieldPoint before, FieldPoint at) {
    return ((last.x ^ at.x) | (last.y ^ at.y) | (before.x ^ at.x) | (before.y ^ at.y)) == 0;
}

// Adds a member's place to its track. A place equal to the last two adds nothing the debrief
// can show: a stand is any two equal places in a row, the map and the swept ground draw
// a third the same, so it is not stored. A run frozen by hand, which shows the same places
// tick after tick, then keeps a log of fixed size however long it is left.
void follow(std::vector<FieldPoint>& track, FieldPoint at) {
    const std::size_t n = track.size();
    if (n < 2 || !standsAt(track[n - 1], track[n - 2], at)) {
        track.push_back(at);
    }
}

// Every member's place, and the sprayer's, added to their tracks: one call a tick, the
// members' places followed in its loop.
void followTeam(RunLog& log, const SimulationState& s) {
    // Taken once: the compiler cannot know that a track's growth leaves the team alone.
    const int members = log.team.members;
    const int scrollY = s.scrollY;
    for (int k = 1; k <= members; ++k) {
        std::vector<FieldPoint>& track = log.tracks[k];
        const FieldPoint at{s.searcherX[k], scrollY + s.searcherY[k]};
        const std::size_t n = track.size();
        if (n < 2 || !standsAt(track[n - 1], track[n - 2], at)) {
            track.push_back(at);
        }
    }
    if (log.team.sprayer) {
        follow(log.sprayerTrack, {s.sprayerX, s.scrollY + s.sprayerY});
    }
}

// The finds since the last observation: a patch whose x has become kSprayedX was sprayed
// where it lay. Every x that changed is kept, in lastX and in byRow.
// Reads: patchX, patchY.
void noteFinds(RunLog& log, const SimulationState& s, const SprayAsked& asked, int n) {
    if (n < 1 ||
        std::equal(s.patchX.begin() + 1, s.patchX.begin() + n + 1, log.lastX.begin() + 1)) {
        return;
    }
    for (int i = 1; i <= n; ++i) {
        const int x = s.patchX[i];
        LoggedPatch& p = log.patches[i];
        if (x == kSprayedX && !p.found && log.lastX[i] != kSprayedX) {
            p.found = true;
            p.foundAt = {log.lastX[i], s.patchY[i]};
            p.foundTick = log.observations;
            p.foundBy = finder(log, s, asked, i);
        }
        log.lastX[i] = static_cast<i16>(x);
        log.byRow[static_cast<std::size_t>(log.rowOf[i])].x = x;
    }
}

// The Spray boxes checked as the tick began, against the patches that then lay in some
// sight square (the last observation's) and those that had left every one not long before.
// Reads: sprayBusy.
void noteAsks(RunLog& log, const SimulationState& s, const SprayAsked& asked) {
    const int tick = log.observations;
    std::erase_if(log.gone, [tick](const PatchGone& g) { return g.until < tick; });
    unsigned checked = 0;
    for (int k = 1; k <= log.team.members; ++k) {
        checked |= asked[k] ? bit(k) : 0;
    }
    if (checked == 0) {
        return;
    }
    for (const PatchInSight& shown : log.inSight) {
        LoggedPatch& p = log.patches[shown.patch];
        if (p.found) {
            continue;
        }
        for (int k = 1; k <= log.team.members; ++k) {
            if (!asked[k]) {
                continue;
            }
            const bool busy = log.busy[k] || s.sprayBusy[k] == 1 || sprayerBusyFor(log, k);
            (busy ? p.askedBusy : p.askedFree) |= bit(k);
        }
    }
    // The last observation showed exactly the patches it marked as last shown then.
    for (const PatchGone& g : log.gone) {
        LoggedPatch& p = log.patches[g.patch];
        if (!p.found && p.lastShownTick != tick - 1) {
            p.askedLate |= checked;
        }
    }
}

// The first place in rows at or past field row y, walked to from place `from`: as the band
// moves a few rows a tick, a step or two at most.
std::size_t firstFrom(std::span<const RowPatch> rows, std::size_t from, int y) {
    from = std::min(from, rows.size());
    while (from > 0 && rows[from - 1].y >= y) {
        --from;
    }
    while (from < rows.size() && rows[from].y < y) {
        ++from;
    }
    return from;
}

// The patches that now lie in some member's sight square, and whether a Spray box asked
// for them in vain; only the stretches of patches in the rows the sight squares cover can.
// q: the members' squares, with a sight of 0 or more.
// Reads: sprayBusy, patchX (as noteFinds keeps it).
void noteSightings(RunLog& log, const SimulationState& s, const SprayAsked& asked, int n,
                   const SightSquares& q, std::vector<PatchInSight>& shown) {
    if (n < 1) {
        return;
    }
    const SightRows rows = sightRows(q);
    bool anyAsk = false;
    for (int k = 1; k <= kSearchers; ++k) {
        anyAsk |= asked[static_cast<std::size_t>(k)];
    }
    const bool idleAsk = anyAsk && someAskTookNothing(log, s, asked);
    // Taken once: the compiler cannot know that noting a sighting leaves the rows alone.
    const std::span<const RowPatch> byRow = log.byRow;
    std::size_t j = log.bandStart;
    for (int b = 0; b < rows.count; ++b) {
        const SightBand& band = rows.bands[static_cast<std::size_t>(b)];
        j = firstFrom(byRow, j, band.top);
        if (b == 0) {
            log.bandStart = j;
        }
        for (; j < byRow.size() && byRow[j].y <= band.bottom; ++j) {
            const RowPatch& r = byRow[j];
            if (r.patch > n || r.x == kSprayedX) {
                continue;
            }
            const unsigned seers = seersOf(q, r.x, r.y);
            if (seers == 0) {
                continue;
            }
            LoggedPatch& p = log.patches[r.patch];
            shown.push_back({r.patch, seers});
            p.seers |= seers;
            if (!p.seen) {
                p.firstShownTick = log.observations;
            }
            p.lastShownTick = log.observations;
            if (!p.seen || (anyAsk && !p.sprayAsked)) {
                p.seen = true;
                p.sprayAsked = p.sprayAsked || idleAsk || askedWhileBusy(log, s, asked, seers);
            }
        }
    }
}

// Keeps the patches now in sight, and watches the ones that have just left every square:
// those this observation did not mark as last shown now.
void noteShown(RunLog& log, std::vector<PatchInSight>& shown) {
    const int tick = log.observations;
    const int until = tick + kLateSeconds * log.ticksPerSecond;
    for (const PatchInSight& was : log.inSight) {
        const LoggedPatch& p = log.patches[was.patch];
        if (!p.found && p.lastShownTick != tick) {
            log.gone.push_back({was.patch, until});
        }
    }
    log.inSight.swap(shown);
}

// The pace of the run: the field's scroll, the clock and the sight squares' furthest reach,
// of which reachNow is this observation's (INT_MAX without a member).
// Reads: scrollY, tickCount.
void notePace(RunLog& log, const SimulationState& s, int reachNow) {
    const int front = std::min(log.pace.empty() ? INT_MAX : log.pace.back().reach, reachNow);
    const int tick = log.observations;
    if (log.pace.empty()) {
        log.pace.push_back(
            {.tick = tick, .scrollY = s.scrollY, .clock = s.tickCount, .reach = front});
        return;
    }
    PaceMark& last = log.pace.back();
    const int since = tick - 1 - last.tick;
    const int scrollY = last.scrollY + since * last.scrollStep;
    const int clock = last.clock + since * last.clockStep;
    const int reach = last.reach + since * last.reachStep;
    const PaceMark next{.tick = tick - 1,
                        .scrollY = scrollY,
                        .clock = clock,
                        .reach = reach,
                        .scrollStep = s.scrollY - scrollY,
                        .clockStep = s.tickCount - clock,
                        .reachStep = front - reach};
    if (next.scrollStep == last.scrollStep && next.clockStep == last.clockStep &&
        next.reachStep == last.reachStep) {
        return;
    }
    if (last.tick == next.tick) {
        last = next;
    } else {
        log.pace.push_back(next);
    }
}

}  // namespace

LogTeam footLogTeam(const SimulationState& s, bool sprayer) {
    return {.members = firstParkedSearcher(s) - 1, .sprayer = sprayer, .strip = searchStrip(s)};
}

void makeTrackRoom(RunLog& log, const SimulationState& s) {
    // A track gains a place for about every row of the field its member passes, and the
    // view's scroll is the rows still to come: room for them now, rather than the track
    // grown and copied again and again as the run goes on.
    const auto rowsAhead = static_cast<std::size_t>(std::max<int>(s.scrollY, 0)) + kTrackSlack;
    for (int k = 1; k <= log.team.members; ++k) {
        log.tracks[k].reserve(log.tracks[k].size() + rowsAhead);
    }
    if (log.team.sprayer) {
        log.sprayerTrack.reserve(log.sprayerTrack.size() + rowsAhead);
    }
}

void startRunLog(RunLog& log, const LogTeam& team, const SimulationState& s) {
    log = RunLog{};
    log.team = team;
    log.team.members = std::clamp(team.members, 0, kSearchers);
    log.sightPx = s.sightPx;
    log.ticksPerSecond = team.vehicles ? kVehicleTicksPerSecond : kFootTicksPerSecond;
    makeTrackRoom(log, s);
    const int n = patchesHeld(s);
    log.patches.resize(static_cast<std::size_t>(n) + 1);
    log.lastX.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        LoggedPatch& p = log.patches[i];
        p.at = {s.patchX[i], s.patchY[i]};
        p.placed = s.patchX[i] != 0 || s.patchY[i] != 0;
        log.lastX[i] = s.patchX[i];
    }
    log.byRow.resize(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        log.byRow[static_cast<std::size_t>(i - 1)] = {
            .y = s.patchY[i], .x = s.patchX[i], .patch = i};
    }
    std::ranges::stable_sort(log.byRow, {}, &RowPatch::y);
    log.rowOf.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::size_t j = 0; j < log.byRow.size(); ++j) {
        log.rowOf[static_cast<std::size_t>(log.byRow[j].patch)] = static_cast<int>(j);
    }
    observeRun(log, s);
}

void observeRun(RunLog& log, const SimulationState& s, const SprayAsked& asked) {
    const int members = log.team.members;
    followTeam(log, s);
    const int n = std::min(patchesHeld(s), static_cast<int>(log.patches.size()) - 1);
    noteFinds(log, s, asked, n);
    noteAsks(log, s, asked);
    std::vector<PatchInSight>& shown = log.shownScratch;
    shown.clear();
    // The squares, taken once: the sightings and the pace both read them.
    int reachNow = INT_MAX;
    if (members >= 1) {
        const SightSquares q = sightSquares(s, members);
        if (s.sightPx >= 0) {
            noteSightings(log, s, asked, n, q, shown);
        }
        // The squares' top row, which a sight below 0 leaves at the members' own row.
        reachNow = q.highest + s.sightPx - std::max<int>(s.sightPx, 0);
    }
    noteShown(log, shown);
    notePace(log, s, reachNow);
    // Without a branch a member: which of them is busy changes from tick to tick.
    const int requests = log.team.sprayer ? std::min(members, kSprayerRequests) : 0;
    for (int k = 1; k <= members; ++k) {
        log.busy[k] = s.sprayBusy[k] == 1;
        log.engaged[k] = false;
    }
    for (int k = 1; k <= requests; ++k) {
        log.engaged[k] = (s.sprayCheckTicks[k] != 0) | log.busy[k] | (s.sprayerSprayTicks[k] > 0);
    }
    ++log.observations;
}

}  // namespace vornell
