#pragma once

#include "ui/operation/foot_screen.h"

namespace vornell {

// Every searcher sprays what it finds and the line moves on: a searcher who treats a
// patch stands while the others march, then catches up at twice their speed.
class Operate4AllSpSch : public FootScreen {
    Q_OBJECT

  public:
    Operate4AllSpSch(SimulationState& s, Rng& rng);
};

}  // namespace vornell
