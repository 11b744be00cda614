#pragma once

#include "ui/operation/operation_screen.h"

namespace vornell {

// The search by one or two vehicles driving side by side in straight lanes. Checking a
// vehicle's Spray box stops it: its officers treat every patch in its sight square, the
// vehicle stands while the view scrolls on, and it drives on when the stop is over. One
// tick is 1/6 s of simulated time.
class Vehicle4 : public OperationScreen {
    Q_OBJECT

  public:
    Vehicle4(SimulationState& s, Rng& rng);
};

}  // namespace vornell
