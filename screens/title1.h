#pragma once

#include <cstdint>

#include "platform/rng.h"
#include "platform/window.h"
#include "state/simulation_state.h"

class QPushButton;

namespace vornell {

// The title screen. Its load seeds the run's generator and sets the line's left lane.
class Title1 : public Window {
    Q_OBJECT

  public:
    explicit Title1(QWidget* parent = nullptr);

    // Reads: nothing. Writes: the generator's seed, lineLeftX.
    void load(SimulationState& s, Rng& rng, std::uint32_t seed);

  signals:
    void nextClicked();

  private:
    QPushButton* cmdNext_;
};

}  // namespace vornell
