/*
 * Runs a searcher's spray action as a small state machine in the simulation record, one step a
 * tick. sprayPhase ages the action, may take a patch in sight, counts sprayTicks down and then
 * tests for the end; that order fixes the lengths of both stages. sprayTicks serves first the
 * look-out and then the treatment, and sprayBusy tells them apart.
 */
#include "core/operation/spray_phase.h"

#include "core/operation/palette.h"
#include "core/operation/sight.h"

namespace vornell {

namespace {

void drawMark(Canvas& canvas, int x, int y) {
    canvas.setForeColor(palette::grey);
    canvas.setFillColor(palette::grey);
    canvas.circle(x, y, 4);
}

}  // namespace

// The window opens only as the count goes from 0 to 1, so endSprayActionIfDone must set it back to
// 0 or the next action would get no look-out.
void ageSprayAction(SimulationState& s, int k, int lookOutTicks) {
    s.sprayCheckTicks[k] = static_cast<i16>(s.sprayCheckTicks[k] + 1);
    if (s.sprayCheckTicks[k] == 1) {
        s.sprayTicks[k] = static_cast<i16>(lookOutTicks);
    }
}

bool endSprayActionIfDone(SimulationState& s, int k) {
    if (s.sprayTicks[k] < 0) {
        s.sprayTicks[k] = 0;
    }
    if (s.sprayTicks[k] != 0) {
        return false;
    }
    s.sprayBusy[k] = 0;
    s.sprayCheckTicks[k] = 0;
    return true;
}

void countIfOutsideStrip(SimulationState& s, int x) {
    if (!inSearchStrip(s, x)) {
        s.patchesOutside = static_cast<i16>(s.patchesOutside + 1);
    }
}

// The spot is copied first because patchX is then overwritten, and the outside count needs the old
// x.
PatchSpot sprayPatch(SimulationState& s, int i, bool countOutside) {
    const PatchSpot spot{.x = s.patchX[i], .y = s.patchY[i] - s.scrollY};
    if (countOutside) {
        countIfOutsideStrip(s, spot.x);
    }
    s.patchX[i] = kSprayedX;
    s.patchesSprayed = static_cast<i16>(s.patchesSprayed + 1);
    return spot;
}

std::optional<PatchSpot> sprayPatchInSight(SimulationState& s, int k,
                                           const FieldNoticing* noticing) {
    if (s.sprayBusy[k] == 1) {
        return std::nullopt;
    }
    const int i = firstNoticedPatchInSight(s, k, noticing);
    if (i == 0) {
        return std::nullopt;
    }
    return sprayPatch(s, i, true);
}

bool takePatchInSight(SimulationState& s, int k, const FieldNoticing* noticing) {
    const std::optional<PatchSpot> spot = sprayPatchInSight(s, k, noticing);
    if (!spot) {
        return false;
    }
    s.sprayMarkX[k] = static_cast<i16>(spot->x);
    s.sprayMarkY[k] = static_cast<i16>(spot->y);
    // Replaces what was left of the look-out, so a patch taken on its last tick still gets the
    // full treatment.
    s.sprayTicks[k] = kTreatmentTicks;
    s.sprayBusy[k] = 1;
    return true;
}

bool sprayPhase(SimulationState& s, int k, Canvas* canvas, SprayMarks& marks,
                const FieldNoticing* noticing) {
    ageSprayAction(s, k, kLookOutTicks);
    takePatchInSight(s, k, noticing);
    // The tick that sets a countdown also uses one of it: 30 becomes 29 on the first tick and 0 on
    // the 30th.
    s.sprayTicks[k] = static_cast<i16>(s.sprayTicks[k] - 1);
    if (s.sprayMarkY[k] > 0) {
        // The mark moves down the view with the ground it lies on.
        s.sprayMarkY[k] = static_cast<i16>(s.sprayMarkY[k] + 1);
        if (canvas != nullptr) {
            drawMark(*canvas, s.sprayMarkX[k], s.sprayMarkY[k]);
        }
        marks[k] = SprayMark{s.sprayMarkX[k], s.sprayMarkY[k]};
    }
    // With the catch-up phase's -1 this leaves the searcher standing on the ground.
    s.searcherY[k] = static_cast<i16>(s.searcherY[k] + 2);
    if (endSprayActionIfDone(s, k)) {
        // 0 means no mark, so the test above stops moving and drawing it.
        s.sprayMarkY[k] = 0;
        return true;
    }
    return false;
}

void sprayMarkDrawing(Canvas& canvas, const SprayMarks& marks) {
    for (const auto& mark : marks) {
        if (mark) {
            drawMark(canvas, mark->x, mark->y);
        }
    }
}

}  // namespace vornell
