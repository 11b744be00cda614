#include "core/halting_line/halting_phases.h"

#include <algorithm>
#include <numeric>

#include "core/operation/palette.h"
#include "core/operation/phases.h"
#include "core/operation/sight.h"
#include "core/operation/spray_phase.h"

namespace vornell {

namespace {

constexpr int kFindMarkerRadius = 4;

// The first patch in searcher k's sight square, when k is not already treating one, is
// found and sprayed: marked in grey where it lay, and its treatment starts. The marker stays on the
// halted view until the next clear phase.
void findPatchInSight(SimulationState& s, int k, Canvas* canvas, const FieldNoticing* noticing) {
    const std::optional<PatchSpot> spot = sprayPatchInSight(s, k, noticing);
    if (!spot) {
        return;
    }
    s.foundPatchX = static_cast<i16>(spot->x);
    s.foundPatchY = static_cast<i16>(spot->y);
    // The fill style is left as the last moving tick left it: solid once clumps are drawn.
    if (canvas != nullptr) {
        canvas->setForeColor(palette::grey);
        canvas->setFillColor(palette::grey);
        canvas->circle(s.foundPatchX, s.foundPatchY, kFindMarkerRadius);
    }
    s.sprayTicks[k] = kTreatmentTicks;
    s.sprayBusy[k] = 1;
}

}  // namespace

bool haltingSprayPhase(SimulationState& s, int k, Canvas* canvas, const FieldNoticing* noticing) {
    ageSprayAction(s, k, kLookOutTicks);
    findPatchInSight(s, k, canvas, noticing);
    s.sprayTicks[k] = static_cast<i16>(s.sprayTicks[k] - 1);
    // The line stands, but the searcher's time is spent: the clock runs for it.
    clockStep(s);
    return endSprayActionIfDone(s, k);
}

void haltCountPhase(SimulationState& s) {
    const auto first = s.sprayTicks.begin() + 1;
    const auto last = s.sprayTicks.end();
    const int highest = *std::max_element(first, last);
    const bool leads = std::count(first, last, highest) == 1;
    const int count = leads ? highest : std::accumulate(first, last, 0);
    s.sprayTicksTotal = static_cast<i16>(count - 1);
}

LineState haltTest(const SimulationState& s) {
    if (s.sprayTicksTotal > 0) {
        return LineState::Halted;
    }
    return s.sprayTicksTotal == 0 ? LineState::Released : LineState::Moving;
}

EndCheck firstEndCheck(const SimulationState& s) {
    return endCheck(s, 10, 20);
}

}  // namespace vornell
