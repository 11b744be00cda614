#pragma once

#include "core/base/rng.h"
#include "core/state/simulation_state.h"
#include "ui/widgets/window.h"

namespace vornell {

// The explanation screen. Its load generates the field's clumps and patch count.
class Expl2 : public Window {
    Q_OBJECT

  public:
    explicit Expl2(QWidget* parent = nullptr);

    // The field generated from seed, the generator seeded with it. Writes: the generator,
    // patchCount, clumps.
    void load(SimulationState& s, Rng& rng, std::uint32_t seed);

  signals:
    void nextClicked();
};

}  // namespace vornell
