#pragma once

#include "foot/foot_screen.h"
#include "halting_line/halting_phases.h"

class QLabel;
class QLineEdit;

namespace vornell {

// Every searcher sprays what it finds, and the whole line halts while anyone looks out or
// treats: the view stands, a halt display counts the ticks still to wait, and the clock
// runs once for each spraying searcher. Near the end of the strip the tick itself shows the
// results, and the run stops there.
class operate4AllSpHalt : public FootScreen {
    Q_OBJECT

  public:
    operate4AllSpHalt(SimulationState& s, Rng& rng);

    void load() override;

  protected:
    void tick() override;
    // Each searcher spraying also runs the clock a tick.
    ComingTick comingTick() const override;

  private:
    void sprayPhases();
    // The halt test with its display. Returns false when the line stands and the tick ends.
    bool haltTestGoesOn();
    void showHaltDisplay();
    void hideHaltDisplay();
    void showResultsFromTick() override;

    QLabel* lblHalt_;
    QLineEdit* txthalt_;
};

}  // namespace vornell
