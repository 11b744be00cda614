#pragma once

#include "dedicated_sprayer/request_phase.h"
#include "dedicated_sprayer/sprayer_displays.h"
#include "foot/foot_screen.h"

class QRadioButton;

namespace vornell {

// A team with a dedicated sprayer whose searchers halt: while a sprayer request is active
// the whole scene stands still (no scroll, no redraw, the clock runs on) and the walk to
// the patch builds up on the last frame; during the treatment the line moves on, or waits
// while Stay is selected.
class operate4DedHalt : public FootScreen {
    Q_OBJECT

  public:
    operate4DedHalt(SimulationState& s, Rng& rng);

    void load() override;

  protected:
    void tick() override;
    // Each request served runs the clock a tick; Stay holds the view back by the pixel
    // that the clock phase moves it.
    ComingTick comingTick() const override;

  private:
    // The sprayer request phase with its controls: the clock boxes, Stay withdrawn by a
    // walk step, the Spray box of a request that has ended.
    void requestPhase();
    // Halt test: true when a request is active and the tick ends here, with the halt
    // display showing the ticks the request has left.
    bool haltTest();
    // End-of-search test: the results once the view is past the field's top, the end
    // notice near it.
    // The sprayer phase with its controls: the spray display and Stay during a treatment;
    // Move again and both withdrawn on the way home.
    void sprayerPhaseShown();
    void withdrawStay();

    QRadioButton* optStay_;
    SprayerDisplays displays_;
};

}  // namespace vornell
