#pragma once

#include "core/engine/operation.h"
#include "core/engine/organisation.h"
#include "core/operation/run_limits.h"
#include "core/operation/run_observation.h"
#include "core/operation/tick_context.h"
#include "core/state/run_log.h"

namespace vornell {

// One tick of TimeMove as every driver of a run plays it, the headless run and the
// operation screen alike: the hold check, the Spray boxes as the tick is about to read them,
// the organisation's tick, and then what is kept beside the record (the log's observation,
// the patches the tick showed in sight squares). What a driver does around it is its own:
// a screen copies its widgets into the controls before and shows them after, and stops its
// timer when the run has stopped.
class RunStep {
  public:
    explicit RunStep(Organisation o) : organisation_(o) {}

    Organisation organisation() const { return organisation_; }

    // From now on each tick that runs is observed into log once it has ended. The log must
    // have been started; nullptr stops keeping it.
    void keepLog(RunLog* log) { log_ = log; }

    // Plays one tick of t's run. Where t has a list for the patches in sight it ends up
    // holding those the tick showed in some sight square: none when it drew nothing.
    // Returns false, and changes nothing, when the run must hold: the tick could carry a
    // counter of the run out of its range.
    // Defined here, inline: it runs every tick, and its own work is a few checks around
    // its calls.
    bool play(TickContext& t) const {
        if (runMustHold(t.s, comingTick(organisation_, t.controls))) {
            return false;
        }
        // A tick may uncheck the box of an action it ends: the log takes them before it.
        const SprayAsked asked = sprayAsked(t.controls);
        // A tick that draws nothing (a halted one) shows nothing in sight.
        if (t.seen != nullptr) {
            t.seen->clear();
        }
        operationTick(organisation_, t);
        if (log_ != nullptr) {
            observeRun(*log_, t.s, asked);
            if (t.noticing != nullptr) {
                noteNoticed(*t.noticing, *log_);
            }
        }
        return true;
    }

  private:
    Organisation organisation_;
    RunLog* log_ = nullptr;
};

}  // namespace vornell
