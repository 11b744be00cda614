#include "core/crews/crew_run.h"

#include "core/debrief/swept.h"

namespace vornell {

namespace {

// Every vehicle's sight has left the band where patches lie behind it.
bool vehiclesPastThePatches(const SimulationState& s) {
    constexpr int kPatchBandTop = 250;
    for (int k = 1; k <= s.searcherCount && k <= 2; ++k) {
        if (s.scrollY + s.searcherY[k] + s.sightPx >= kPatchBandTop) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The strip is done: the screens that open the results by themselves near the end of the
// strip have opened them; the moving line shows its end notice, which tells the trainee to
// press Next. The vehicles' notice shows once either vehicle reaches the end, so by vehicle
// the strip is done once it shows and every vehicle's sight has left the patches behind:
// a crew plays at least as far as the trainee is told to, and a vehicle that stood does
// not leave its strip unfinished.
bool crewStripDone(const HeadlessRun& run) {
    if (run.resultsRequested() || !run.running()) {
        return true;
    }
    switch (run.organisation()) {
        case Organisation::AllSprayMoveOn:
            return run.stripEnded();
        case Organisation::Vehicles:
            return run.stripEnded() && vehiclesPastThePatches(run.record());
        default:
            return false;
    }
}

LoadedCrewRun loadCrewRun(std::uint32_t seed, const Selection& selection) {
    LoadedCrewRun loaded{.seed = seed, .run = HeadlessRun(seed, selection)};
    loaded.run.keepLog();
    return loaded;
}

CrewRun playCrewRun(std::uint32_t seed, const Selection& selection, CrewKind kind,
                    std::optional<int> endTick) {
    return playCrewRun(loadCrewRun(seed, selection), kind, endTick);
}

CrewRun playCrewRun(LoadedCrewRun loaded, CrewKind kind, std::optional<int> endTick) {
    HeadlessRun& run = loaded.run;
    run.makeLogRoom();  // a copy of the loading has none
    const Organisation o = run.organisation();
    std::unique_ptr<Crew> crew = makeCrew(kind, loaded.seed);
    ViewWatch watch(o);
    watch.afterLoad(run.record(), run.controls());
    CrewRun out;
    out.kind = kind;
    ClickList decided;
    int ticks = 0;
    while (run.running() && ticks < kCrewTickLimit) {
        if (crewStripDone(run) && ticks >= endTick.value_or(0)) {
            break;
        }
        crew->decide(watch.current(), decided);
        for (const ControlId id : decided) {
            if (applyClick(o, run.controls(), id)) {
                out.clicks.push_back({.beforeTick = ticks + 1, .control = id});
            }
        }
        if (!run.tick()) {
            break;
        }
        ++ticks;
        watch.afterTick(run.record(), run.controls(), run.seen());
    }
    out.results = run.next();
    out.ticks = ticks;
    out.held = run.held();
    out.log = run.takeLog();
    out.reachedPercent = stripReachedPercent(run.record(), out.log.team);
    out.debrief = debriefFigures(out.log, sweptRects(out.log));
    return out;
}

}  // namespace vornell
