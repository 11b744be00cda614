#pragma once

#include "ui/operation/foot_screen.h"
#include "ui/widgets/display_box.h"

class QLabel;

namespace vornell {

// Every searcher sprays what it finds, and the whole line halts while anyone looks out or
// treats: the view stands, a halt display counts the ticks still to wait, and the clock
// runs once for each spraying searcher. Near the end of the strip the tick itself shows the
// results, and the run stops there.
class operate4AllSpHalt : public FootScreen {
    Q_OBJECT

  public:
    operate4AllSpHalt(SimulationState& s, Rng& rng);

  private:
    QLabel* lblHalt_;
    DisplayBox* txthalt_;
};

}  // namespace vornell
