#include "core/crews/crew_run.h"

#include "core/crews/click.h"
#include "core/debrief/swept.h"

namespace vornell {

namespace {

// The strip is done: the screens that open the results by themselves near the end of the
// strip have opened them; the moving line shows its end notice once the whole line is in
// place at the end. The vehicles' notice shows once either vehicle nears the end, and
// never when their stops leave neither on its start line, so by vehicle the strip is done
// once every vehicle's sight has left the patches behind.
bool stripDone(const HeadlessRun& run) {
    if (run.resultsRequested() || !run.running()) {
        return true;
    }
    if (run.organisation() == Organisation::AllSprayMoveOn) {
        return run.stripEnded();
    }
    if (run.organisation() != Organisation::Vehicles) {
        return false;
    }
    const SimulationState& s = run.record();
    constexpr int kPatchBandTop = 250;
    for (int k = 1; k <= s.searcherCount && k <= 2; ++k) {
        if (s.scrollY + s.searcherY[k] + s.sightPx >= kPatchBandTop) {
            return false;
        }
    }
    return true;
}

}  // namespace

CrewRun playCrewRun(std::uint32_t seed, const Selection& selection, CrewKind kind,
                    std::optional<int> endTick) {
    HeadlessRun run(seed, selection);
    run.keepLog();
    const Organisation o = run.organisation();
    std::unique_ptr<Crew> crew = makeCrew(kind, seed);
    ViewWatch watch(o);
    watch.afterLoad(run.record(), run.controls());
    CrewRun out;
    out.kind = kind;
    int ticks = 0;
    while (run.running() && ticks < kCrewTickLimit) {
        if (stripDone(run) && ticks >= endTick.value_or(0)) {
            break;
        }
        for (const std::string& name : crew->decide(watch.current())) {
            if (applyClick(o, run.controls(), name)) {
                out.clicks.push_back({.beforeTick = ticks + 1, .control = name});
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
    out.log = *run.log();
    out.debrief = debriefFigures(out.log, sweptRects(out.log));
    return out;
}

}  // namespace vornell
