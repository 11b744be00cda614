// The perfect crew taking a run over at a tick, and what each found from then on.
#include <gtest/gtest.h>

#include "core/crews/crew_run.h"
#include "core/replay/crew_from_here.h"

namespace vornell {
namespace {

// A crew that takes over before the first tick plays the crew's own whole run.
TEST(CrewFromHere, FromTheStartIsTheCrewsWholeRun) {
    const std::uint32_t seed = 4242;
    for (const Selection& selection : {Selection{.team = 5, .cont = true, .sight = 15},
                                       Selection{.team = 6, .sprayer = true, .sight = 15},
                                       Selection{.vehicle = true, .team = 2, .sight = 35}}) {
        HeadlessRun run(seed, selection);
        run.keepLog();
        const CrewFromHere crew = crewFromHere(run, 0, seed);
        const CrewRun whole = playCrewRun(seed, selection, CrewKind::Perfect);
        EXPECT_EQ(crew.results, whole.results) << selection.team;
        EXPECT_EQ(crew.ticks, whole.ticks);
        EXPECT_EQ(crew.places.size(), static_cast<std::size_t>(crew.ticks) + 1);
        EXPECT_EQ(crew.log.tracks[1], whole.log.tracks[1]);
    }
}

// Taken over later, the crew plays on from that run's state: what the run had found by
// then stays found, and its places begin where the run's line stood.
TEST(CrewFromHere, GoesOnFromTheRunsState) {
    const Selection selection{.team = 5, .cont = true, .sight = 15};
    HeadlessRun run(777, selection);
    run.keepLog();
    for (int t = 0; t < 300; ++t) {
        run.tick();
    }
    const CrewFromHere crew = crewFromHere(run, 300, 777);
    EXPECT_EQ(crew.fromTick, 300);
    EXPECT_EQ(crew.places.front()[3], run.log()->tracks[3].back());
    for (std::size_t p = 1; p < run.log()->patches.size(); ++p) {
        if (run.log()->patches[p].found) {
            EXPECT_TRUE(crew.log.patches[p].found) << p;
        }
    }
    EXPECT_GT(crew.ticks, 1000) << "the crew plays on to the end of the strip";
}

TEST(CrewFromHere, FoundFromHereCountsTheStripsPatchesLeft) {
    RunLog atTick;
    atTick.team.strip = {100, 200};
    const auto patch = [](int x, bool seen, bool found, int foundX) {
        return LoggedPatch{
            .at = {x, 500}, .placed = true, .seen = seen, .found = found, .foundAt = {foundX, 500}};
    };
    atTick.patches = {
        {},
        patch(150, true, true, 150),  // 1: found before the tick
        patch(150, false, false, 0),  // 2: found after it, in the strip
        patch(120, true, false, 0),   // 3: never found
        patch(300, true, false, 0),   // 4: off the strip, found off it later
        patch(199, false, false, 0),  // 5: found after the tick, but out of the strip
        LoggedPatch{},                // 6: never placed
    };
    RunLog atEnd = atTick;
    atEnd.patches[2].found = true;
    atEnd.patches[2].foundAt = {160, 500};
    atEnd.patches[4].found = true;
    atEnd.patches[4].foundAt = {300, 500};
    atEnd.patches[5].found = true;
    atEnd.patches[5].foundAt = {205, 500};
    const FoundFromHere f = foundFromHere(atTick, atEnd);
    EXPECT_EQ(f.toFind, 3);  // 2, 3 and 5
    EXPECT_EQ(f.found, 1);   // 2 alone was sprayed inside the strip
}

}  // namespace
}  // namespace vornell
