#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/state/run_log.h"

namespace vornell {

// The moments of a run worth going back to, worked out from its log alone: the finds, the
// patches missed though seen, the strip ground nobody saw, the halts, the realignments and
// the end. A tick here counts as the replay's slider does: tick t is the run after t ticks
// (0: as the operation screen's load left it).

enum class MomentKind {
    Found,   // a patch was sprayed: tick is the tick that sprayed it
    Missed,  // a patch came into sight and was never sprayed: from the tick it first showed
    // A stretch of field rows, inside the section and behind the sight squares' furthest
    // reach, in each of which some column of the strip lay in no sight square the team's
    // tracks passed over (the debrief's swept ground). It opened on the first tick at which
    // the squares' furthest reach came to its nearest row (gapBottom: the line moves toward
    // smaller field y) and closed on the first at which it came beyond its furthest one.
    Gap,
    Halt,     // the field stood still on the view: from the first such tick to the last
    Realign,  // the line was formed up again (the clock jumped by the realignment's 2 min)
    End,      // the run's last tick
};

// Why a patch that showed was never sprayed. One cause for each such patch: the first of
// these, in this order, that fits. "While it showed" means as a tick began with the patch
// in some member's sight square (as the last tick left it, which is what the screen
// showed when the box was checked); "one who saw it" is a member in whose sight square it
// lay at some tick. A box checked is read as the tick began, as the tick reads it.
enum class MissCause {
    // The Spray box of one who saw it was checked while it showed, and that member was busy
    // with another patch (it was already, or the tick gave it another), or, with a
    // dedicated sprayer, the sprayer was serving another searcher's request.
    CheckedWhileBusy,
    // The Spray box of one who saw it was checked while it showed, that member and the
    // sprayer were free, and the look-out took nothing of it: the patch was not (or no
    // longer) in that member's own square when the look-out looked.
    LeftDuringLookOut,
    // No Spray box of one who saw it was checked while it showed, but one was within the
    // 15 s of a look-out window after it had left every sight square.
    CheckedTooLate,
    // No Spray box of one who saw it was checked while it showed, nor in the 15 s after.
    NeverChecked,
};

struct KeyMoment {
    MomentKind kind = MomentKind::End;
    int tick = 0;  // where the slider marks it
    // The last tick of a stretch: Missed, the tick it left everyone's sight for good (the
    // last tick when it was still in sight at the end); Gap, the tick the gap closed;
    // Halt, its last standing tick. Equal to tick for the others.
    int endTick = 0;
    int seconds = 0;  // the clock at tick, as the screen shows it (whole seconds)
    int patch = 0;    // Found and Missed: the patch's number; else 0
    // Found: the member whose Spray box took it, told from the boxes checked as that tick
    // began (one whose square then held the patch, and whom the tick made busy, first); 0
    // when no box was checked. Missed: the lowest-numbered member who saw it.
    int member = 0;
    unsigned seers = 0;              // Missed: bit k set for each member k who saw it
    std::optional<MissCause> cause;  // Missed only
    int gapTop = 0;                  // Gap: its field rows, both included
    int gapBottom = 0;
    QString text;  // one line: "4:20 searcher 3 saw patch 12; Spray never checked"
};

// The key moments of the run whose log this is, in the order of their ticks (at one tick:
// in the order of MomentKind). Every patch the debrief counts as missed though seen
// (MissedSeen, MissedSeenAsked) is one Missed moment.
std::vector<KeyMoment> keyMoments(const RunLog& log);

// Only the Missed moments of moments, in their order.
std::vector<KeyMoment> missesOnly(const std::vector<KeyMoment>& moments);

// The clock as the operation screen shows it at the tick: "m:ss" of the whole seconds
// ("4:20"); and the clock's whole seconds at tick t of the log, or none for a tick the log
// does not hold.
QString clockText(int seconds);
std::optional<int> secondsAt(const RunLog& log, int tick);

// What a cause says in a moment's text: "Spray never checked".
QString causeText(MissCause cause);

}  // namespace vornell
