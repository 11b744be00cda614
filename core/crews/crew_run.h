#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/crews/click.h"
#include "core/crews/crew.h"
#include "core/debrief/figures.h"
#include "core/engine/headless_run.h"
#include "core/engine/results.h"
#include "core/state/run_log.h"

namespace vornell {

// One click a crew made: the control, and the tick (from 1) before which it came.
struct CrewClick {
    int beforeTick = 0;
    ControlId control;

    friend bool operator==(const CrewClick&, const CrewClick&) = default;
};

// A whole run played by a reference crew, headless: what the results screen and the
// debrief would show for it.
struct CrewRun {
    CrewKind kind = CrewKind::Perfect;
    Results results;                // the results screen's eleven figures
    int ticks = 0;                  // ticks of TimeMove the crew played
    int reachedPercent = 0;         // how far along the strip the run got, as the note says
    bool held = false;              // the run held at a counter's limit before its end
    std::vector<CrewClick> clicks;  // every click the crew made, in order
    // The debrief's figures: how much of the strip the sight squares swept, and what became
    // of the strip's patches (found, missed though seen, missed never seen).
    DebriefFigures debrief;
    RunLog log;  // where the team went and every patch's fate, for the debrief's map
};

// Plays the field of seed with the choices of selection, the crew of kind making every
// click, until the end of the strip (the end notice shows, or the tick opens the results
// screen itself) or, when endTick is given and later, until the crew has played endTick
// ticks; then the results are those a Next would show (or those the tick opened). Needs
// no window and shares nothing: any number of crew runs may play at once, one per
// thread, and the same arguments always give the same run.
CrewRun playCrewRun(std::uint32_t seed, const Selection& selection, CrewKind kind,
                    std::optional<int> endTick = {});

// A run as every crew starts it: the field of seed loaded with the choices of a selection,
// its log kept, no tick played. The crews of one field and selection differ only in their
// clicks, so each may play on from its own copy of one loading.
struct LoadedCrewRun {
    std::uint32_t seed = 0;
    HeadlessRun run;
};

LoadedCrewRun loadCrewRun(std::uint32_t seed, const Selection& selection);

// Plays loaded on as playCrewRun plays the run of its seed and selection: the same run,
// click for click and figure for figure. Pass a copy to play the same loading again.
CrewRun playCrewRun(LoadedCrewRun loaded, CrewKind kind, std::optional<int> endTick = {});

// Whether a crew playing run has done its strip: the results have opened, the run has
// stopped, or the strip is ending as far as the trainee would be told to go on.
bool crewStripDone(const HeadlessRun& run);

// The ticks after which a crew run stops in any case: no strip takes this long.
inline constexpr int kCrewTickLimit = 30000;

}  // namespace vornell
