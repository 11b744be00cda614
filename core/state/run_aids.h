#pragma once

#include <string>

namespace vornell {

// The aids a trainee turned on during a run. They are kept beside the record, never in it:
// the rules read none of them, and a run that used them plays exactly as one that did not,
// but its results, debrief and report say what helped.
struct RunAids {
    bool sightSquares = false;  // Sight squares was checked at some time of the run
    int pauses = 0;             // how often Pause was pressed
    bool slowed = false;        // x0.5 was chosen at some time of the run
    int fastestSpeed = 1;       // the fastest speed chosen: 1, 2 or 4

    friend bool operator==(const RunAids&, const RunAids&) = default;
};

inline bool anyAidUsed(const RunAids& a) {
    return a.sightSquares || a.pauses > 0 || a.slowed || a.fastestSpeed > 1;
}

// The aids used, in a few words ("sight squares, paused 2 times, speed up to x4"; "speed
// down to x0.5", or "speed x0.5 to x4" when both were chosen), or an empty text when none
// was.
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
    const std::string fastest = "x" + std::to_string(a.fastestSpeed);
    if (a.slowed && a.fastestSpeed > 1) {
        add("speed x0.5 to " + fastest);
    } else if (a.slowed) {
        add("speed down to x0.5");
    } else if (a.fastestSpeed > 1) {
        add("speed up to " + fastest);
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
