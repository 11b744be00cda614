#pragma once

#include <array>

#include "core/base/canvas.h"
#include "core/base/rng.h"
#include "core/operation/noticing.h"
#include "core/operation/patch_rows.h"
#include "core/operation/sight.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The named phases of a foot tick. Each works on the record and plain values; the screens
// read and write their own controls. "The team" is searchers 1..searcherCount: a searcher
// outside it is parked and takes part in no phase.

// What a searcher's L, A and R boxes ask for.
enum class Steer { None, Left, Ahead, Right };
using Steering = std::array<Steer, kSearchers + 1>;

// Spray-total phase. Reads: sprayTicks. Writes: sprayTicksTotal (their sum).
void sprayTotalPhase(SimulationState& s);

// Clear phase: the whole view in its background colour.
void clearPhase(Canvas& canvas);

// Realign phase, when Align is selected: the line re-formed as at load and 240 ticks
// added for the 2 minutes it takes. Spray actions are not touched. Searchers after
// lastSearcher stay where they are.
// Reads: lineLeftX, sightPx, searcherCount. Writes: searcherX, searcherY, tickCount.
void realignPhase(SimulationState& s, int lastSearcher = kSearchers);

// Catch-up phase: a searcher behind the line closes up 1 px per tick on the view, twice
// the marching speed over the ground. Reads and writes: searcherY.
void catchUpPhase(SimulationState& s);

// End-of-search test: true once the line is near the top of the patch band and every
// searcher of the team is in line. Reads: scrollY, searcherY.
bool endOfSearchReached(const SimulationState& s);

// Ticks of the clock in a simulated second: on foot, and by vehicle.
inline constexpr int kFootTicksPerSecond = 2;
inline constexpr int kVehicleTicksPerSecond = 6;

// The clock without the scroll: one tick more and the seconds and minutes worked out at
// ticksPerSecond. Reads and writes: tickCount. Writes: elapsedSeconds, elapsedMinutes.
void clockStep(SimulationState& s, int ticksPerSecond = kFootTicksPerSecond);

// Clock phase: the field moves 1 px down the view and the clock advances one tick.
// Writes: scrollY, and what clockStep writes.
void clockPhase(SimulationState& s, int ticksPerSecond = kFootTicksPerSecond);

// Scatter drawing phase: the dots of every scatter block whose origin lies near the view.
// Reads: scatter blocks, scrollY.
void scatterDrawingPhase(const SimulationState& s, Canvas& canvas);

// Clump drawing phase: the fill turns solid and green, and every field clump near the
// view is drawn as a circle of radius 2. Reads: fieldClumpX, fieldClumpY, clumpCount,
// scrollY.
void clumpDrawingPhase(const SimulationState& s, Canvas& canvas);

// Searcher drawing phase: each searcher of the team as a circle of radius 4 in its colour.
// Reads: searcherX, searcherY, searcherCount.
void searcherDrawingPhase(const SimulationState& s, Canvas& canvas);

// Drift phase: each searcher drifts 1 px left with chance 1/7 (one draw per searcher).
// Reads and writes: searcherX.
void driftPhase(SimulationState& s, Rng& rng);

// Steering phase: L moves a searcher 1 px left, R 1 px right, A keeps it.
// Reads and writes: searcherX.
void steeringPhase(SimulationState& s, const Steering& steering);

// Line-keeping phase: searcher 1 is kept in 10..lineLeftX; each further searcher at least
// sightDistance and at most sightDistance + 2 sightPx right of its left neighbour, pushed
// along when the neighbour comes too close. Reads: lineLeftX, sightDistance, sightPx.
// Reads and writes: searcherX.
void lineKeepingPhase(SimulationState& s);

// Patch drawing phase: every patch a searcher of the team can see, as 1, 5 or 9 dots the
// nearer it is; with ShowAll every patch, as a circle and nine dots. Under a field preset
// (noticing given) a patch shows in the sight squares only once noticed. Reads: patchX,
// patchY, patchCount, scrollY, searcher positions, the sight squares.
void patchDrawingPhase(const SimulationState& s, Canvas& canvas, bool showAll,
                       const FieldNoticing* noticing = nullptr);

// Patch sighting phase: what the patch drawing shows in the sight squares, whether or not
// anything is drawn: every patch that one of searchers (or vehicles) 1..lastMember can
// see, with who sees it and the cluster it is drawn as for them. Reads what the patch
// drawing reads but ShowAll. Writes: seen (cleared first). With rows that fit the record,
// only the patches on the rows the sight squares cover are looked at; seen is the same.
void patchSightingPhase(const SimulationState& s, int lastMember, SeenPatches& seen,
                        const PatchRows* rows = nullptr);

// What the end checks near the end of the strip call for, tested on scrollY before this
// tick's clock phase: the results once the view has scrolled above resultsBelow, the end
// notice once it is above noticeBelow. Reads: scrollY.
struct EndCheck {
    bool showResults = false;
    bool showNotice = false;
};
EndCheck endCheck(const SimulationState& s, int resultsBelow, int noticeBelow);

// The end of the strip as the screens that hand over to the results test it before their
// clock phase: the results once the view has scrolled past field y 0, the end notice once
// it is above 10. Reads: scrollY.
EndCheck stripEndCheck(const SimulationState& s);

// Shows a patch at (x, y) as ShowAll does: a circle of radius 1 and the nine-dot cluster.
void drawShownPatch(Canvas& canvas, int x, int y);

}  // namespace vornell
