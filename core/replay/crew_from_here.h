#pragma once

#include <cstdint>
#include <vector>

#include "core/crews/crew.h"
#include "core/engine/headless_run.h"
#include "core/engine/results.h"
#include "core/state/run_log.h"

namespace vornell {

// A reference crew that takes a run over where it stands and plays on to the end of the
// strip, as a crew plays a whole run: it looks at the view from then on and clicks.
struct CrewFromHere {
    CrewKind kind = CrewKind::Perfect;
    int fromTick = 0;  // the ticks the run had played when the crew took over
    int ticks = 0;     // the ticks the crew played
    // Where each member (1..the team) stood as the crew took over and after each of its
    // ticks: places[i][k] after fromTick + i ticks (index 0 of each unused).
    std::vector<std::vector<FieldPoint>> places;
    RunLog log;  // the run's log as the crew's end left it, the ticks before it included
    Results results;
};

// The crew of kind playing on from where the run from stands (it must keep its log), after
// fromTick ticks of the field that seed makes.
CrewFromHere crewFromHere(const HeadlessRun& from, int fromTick, std::uint32_t seed,
                          CrewKind kind = CrewKind::Perfect);

// The strip's patches a run still had to find at a tick, and how many of them it found by
// its end: the patches that lay in the strip as the log started and had not been sprayed
// by the tick, and of those the ones sprayed inside the strip by the end (the debrief's
// "Found in the strip").
struct FoundFromHere {
    int toFind = 0;
    int found = 0;
};
FoundFromHere foundFromHere(const RunLog& atTick, const RunLog& atEnd);

}  // namespace vornell
