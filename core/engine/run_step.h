#pragma once

#include <functional>

#include "core/base/canvas.h"
#include "core/base/rng.h"
#include "core/engine/organisation.h"
#include "core/operation/controls.h"
#include "core/operation/sight.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"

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

    // From now on each tick that runs reports the patches it showed in sight squares. A tick
    // costs a little more, and nothing of the run differs.
    void reportSightings() { reporting_ = true; }
    // The patches the last tick that ran showed in some sight square: none when it drew
    // nothing, or before sightings were asked for.
    const SeenPatches& seen() const { return seen_; }

    // Plays one tick over the record s with the run's generator and controls, drawing on
    // canvas where there is one; onResults is called the moment the tick asks for the
    // results. Returns false, and changes nothing, when the run must hold: the tick could
    // carry a counter of the run out of its range.
    bool play(SimulationState& s, Rng& rng, Controls& c, Canvas* canvas,
              std::function<void()> onResults);

  private:
    Organisation organisation_;
    RunLog* log_ = nullptr;
    bool reporting_ = false;
    SeenPatches seen_;
};

}  // namespace vornell
