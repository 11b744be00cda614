#pragma once

#include <QCheckBox>
#include <string>

#include "core/operation/sight.h"
#include "support/run.h"

namespace vornell::test {

// A trainee who checks a searcher's (or vehicle's) Spray box as soon as a patch shows in
// its sight square while it is idle, and otherwise lets the run go. Reads the record only
// to decide; acts by clicking, as a person does.
inline void sprayWhatIsSeen(Run& run, int members) {
    const SimulationState& s = run.state();
    for (int k = 1; k <= members; ++k) {
        auto* spray = run.screen->findChild<QCheckBox*>(
            QString::fromStdString("chk" + std::to_string(k) + "Spray"));
        if (spray == nullptr || spray->isHidden() || spray->isChecked() || s.sprayTicks[k] != 0 ||
            s.sprayCheckTicks[k] != 0) {
            continue;
        }
        if (firstPatchInSight(s, k) != 0) {
            run.click("chk" + std::to_string(k) + "Spray");
        }
    }
}

// n ticks with that trainee at the controls, each tick followed by the trainee's look.
inline void playWithTrainee(Run& run, int n, int members) {
    for (int i = 0; i < n; ++i) {
        run.tick();
        sprayWhatIsSeen(run, members);
    }
}

}  // namespace vornell::test
