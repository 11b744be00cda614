/*
 * Plays a copy of a run on with a reference crew, and counts from two logs what was found between
 * them. In each tick the crew decides from the watched view, its clicks go to the controls, the
 * run ticks, and only then do the watch and the places take in the new state.
 */
#include "core/replay/crew_from_here.h"

#include <memory>
#include <optional>
#include <string>

#include "core/crews/click.h"
#include "core/crews/crew_run.h"
#include "core/crews/observation.h"
#include "core/debrief/figures.h"

namespace vornell {

namespace {

// A member without a track keeps a default point, so index k still means member k.
std::vector<FieldPoint> placesOf(const RunLog& log) {
    std::vector<FieldPoint> at(static_cast<std::size_t>(log.team.members) + 1);
    for (int k = 1; k <= log.team.members && k < static_cast<int>(log.tracks.size()); ++k) {
        const std::vector<FieldPoint>& track = log.tracks[static_cast<std::size_t>(k)];
        if (!track.empty()) {
            at[static_cast<std::size_t>(k)] = track.back();
        }
    }
    return at;
}

}  // namespace

CrewFromHere crewFromHere(const HeadlessRun& from, int fromTick, std::uint32_t seed,
                          CrewKind kind) {
    HeadlessRun run(from);
    const Organisation o = run.organisation();
    std::unique_ptr<Crew> crew = makeCrew(kind, seed);
    ViewWatch watch(o);
    watch.afterLoad(run.record(), run.controls());
    CrewFromHere out;
    ClickList decided;
    out.kind = kind;
    out.fromTick = fromTick;
    if (run.log() != nullptr) {
        out.places.push_back(placesOf(*run.log()));
    }
    // The limit counts the ticks before the takeover too: with fromTick at kCrewTickLimit the crew
    // plays none, and places holds at most the starting positions.
    while (run.running() && fromTick + out.ticks < kCrewTickLimit && !crewStripDone(run)) {
        crew->decide(watch.current(), decided);
        for (const ControlId id : decided) {
            applyClick(o, run.controls(), id);
        }
        if (!run.tick()) {
            break;
        }
        ++out.ticks;
        watch.afterTick(run.record(), run.controls(), run.seen());
        if (run.log() != nullptr) {
            out.places.push_back(placesOf(*run.log()));
        }
    }
    out.results = run.next();
    if (run.log() != nullptr) {
        out.log = *run.log();
    }
    return out;
}

// Patches are matched by index, so both logs must come from the same field.
FoundFromHere foundFromHere(const RunLog& atTick, const RunLog& atEnd) {
    FoundFromHere f;
    for (std::size_t i = 1; i < atEnd.patches.size(); ++i) {
        const LoggedPatch& p = atEnd.patches[i];
        // Where it lay as the log started, as the debrief counts the strip's patches.
        if (!p.placed || !atEnd.team.strip.holds(p.at.x)) {
            continue;
        }
        // A patch that atTick has no entry for counts as still to find.
        if (i < atTick.patches.size() && atTick.patches[i].found) {
            continue;
        }
        ++f.toFind;
        // Only patches already counted in toFind get here, so found never exceeds it.
        f.found += patchFate(atEnd, p) == PatchFate::FoundInStrip ? 1 : 0;
    }
    return f;
}

}  // namespace vornell
