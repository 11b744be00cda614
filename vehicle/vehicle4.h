#pragma once

#include <array>

#include "foot/operation_screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vornell {

// The search by one or two vehicles driving side by side in straight lanes. Checking a
// vehicle's Spray box stops it: its officers treat every patch in its sight square, the
// vehicle stands while the view scrolls on, and it drives on when the stop is over. One
// tick is 1/6 s of simulated time.
class Vehicle4 : public OperationScreen {
    Q_OBJECT

  public:
    static constexpr int kTickMs = 140;

    Vehicle4(SimulationState& s, Rng& rng);

    void load() override;

  protected:
    void tick() override;
    // The Spray boxes checked, and a re-anchoring's move of the view back by 370 px.
    ComingTick comingTick() const override;

  private:
    void stopIfAsked(int k);
    void showClock();

    QLineEdit* txtMin_;
    QLineEdit* txtSec_;
    QCheckBox* chkShow_;
    QRadioButton* optMove_;
    std::array<QCheckBox*, 3> spray_{};  // vehicles 1 and 2
    QLabel* lblOver_;
};

}  // namespace vornell
