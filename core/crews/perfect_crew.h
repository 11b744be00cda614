#pragma once

#include <vector>

#include "core/crews/crew.h"

namespace vornell {

// The perfect crew: a greedy, attentive player under the screens' rules.
// - It notices every drawn patch on the first tick it is drawn.
// - It asks at once for the spray of the searcher (or vehicle) that sees it; on the
//   dedicated screens it makes the request the moment the sprayer can take one, the patch
//   that would leave sight first before the others.
// - It keeps every searcher on its lane: searcher 1 always steers right (the line keeping
//   holds it on its lane), every other searcher steers right whenever it is on or left
//   of its lane, so that it stays within 1 px right of it and the sight squares tile the
//   strip on every tick.
// - It holds a patch in sight that the sprayer cannot reach yet: Stay on the halting
//   dedicated screen while a treatment would let the patch leave sight, the searcher's
//   Stay box on the moving dedicated screen.
// - It realigns only when steering back would take longer than the 240 ticks Align costs.
class PerfectCrew : public Crew {
  public:
    void decide(const Observation& view, ClickList& clicks) override;

    // A patch waiting for the dedicated sprayer: who sees it, where, the ticks it has left
    // in sight while the field moves on, and the ticks the sprayer's walk to it would take.
    struct Waiting {
        int searcher = 0;
        int y = 0;
        int slack = 0;
        int walk = 0;
    };

  private:
    std::vector<Waiting> waiting_;  // the last decision's, its room kept for the next
};

}  // namespace vornell
