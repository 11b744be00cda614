#pragma once

#include <array>

#include "dedicated_sprayer/request_phase.h"
#include "dedicated_sprayer/sprayer_displays.h"
#include "dedicated_sprayer/stay_catch_up.h"
#include "operation/foot_screen.h"

class QCheckBox;

namespace vornell {

// A team with a dedicated sprayer whose searchers move on: the line never waits. A
// searcher who reports a patch stands until the sprayer reaches it and then catches up;
// the sprayer serves the line while it moves away and follows it back to its home place;
// any other searcher can be held back with its Stay box.
class operate4DedSch : public FootScreen {
    Q_OBJECT

  public:
    operate4DedSch(SimulationState& s, Rng& rng);

    void load() override;

  protected:
    void tick() override;

  private:
    // Hides the Stay boxes of the rows outside the team (row 6's always).
    void stayBoxTrim();
    // The sprayer request phase with its controls: the Stay boxes of every served request,
    // the Spray box of a request that has ended.
    void requestPhase();
    // The served searcher's Stay box hidden and unchecked, the others of the team shown.
    void stayBoxesForServed(int k);
    // Spray-total phase with its display. Returns whether a request is active; when none
    // is, every Spray box is unchecked, so a box checked meanwhile, or left waiting, drops.
    bool sprayTotalShown();
    // End of the strip: the results once the view is past the field's top, the end notice
    // near it.
    // The sprayer phase with its controls, made only while no request is active: the
    // spray display and the treated searcher's Stay box during a treatment.
    void sprayerPhaseShown();
    StayBoxes stayBoxes() const;

    std::array<QCheckBox*, kSearchers + 1> stay_{};
    SprayerDisplays displays_;
};

}  // namespace vornell
