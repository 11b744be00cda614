#include "core/vehicle/vehicle_phases.h"

#include <algorithm>
#include <cmath>

#include "core/operation/palette.h"
#include "core/operation/phases.h"
#include "core/operation/sight.h"
#include "core/operation/spray_phase.h"

namespace vornell {

namespace {

// The view moves back by shift px over the field: every vehicle rises shift px on the
// view, so none changes its place on the field.
void moveViewBack(SimulationState& s, int shift) {
    s.scrollY = static_cast<i16>(s.scrollY + shift);
    for (int k = 1; k <= vehiclesInUse(s); ++k) {
        s.searcherY[k] = static_cast<i16>(s.searcherY[k] - shift);
    }
}

// With two vehicles, vehicle k on the line brings the other one up to 120 when it lies
// lower, and otherwise the view moves back by 1 px, which the clock's 1 px cancels.
void reanchorOnOther(SimulationState& s, int k) {
    if (s.searcherY[k] != kReanchorY) {
        return;
    }
    const int other = 3 - k;
    moveViewBack(s, std::max(s.searcherY[other] - kVehicleStartY, 1));
}

}  // namespace

Strip vehicleStrip(const SimulationState& s) {
    const int n = vehiclesInUse(s);
    if (n == 0) {
        return {};
    }
    return {kFirstLaneX - s.sightPx, kFirstLaneX + s.sightPx * (2 * n - 1)};
}

bool inVehicleStrip(const SimulationState& s, int x) {
    return vehicleStrip(s).holds(x);
}

void placeVehicles(SimulationState& s) {
    const int n = vehiclesInUse(s);
    for (int k = 1; k <= 2; ++k) {
        if (k <= n) {
            s.searcherX[k] = static_cast<i16>(kFirstLaneX + 2 * (k - 1) * s.sightPx);
            s.searcherY[k] = kVehicleStartY;
        } else {
            s.searcherY[k] = kParkedVehicleY;
        }
    }
}

void reanchorPhase(SimulationState& s) {
    if (vehiclesInUse(s) == 1) {
        if (s.searcherY[1] == kReanchorY) {
            moveViewBack(s, kReanchorY - kVehicleStartY);
        }
    } else if (vehiclesInUse(s) == 2) {
        // Vehicle 2's test sees the values vehicle 1's shift has left.
        reanchorOnOther(s, 1);
        reanchorOnOther(s, 2);
    }
}

bool stopPhase(SimulationState& s, int k, const PatchRows* rows, const FieldNoticing* noticing) {
    ageSprayAction(s, k, kLookOutWindow);
    // Every patch in the square is treated in this one stop; a find restarts the stop's
    // remaining time rather than adding to it, so the finds come to the same in any order.
    // Under a field preset only the patches the vehicle has noticed are treated.
    const auto find = [&s, k, noticing](int p) {
        if (inSight(s, k, s.patchX[p], s.patchY[p] - s.scrollY) && noticedPatch(noticing, p)) {
            // A vehicle's finds are not counted against the strip.
            sprayPatch(s, p, false);
            s.sprayTicks[k] = kStopPerFind;
            s.sprayBusy[k] = 1;
        }
    };
    if (rows != nullptr && rows->fits(s)) {
        const int y = s.searcherY[k] + s.scrollY;
        for (const int p : rows->between(y - s.sightPx, y + s.sightPx)) {
            find(p);
        }
    } else {
        for (int p = 1; p <= s.patchCount; ++p) {
            find(p);
        }
    }
    s.sprayTicks[k] = static_cast<i16>(s.sprayTicks[k] - 1);
    // The vehicle stands on the ground while the view moves on.
    s.searcherY[k] = static_cast<i16>(s.searcherY[k] + 1);
    return endSprayActionIfDone(s, k);
}

bool endNoticeDue(const SimulationState& s) {
    if (s.scrollY > kEndNoticeScroll) {
        return false;
    }
    // A vehicle that has stood for a while is lower on the view than 120, but it still
    // reaches the ground at which a vehicle that never stopped gets the notice: its place
    // on the field is what counts. At y 120 this is the plain test of the view.
    const int n = vehiclesInUse(s);
    for (int k = 1; k <= n; ++k) {
        if (s.scrollY + s.searcherY[k] <= kEndNoticeScroll + kVehicleStartY) {
            return true;
        }
    }
    return n == 0;
}

void vehicleDrawingPhase(const SimulationState& s, Canvas& canvas) {
    canvas.setPenWidth(4);
    for (int k = 1; k <= vehiclesInUse(s); ++k) {
        canvas.setForeColor(kSearcherColour[k]);
        canvas.setFillColor(kSearcherColour[k]);
        canvas.line(s.searcherX[k], s.searcherY[k] - 2, s.searcherX[k], s.searcherY[k] + 4);
    }
    canvas.setPenWidth(1);
    canvas.setForeColor(palette::black);
    canvas.setFillColor(palette::black);
}

void vehiclePatchDrawingPhase(const SimulationState& s, Canvas& canvas, bool showAll,
                              const FieldNoticing* noticing) {
    canvas.setForeColor(palette::black);
    canvas.setFillColor(palette::black);
    const int n = vehiclesInUse(s);
    const auto drawSeen = [&](int k, int p, int px, int py) {
        if (k <= n && inSight(s, k, px, py) && noticedPatch(noticing, p)) {
            drawCluster(canvas, px, py, clusterFor(s, k, px, py));
        }
    };
    for (int p = 1; p <= s.patchCount; ++p) {
        const int px = s.patchX[p];
        const int py = s.patchY[p] - s.scrollY;
        if (showAll) {
            drawShownPatch(canvas, px, py);
        } else {
            drawSeen(1, p, px, py);
        }
        drawSeen(2, p, px, py);
    }
}

}  // namespace vornell
