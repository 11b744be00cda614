#pragma once

#include <QString>

#include "state/simulation_state.h"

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

// A single-precision value in general decimal form: up to seven significant digits, no
// trailing zeros ("83", "3.06", "0.6").
QString generalForm(float v);

}  // namespace vornell
