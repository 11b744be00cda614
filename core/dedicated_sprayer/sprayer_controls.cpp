/*
 * Carries values between the controls and the phases of the dedicated sprayer. Checked boxes go in
 * as plain arrays, and what a phase did comes back as cleared boxes and display values.
 */
#include "core/dedicated_sprayer/sprayer_controls.h"

#include "core/operation/foot_tick.h"

namespace vornell {

SprayBoxes sprayBoxesFrom(const Controls& c) {
    SprayBoxes boxes{};
    for (int k = 1; k <= kSprayerRequests; ++k) {
        boxes[k] = c.spray[k].checked;
    }
    return boxes;
}

RequestOutcomes requestPhaseOnBoxes(TickContext& t, const RequestRules& rules) {
    const RequestOutcomes outcomes =
        sprayerRequestPhase(t.s, sprayBoxesFrom(t.controls), t.canvas, rules, t.noticing);
    for (int k = 1; k <= kSprayerRequests; ++k) {
        // A request that the gate turned away has not ended, so its box stays checked here and it
        // can wait its turn.
        if (outcomes[k].ended) {
            t.controls.spray[k].checked = false;
        }
    }
    return outcomes;
}

StayBoxes stayBoxesFrom(const Controls& c) {
    StayBoxes stay{};
    for (int k = 1; k <= kSprayerRequests; ++k) {
        stay[k] = c.stay[k].checked;
    }
    return stay;
}

bool sprayTotalShown(Controls& c, const SimulationState& s) {
    if (s.sprayTicksTotal > 0) {
        c.halt = {.visible = true, .value = s.sprayTicksTotal};
        return true;
    }
    c.halt = {.visible = false, .value = 0};
    uncheckAllSpray(c);
    return false;
}

int sprayerPhaseShown(TickContext& t, const ReturnRules& rules) {
    const SprayerOutcome outcome = sprayerPhase(t.s, rules);
    if (outcome.treated > 0) {
        // Read after the phase has taken its tick off: a treatment of 40 first shows 39, and its
        // last tick shows 0.
        t.controls.spraying = {.visible = true, .value = t.s.sprayerSprayTicks[outcome.treated]};
    } else {
        t.controls.spraying.visible = false;
    }
    return outcome.treated;
}

}  // namespace vornell
