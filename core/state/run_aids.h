#pragma once

#include <string>

namespace vornell {

// The aids a trainee turned on during a run. They are kept beside the record, never in it:
// the rules read none of them, and a run that used them plays exactly as one that did not,
// but its results, debrief and report say what helped.
struct RunAids {
    bool sightSquares = false;  // Sight squares was checked at some time of the run
    int pauses = 0;             // how often Pause was pressed
    int fastestSpeed = 1;       // the fastest speed chosen: 1, 2 or 4

    friend bool operator==(const RunAids&, const RunAids&) = default;
};

inline bool anyAidUsed(const RunAids& a) {
    return a.sightSquares || a.pauses > 0 || a.fastestSpeed > 1;
}

// The aids used, in a few words ("sight squares, paused 2 times, speed up to x4"), or an
// empty text when none was.
inline std::string aidsUsed(const RunAids& a) {
    std::string used;
    const auto add = [&used](const std::string& aid) { used += (used.empty() ? "" : ", ") + aid; };
    if (a.sightSquares) {
        add("sight squares");
    }
    if (a.pauses == 1) {
        add("paused once");
    } else if (a.pauses > 1) {
        add("paused " + std::to_string(a.pauses) + " times");
    }
    if (a.fastestSpeed > 1) {
        add("speed up to x" + std::to_string(a.fastestSpeed));
    }
    return used;
}

// The note the results and the debrief show: "Aids: " and the aids used, or an empty text
// when none was.
inline std::string aidsNote(const RunAids& a) {
    const std::string used = aidsUsed(a);
    return used.empty() ? used : "Aids: " + used;
}

}  // namespace vornell
