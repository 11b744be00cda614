#pragma once

#include "ui/operation/foot_screen.h"

namespace vornell {

// A team with a dedicated sprayer whose searchers halt: while a sprayer request is active
// the whole scene stands still (no scroll, no redraw, the clock runs on) and the walk to
// the patch builds up on the last frame; during the treatment the line moves on, or waits
// while Stay is selected.
class operate4DedHalt : public FootScreen {
    Q_OBJECT

  public:
    operate4DedHalt(SimulationState& s, Rng& rng);
};

}  // namespace vornell
