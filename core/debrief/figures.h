#pragma once

#include <QString>
#include <optional>

#include "core/debrief/swept.h"
#include "core/state/run_log.h"

namespace vornell {

// What became of a patch, by which the map marks it.
enum class PatchFate {
    FoundInStrip,  // sprayed, where it lay inside the search strip
    FoundOutside,  // sprayed, where it lay outside the strip
    MissedSeen,    // it came into someone's sight but was never sprayed, nor asked for
    // it came into someone's sight and a Spray box was checked while it showed, but the
    // box's member had nothing in reach or was busy, or the sprayer was busy
    MissedSeenAsked,
    MissedUnseen,  // it never came into anyone's sight
    // Under a field preset: it came into someone's sight but was never noticed, so it never
    // showed; never sprayed.
    MissedUnnoticed,
};

// The fate of patch p, or none for a patch the load left unplaced at (0, 0) and nobody
// sprayed: such a patch lies off the section and is not shown.
std::optional<PatchFate> patchFate(const RunLog& log, const LoggedPatch& p);

// Where the map shows patch p: where it was sprayed, or where it still lies.
FieldPoint patchPlace(const LoggedPatch& p);

// The debrief's figures, all from the log.
struct DebriefFigures {
    bool stripHasArea = false;  // a team with a sight: the strip is some ground
    StripCover cover;
    int inStrip = 0;       // patches lying in the strip (the results' patches in the area)
    int foundInStrip = 0;  // of those, sprayed
    int missedSeen = 0;    // of those, seen but never sprayed
    int missedAsked = 0;   // of those missed though seen, the ones Spray was checked for
    int missedUnseen = 0;  // of those, never seen
    // Under a field preset (fieldDetection): of the strip's patches, those in sight but never
    // noticed; missedSeen then counts those noticed (shown) but never sprayed.
    bool fieldDetection = false;
    int missedUnnoticed = 0;
    int foundOutside = 0;  // patches sprayed outside the strip
    int seen = 0;          // patches that came into someone's sight, sprayed ones included
    int found = 0;         // every patch sprayed
};

DebriefFigures debriefFigures(const RunLog& log, const std::vector<FieldRect>& swept);

// The field y from which on the run's sight squares reached: the front of the furthest
// square any member's track had, or none when no member left a track. Strip ground in
// front of it is ground the run never reached, not a gap the line left.
std::optional<int> reachedFrom(const RunLog& log);

// The figures as the debrief's boxes show them. A share whose divisor is 0 shows "-".
struct DebriefTexts {
    QString swept;  // share of the strip swept, "97 %"
    QString inStrip;
    QString foundInStrip;
    QString stripShare;  // share of the strip's patches sprayed, floor, as on the results
    QString missedSeen;
    QString missedAsked;
    QString missedUnseen;
    QString missedUnnoticed;
    QString foundOutside;
    QString seenShare;  // share of the patches seen that were sprayed
};

DebriefTexts debriefTexts(const DebriefFigures& f);

// The share of the strip swept, floored as the debrief shows it ("97 %" is 97); none where
// the strip has no area.
std::optional<int> sweptPercent(const DebriefFigures& f);

}  // namespace vornell
