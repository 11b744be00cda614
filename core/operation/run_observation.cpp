#include "core/operation/run_observation.h"

#include <algorithm>
#include <numeric>

#include "core/operation/setup.h"
#include "core/operation/sight.h"

namespace vornell {

namespace {

// The patches the record holds, however its arrays and its count happen to stand.
int patchesHeld(const SimulationState& s) {
    const int stored = static_cast<int>(std::min(s.patchX.size(), s.patchY.size())) - 1;
    return std::clamp<int>(s.patchCount, 0, std::max(stored, 0));
}

bool inSomeSight(const SimulationState& s, int members, int x, int y) {
    for (int k = 1; k <= members; ++k) {
        if (inSight(s, k, x, y)) {
            return true;
        }
    }
    return false;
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

// Whether a member who sees the patch at (x, y) had its Spray box checked while busy with
// another patch.
bool askedWhileBusy(const RunLog& log, const SimulationState& s, const SprayAsked& asked, int x,
                    int y) {
    for (int k = 1; k <= log.team.members; ++k) {
        if (asked[k] && (log.busy[k] || s.sprayBusy[k] == 1) && inSight(s, k, x, y)) {
            return true;
        }
    }
    return false;
}

// Adds a member's place to its track. A place equal to the last two adds nothing the debrief
// can show: a stand is any two equal places in a row, the map and the swept ground draw
// a third the same, so it is not stored. A run frozen by hand, which shows the same places
// tick after tick, then keeps a log of fixed size however long it is left.
void follow(std::vector<FieldPoint>& track, FieldPoint at) {
    const std::size_t n = track.size();
    if (n >= 2 && track[n - 1] == at && track[n - 2] == at) {
        return;
    }
    track.push_back(at);
}

// The finds since the last observation: a patch whose x has become kSprayedX was sprayed
// where it lay.
// Reads: patchX, patchY.
void noteFinds(RunLog& log, const SimulationState& s, int n) {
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
        }
        log.lastX[i] = static_cast<i16>(x);
    }
}

// The patches that now lie in some member's sight square, and whether a Spray box asked
// for them in vain; only the stretch of patches in the sight squares' band can.
// Reads: searcherX, searcherY, scrollY, sightPx, patchX, patchY, sprayBusy.
void noteSightings(RunLog& log, const SimulationState& s, const SprayAsked& asked, int n) {
    const int members = log.team.members;
    const SightBand band = sightBand(s, members);
    if (n < 1 || band.top > band.bottom) {
        return;
    }
    const bool anyAsk = std::find(asked.begin() + 1, asked.end(), true) != asked.end();
    const bool idleAsk = anyAsk && someAskTookNothing(log, s, asked);
    const auto fieldY = [&log](int i) { return log.patches[i].at.y; };
    auto i = std::ranges::lower_bound(log.byFieldY, band.top + s.scrollY, {}, fieldY);
    for (; i != log.byFieldY.end() && fieldY(*i) <= band.bottom + s.scrollY; ++i) {
        const int patch = *i;
        LoggedPatch& p = log.patches[patch];
        const int x = s.patchX[patch];
        const int y = s.patchY[patch] - s.scrollY;
        if (patch > n || x == kSprayedX || (p.seen && (!anyAsk || p.sprayAsked))) {
            continue;
        }
        if (inSomeSight(s, members, x, y)) {
            p.seen = true;
            p.sprayAsked = p.sprayAsked || idleAsk || askedWhileBusy(log, s, asked, x, y);
        }
    }
}

}  // namespace

LogTeam footLogTeam(const SimulationState& s, bool sprayer) {
    return {.members = firstParkedSearcher(s) - 1, .sprayer = sprayer, .strip = searchStrip(s)};
}

void startRunLog(RunLog& log, const LogTeam& team, const SimulationState& s) {
    log = RunLog{};
    log.team = team;
    log.team.members = std::clamp(team.members, 0, kSearchers);
    log.sightPx = s.sightPx;
    const int n = patchesHeld(s);
    log.patches.resize(static_cast<std::size_t>(n) + 1);
    log.lastX.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        LoggedPatch& p = log.patches[i];
        p.at = {s.patchX[i], s.patchY[i]};
        p.placed = s.patchX[i] != 0 || s.patchY[i] != 0;
        log.lastX[i] = s.patchX[i];
    }
    log.byFieldY.resize(static_cast<std::size_t>(n));
    std::iota(log.byFieldY.begin(), log.byFieldY.end(), 1);
    std::ranges::stable_sort(log.byFieldY, {}, [&log](int i) { return log.patches[i].at.y; });
    observeRun(log, s);
}

void observeRun(RunLog& log, const SimulationState& s, const SprayAsked& asked) {
    const int members = log.team.members;
    for (int k = 1; k <= members; ++k) {
        follow(log.tracks[k], {s.searcherX[k], s.scrollY + s.searcherY[k]});
    }
    if (log.team.sprayer) {
        follow(log.sprayerTrack, {s.sprayerX, s.scrollY + s.sprayerY});
    }
    const int n = std::min(patchesHeld(s), static_cast<int>(log.patches.size()) - 1);
    noteFinds(log, s, n);
    noteSightings(log, s, asked, n);
    for (int k = 1; k <= members; ++k) {
        log.busy[k] = s.sprayBusy[k] == 1;
    }
    ++log.observations;
}

SprayAsked sprayAsked(const Controls& c) {
    SprayAsked asked{};
    for (int k = 1; k <= kSearchers; ++k) {
        asked[k] = c.spray[k].checked;
    }
    return asked;
}

}  // namespace vornell
