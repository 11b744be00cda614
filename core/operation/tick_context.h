#pragma once

#include <functional>

#include "core/base/canvas.h"
#include "core/base/rng.h"
#include "core/operation/controls.h"
#include "core/operation/noticing.h"
#include "core/operation/patch_rows.h"
#include "core/operation/sight.h"
#include "core/state/simulation_state.h"

namespace vornell {

// What an operation tick works over besides the record: the run's generator, the values
// of the screen's controls, and the view. With no canvas the tick draws nothing and does
// no drawing work; nothing else of the run differs.
struct TickContext {
    SimulationState& s;
    Rng& rng;
    Controls& controls;
    Canvas* canvas = nullptr;
    // Where given, filled with the patches the patch drawing showed in some sight square
    // (ShowAll plays no part). A tick without a patch drawing phase leaves it empty. It is
    // an output only: the run is the same with or without it.
    SeenPatches* seen = nullptr;
    // The run's noticing in a field preset; none under Sure, where a patch in a sight square
    // is seen at once and the tick is exactly the rules' tick.
    FieldNoticing* noticing = nullptr;
    // Where given, the patches of the loaded field by row, which the passes over the
    // patches in the sight squares read instead of every patch. Speed only: the run is the
    // same with or without it.
    const PatchRows* rows = nullptr;
    // Called the moment a tick asks for the results, before the rest of the tick runs, so
    // that the results screen reads the record as it stands then.
    std::function<void()> onResults;
};

// The tick asks for the results screen. Writes: controls.resultsRequests.
inline void requestResults(TickContext& t) {
    ++t.controls.resultsRequests;
    if (t.onResults) {
        t.onResults();
    }
}

}  // namespace vornell
