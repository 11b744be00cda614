#include "core/engine/run_step.h"

#include <utility>

#include "core/engine/operation.h"
#include "core/operation/run_limits.h"
#include "core/operation/run_observation.h"
#include "core/operation/tick_context.h"

namespace vornell {

bool RunStep::play(SimulationState& s, Rng& rng, Controls& c, Canvas* canvas,
                   std::function<void()> onResults) {
    if (runMustHold(s, comingTick(organisation_, c))) {
        return false;
    }
    // A tick may uncheck the box of an action it ends: the log takes them before it.
    const SprayAsked asked = sprayAsked(c);
    TickContext t{.s = s,
                  .rng = rng,
                  .controls = c,
                  .canvas = canvas,
                  .seen = reporting_ ? &seen_ : nullptr,
                  .onResults = std::move(onResults)};
    // A tick that draws nothing (a halted one) shows nothing in sight.
    seen_.clear();
    operationTick(organisation_, t);
    if (log_ != nullptr) {
        observeRun(*log_, s, asked);
    }
    return true;
}

}  // namespace vornell
