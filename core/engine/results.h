#pragma once

#include <optional>

#include "core/state/run_log.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The results of a run as numbers, in the order the results screen shows them: the area
// searched, the strip's patches, those found, the share found, the time taken, the time
// for a square kilometre, those outside the strip, the patch density, the pesticide a
// square kilometre needs, the repositioning time and the total. A figure whose formula
// would divide by zero, or whose value would not fit the record's 16 bits, is none.
struct Results {
    std::optional<int> areaHa;
    int patchesInStrip = 0;
    int patchesSprayed = 0;           // found/sprayed, those outside the strip included
    std::optional<int> foundPercent;  // of the strip's patches, floor
    int elapsedMinutes = 0;
    std::optional<int> minutesPerSqKm;
    int patchesOutside = 0;
    std::optional<int> densityPerSqKm;
    // Litres: the density's patches at 20 ml. The screen shows it in single precision;
    // kept here as the nearest double to density x 2 / 100, which that single-precision
    // value is the rounding of.
    std::optional<double> pesticideL;
    std::optional<int> reposMinutes;
    std::optional<int> totalMinutes;  // repositioning and the square kilometre's time
    // The clock's seconds when the results opened, which "Time taken" floors to minutes: the
    // estimate of a short run needs more than whole minutes (a run of 40 s shows 0).
    int elapsedSeconds = 0;

    friend bool operator==(const Results&, const Results&) = default;
};

// Works out the results of the run from the record as the run left it.
// Reads: searcherCount, sightPx, patchesInStrip, patchesSprayed, patchesOutside,
// elapsedMinutes, elapsedSeconds, patchCount.
Results computeResults(const SimulationState& s);

// The results screen's load keeps four of the figures in the record, each left as it was
// where its figure is undefined. Writes: areaHa, minutesPerSqKm, densityPerSqKm,
// reposMinutes.
void storeResults(SimulationState& s, const Results& r);

// How far a run came along the strip's 1000 m (2000 px of the view's travel), in whole
// percent, floor, at most 100: from the team member furthest up the field, members 1..
// members whose line started at screen y startY when the view stood at 2050 (with none,
// from the view itself). 100 is the ground at which the end notice is due.
// Reads: scrollY, searcherY.
int stripReachedPercent(const SimulationState& s, int members, int startY);

// The same for the team a run's log holds: a line starts at the line's y, vehicles at theirs.
int stripReachedPercent(const SimulationState& s, const LogTeam& team);

// An estimate for a run that ended short of the end of the strip: the minutes a square
// kilometre would have taken had the rest of the strip gone at the run's pace, that is
// the run's time in minutes (its seconds / 60) / (reachedPercent / 100), over the area in km²,
// floor. The results' own time per km² sets the whole strip's area against the time of the part
// searched. None at 100 % and beyond (nothing to estimate), at 0 % and where the area is none or 0.
std::optional<int> estimatedMinutesPerSqKm(const Results& r, int reachedPercent);

}  // namespace vornell
