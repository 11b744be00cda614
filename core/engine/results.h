#pragma once

#include <QString>

#include "core/state/simulation_state.h"

namespace vornell {

// The eleven figures of the results screen as its boxes show them. A figure whose formula
// would divide by zero shows "-".
struct ResultTexts {
    QString area;
    QString patches;
    QString cont;
    QString perc;
    QString time;
    QString timeSqKm;
    QString outside;
    QString density;
    QString pest;
    QString repos;
    QString total;
};

// Works out the results of the run, once, in the order the results screen shows them:
// the area searched, the strip's patches, those found, the share found, the time taken,
// the time for a square kilometre, those outside the strip, the patch density, the
// pesticide a square kilometre needs, the repositioning time and the total.
// Reads: searcherCount, sightPx, patchesInStrip, patchesSprayed, patchesOutside,
// elapsedMinutes, patchCount. Writes: areaHa, minutesPerSqKm, densityPerSqKm,
// reposMinutes (each left as it was where its figure is undefined).
ResultTexts computeResults(SimulationState& s);

// How far a run came along the strip's 1000 m (2000 px of the view's travel), in whole
// percent, floor, at most 100: from the team member furthest up the field, members 1..
// members whose line started at screen y startY when the view stood at 2050 (with none,
// from the view itself). 100 is the ground at which the end notice is due.
// Reads: scrollY, searcherY.
int stripReachedPercent(const SimulationState& s, int members, int startY);

// What the results say of a run that ended short of the end of the strip; empty at 100 %.
QString shortRunText(int reachedPercent);

// A single-precision value in general decimal form: up to seven significant digits, no
// trailing zeros ("83", "3.06", "0.6").
QString generalForm(float v);

}  // namespace vornell
