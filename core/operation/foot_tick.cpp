/*
 * Holds the steps that the foot screens' loads and ticks are built from, all working on one state
 * and its controls. A moving tick clears the view, realigns if asked and finishes with
 * clockAndViewPhases, which advances the state and draws in between. Canvas, noticing and seen may
 * each be null; the steps that need them are then skipped while the state still advances.
 */
#include "core/operation/foot_tick.h"

#include "core/operation/setup.h"

namespace vornell {

Steering steeringFrom(const Controls& c) {
    Steering steering{};
    for (int k = 1; k <= kSearchers; ++k) {
        const auto& row = c.steer[k];
        // Left wins over Ahead, and Ahead over Right, should several be checked; a clear row keeps
        // the value-initialised Steer.
        if (row[kSteerLeft].checked) {
            steering[k] = Steer::Left;
        } else if (row[kSteerAhead].checked) {
            steering[k] = Steer::Ahead;
        } else if (row[kSteerRight].checked) {
            steering[k] = Steer::Right;
        }
    }
    return steering;
}

void uncheckAllSpray(Controls& c) {
    for (int k = 1; k <= kSearchers; ++k) {
        c.spray[k].checked = false;
    }
}

bool realignIfAsked(TickContext& t, int lastSearcher) {
    if (t.controls.motion != Motion::Align) {
        return false;
    }
    realignPhase(t.s, lastSearcher);
    // Back to Move, so that one request realigns once and not again on every later tick.
    t.controls.motion = Motion::Move;
    return true;
}

void showClock(Controls& c, const SimulationState& s) {
    c.seconds = s.elapsedSeconds;
    c.minutes = s.elapsedMinutes;
}

void applyEndCheck(TickContext& t, EndCheck check, bool resultsEndRun) {
    if (check.showResults) {
        requestResults(t);
        if (resultsEndRun) {
            t.controls.runEnded = true;
        }
    }
    if (check.showNotice) {
        t.controls.endNotice = true;
    }
}

void clearView(TickContext& t) {
    if (t.canvas != nullptr) {
        clearPhase(*t.canvas);
    }
}

void clockAndViewPhases(TickContext& t, const SprayMarks* marks) {
    SimulationState& s = t.s;
    clockPhase(s);
    showClock(t.controls, s);
    if (t.canvas != nullptr) {
        scatterDrawingPhase(s, *t.canvas);
        clumpDrawingPhase(s, *t.canvas);
        if (marks != nullptr) {
            sprayMarkDrawing(*t.canvas, *marks);
        }
        // Comes before drift and steering, so the picture shows the searchers as they stood before
        // this tick's steering.
        searcherDrawingPhase(s, *t.canvas);
    }
    driftPhase(s, t.rng);
    steeringPhase(s, steeringFrom(t.controls));
    lineKeepingPhase(s);
    if (t.noticing != nullptr) {
        // Parked searchers fill the end of the row, so the one before the first of them is the
        // last who looks.
        noticePhase(s, firstParkedSearcher(s) - 1, *t.noticing);
    }
    if (t.canvas != nullptr) {
        patchDrawingPhase(s, *t.canvas, t.controls.showAll, t.noticing);
    }
    if (t.seen != nullptr) {
        patchSightingPhase(s, firstParkedSearcher(s) - 1, *t.seen, t.rows);
        keepNoticed(t.noticing, *t.seen);
    }
}

void noticeWhileHalted(TickContext& t) {
    if (t.noticing != nullptr) {
        noticePhase(t.s, firstParkedSearcher(t.s) - 1, *t.noticing);
    }
}

void hideParkedRows(Controls& c, const SimulationState& s) {
    for (int k = firstParkedSearcher(s); k <= kSearchers; ++k) {
        c.spray[k].visible = false;
        for (Box& box : c.steer[k]) {
            box.visible = false;
        }
    }
}

void footControlsLoad(Controls& c) {
    c.motion = Motion::Move;
    c.endNotice = false;
}

void footLoadAndRows(SimulationState& s, Controls& c) {
    // Must come first: hideParkedRows reads from the state who is parked.
    footLoad(s);
    hideParkedRows(c, s);
}

}  // namespace vornell
