#pragma once

#include "ui/operation/foot_screen.h"

namespace vornell {

// A team with a dedicated sprayer whose searchers move on: the line never waits. A
// searcher who reports a patch stands until the sprayer reaches it and then catches up;
// the sprayer serves the line while it moves away and follows it back to its home place;
// any other searcher can be held back with its Stay box.
class operate4DedSch : public FootScreen {
    Q_OBJECT

  public:
    operate4DedSch(SimulationState& s, Rng& rng);
};

}  // namespace vornell
