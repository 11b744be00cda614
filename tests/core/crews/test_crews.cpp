// The reference crews: their rules on small constructed views, determinism, and what they
// find over many field codes.
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <thread>

#include "core/crews/click.h"
#include "core/crews/crew_run.h"
#include "core/crews/perfect_crew.h"
#include "core/crews/typical_crew.h"
#include "core/field/field_code.h"

namespace vornell {
namespace {

using Clicks = std::vector<std::string>;

// A view of a line of four with a sight of 10 m (20 px): lanes at 60, 140, 220, 300, every
// searcher on its lane at y 200, nothing drawn, every row clear, Move selected.
Observation lineOfFour(Organisation o = Organisation::AllSprayMoveOn) {
    Observation v;
    v.organisation = o;
    v.team = 4;
    v.sightPx = 20;
    v.sightDistance = 10;
    for (int k = 1; k <= 4; ++k) {
        v.laneX[k] = 60 + 2 * (k - 1) * 20;
        v.x[k] = v.laneX[k] + (k == 1 ? 0 : 1);
        v.y[k] = 200;
    }
    for (int k = 5; k <= kSearchers; ++k) {
        v.controls.spray[k].visible = false;
        v.controls.steer[k] = {Box{.visible = false}, Box{.visible = false}, Box{.visible = false}};
        v.controls.stay[k].visible = false;
    }
    v.controls.motion = Motion::Move;
    v.controls.stayVisible = false;
    v.controls.halt.visible = false;
    v.controls.spraying.visible = false;
    // Searcher 1 already steers right: the line keeping holds it on its lane.
    v.controls.steer[1][kSteerRight].checked = true;
    return v;
}

// The clicks crew decides on v, by the names the screens give the controls.
Clicks decide(Crew& crew, const Observation& v) {
    ClickList clicks;
    crew.decide(v, clicks);
    Clicks out;
    for (const ControlId id : clicks) {
        out.push_back(controlName(id));
    }
    return out;
}

Clicks perfect(const Observation& v) {
    PerfectCrew crew;
    return decide(crew, v);
}

bool has(const Clicks& clicks, const std::string& name) {
    return std::ranges::find(clicks, name) != clicks.end();
}

TEST(PerfectCrew, AsksForTheSprayOfWhoeverSeesAPatch) {
    struct Case {
        const char* name;
        std::vector<ViewPatch> patches;
        std::vector<int> checked;  // Spray boxes already checked
        Clicks expected;
    };
    const Case cases[] = {
        {"nothing drawn, nothing asked", {}, {}, {}},
        {"one patch, its searcher sprays",
         {{.patch = 7, .searcher = 3, .x = 230, .y = 185}},
         {},
         {"chk3Spray"}},
        {"a searcher already at it is left alone", {{.patch = 7, .searcher = 3}}, {3}, {}},
        {"two patches, two searchers",
         {{.patch = 2, .searcher = 4}, {.patch = 9, .searcher = 1}},
         {},
         {"chk1Spray", "chk4Spray"}},
        {"a patch two see goes to the first of them, who sprays first",
         {{.patch = 5, .searcher = 2}, {.patch = 5, .searcher = 3}},
         {},
         {"chk2Spray"}},
        {"the second of them sprays its own other patch",
         {{.patch = 5, .searcher = 2}, {.patch = 5, .searcher = 3}, {.patch = 6, .searcher = 3}},
         {},
         {"chk2Spray", "chk3Spray"}},
    };
    for (const Organisation o :
         {Organisation::AllSprayMoveOn, Organisation::AllSprayHalt, Organisation::Vehicles}) {
        for (const Case& c : cases) {
            Observation v = lineOfFour(o);
            v.patches = c.patches;
            for (const int k : c.checked) {
                v.controls.spray[k].checked = true;
            }
            Clicks sprays;
            for (const std::string& click : perfect(v)) {
                if (click.ends_with("Spray")) {
                    sprays.push_back(click);
                }
            }
            EXPECT_EQ(sprays, c.expected) << c.name;
        }
    }
}

TEST(PerfectCrew, KeepsEverySearcherOnItsLane) {
    struct Case {
        const char* name;
        int k;
        int offLane;  // x - lane
        int checked;  // the row's checked box, or -1
        Clicks expected;
    };
    const Case cases[] = {
        {"searcher 1 always steers right", 1, 0, -1, {"chk1R"}},
        {"searcher 1 keeps its R", 1, 0, kSteerRight, {}},
        {"on its lane, it steers right", 3, 0, -1, {"chk3R"}},
        {"drifted left, it steers right", 3, -2, -1, {"chk3R"}},
        {"one right of its lane, the row clears", 3, 1, kSteerRight, {"chk3R"}},
        {"one right of its lane and clear, nothing", 3, 1, -1, {}},
        {"pushed right, it steers left", 3, 2, -1, {"chk3L"}},
        {"from A to R takes two clicks", 2, -1, kSteerAhead, {"chk2A", "chk2R"}},
        {"from R to L takes two clicks", 4, 3, kSteerRight, {"chk4R", "chk4L"}},
    };
    for (const Case& c : cases) {
        Observation v = lineOfFour();
        v.controls.steer[1][kSteerRight].checked = false;
        for (int k = 1; k <= 4; ++k) {
            v.controls.steer[k][kSteerRight].checked = k != 1;
            v.x[k] = v.laneX[k] + (k == 1 ? 0 : 1);
        }
        // Rows other than the one under test want nothing: already steering right, one
        // right of the lane... except that one right of the lane clears. Put them on their
        // lanes, steering right.
        for (int k = 1; k <= 4; ++k) {
            v.x[k] = v.laneX[k];
            v.controls.steer[k] = {};
            v.controls.steer[k][kSteerRight].checked = true;
        }
        v.x[c.k] = v.laneX[c.k] + c.offLane;
        v.controls.steer[c.k] = {};
        if (c.checked >= 0) {
            v.controls.steer[c.k][c.checked].checked = true;
        }
        EXPECT_EQ(perfect(v), c.expected) << c.name;
    }
}

TEST(PerfectCrew, RealignsOnlyWhenSteeringBackWouldTakeLonger) {
    Observation v = lineOfFour();
    v.x[3] = v.laneX[3] - 200;  // 233 ticks of steering: less than Align's 240
    v.controls.steer[3][kSteerRight].checked = true;
    EXPECT_FALSE(has(perfect(v), "optAlign"));
    v.x[3] = v.laneX[3] - 210;  // 245 ticks
    EXPECT_TRUE(has(perfect(v), "optAlign"));
    v.controls.motion = Motion::Align;  // asked already
    EXPECT_FALSE(has(perfect(v), "optAlign"));
}

// The halting dedicated screen: the sprayer (at 140, 220) is called for the patch that
// would leave sight first, and Stay holds the field while a treatment would let a waiting
// patch leave sight.
TEST(PerfectCrew, CallsTheSprayerAndHoldsTheFieldWithStay) {
    struct Case {
        const char* name;
        std::optional<int> halt;      // the halt display's count, shown
        std::optional<int> spraying;  // the spray display's count, shown
        bool stayShown;
        Motion motion;
        std::vector<ViewPatch> patches;
        Clicks expected;
    };
    const Case cases[] = {
        {"free: the patch lower on the view goes first",
         {},
         {},
         false,
         Motion::Move,
         {{.patch = 1, .searcher = 1, .x = 60, .y = 190}, {.patch = 2, .searcher = 4, .y = 215}},
         {"chk4Spray"}},
        {"a request active: nothing",
         30,
         {},
         false,
         Motion::Move,
         {{.patch = 1, .searcher = 1, .y = 190}},
         {}},
        {"treating, 10 ticks left, the patch has 30 in sight: no Stay",
         {},
         10,
         true,
         Motion::Move,
         {{.patch = 1, .searcher = 2, .y = 190}},
         {}},
        {"treating, 30 ticks left, the patch has 20 in sight: Stay",
         {},
         30,
         true,
         Motion::Move,
         {{.patch = 1, .searcher = 2, .y = 200}},
         {"optStay"}},
        {"Stay no longer needed: Move",
         {},
         5,
         true,
         Motion::Stay,
         {{.patch = 1, .searcher = 2, .y = 200}},
         {"optMove"}},
        {"two waiting: the second needs two more ticks of slack",
         {},
         16,
         true,
         Motion::Move,
         {{.patch = 1, .searcher = 2, .y = 201}, {.patch = 2, .searcher = 3, .y = 202}},
         {"optStay"}},
        {"the last treatment tick shown: the next request goes in",
         {},
         0,
         true,
         Motion::Stay,
         {{.patch = 1, .searcher = 2, .y = 200}},
         {"chk2Spray", "optMove"}},
    };
    for (const Case& c : cases) {
        Observation v = lineOfFour(Organisation::DedicatedHalt);
        v.sprayer = true;
        v.sprayerX = 140;
        v.sprayerY = 220;
        v.controls.halt = {.visible = c.halt.has_value(), .value = c.halt};
        v.controls.spraying = {.visible = c.spraying.has_value(), .value = c.spraying};
        v.controls.stayVisible = c.stayShown;
        v.controls.motion = c.motion;
        v.patches = c.patches;
        Clicks clicks = perfect(v);
        std::erase_if(clicks, [](const std::string& s) { return s.ends_with('R'); });
        EXPECT_EQ(clicks, c.expected) << c.name;
    }
}

// The moving dedicated screen: the nearest walk first, and a searcher's Stay box holds it
// with its patch while the sprayer is busy, unless the patch would slip off the view.
TEST(PerfectCrew, ServesTheNearestWalkAndHoldsSearchersWithStay) {
    struct Case {
        const char* name;
        std::optional<int> halt;
        std::optional<int> spraying;
        std::vector<int> held;
        std::vector<ViewPatch> patches;
        std::array<int, 5> y;
        Clicks expected;
    };
    const Case cases[] = {
        {"free: the nearer patch goes first, though it has longer in sight",
         {},
         {},
         {},
         {{.patch = 1, .searcher = 1, .x = 60, .y = 215},
          {.patch = 2, .searcher = 2, .x = 140, .y = 185}},
         {0, 200, 200, 200, 200},
         {"chk2Spray", "chkStay1"}},
        {"busy walking: the waiting searcher is held",
         12,
         {},
         {},
         {{.patch = 1, .searcher = 3, .x = 220, .y = 190}},
         {0, 200, 200, 200, 200},
         {"chkStay3"}},
        {"the sprayer free before the patch goes: not held",
         {},
         3,
         {},
         {{.patch = 1, .searcher = 3, .x = 220, .y = 190}},
         {0, 200, 200, 200, 200},
         {}},
        {"nothing waits any more: let go", {}, {}, {3}, {}, {0, 200, 200, 230, 200}, {"chkStay3"}},
        {"held so far the patch would slip off the view: let go",
         12,
         {},
         {3},
         {{.patch = 1, .searcher = 3, .x = 220, .y = 571}},
         {0, 200, 200, 580, 200},
         {"chkStay3"}},
    };
    for (const Case& c : cases) {
        Observation v = lineOfFour(Organisation::DedicatedMoveOn);
        v.sprayer = true;
        v.sprayerX = 140;
        v.sprayerY = 220;
        for (int k = 1; k <= 4; ++k) {
            v.y[k] = c.y[k];
        }
        v.controls.halt = {.visible = c.halt.has_value(), .value = c.halt};
        v.controls.spraying = {.visible = c.spraying.has_value(), .value = c.spraying};
        for (const int k : c.held) {
            v.controls.stay[k].checked = true;
        }
        v.patches = c.patches;
        Clicks clicks = perfect(v);
        std::erase_if(clicks, [](const std::string& s) { return s.ends_with('R'); });
        EXPECT_EQ(clicks, c.expected) << c.name;
    }
}

// While one vehicle stands, the view follows it and the other climbs the view; the crew
// stops the other before its sight square leaves the top.
TEST(PerfectCrew, StopsAVehicleBeforeItClimbsOffTheView) {
    Observation v;
    v.organisation = Organisation::Vehicles;
    v.team = 2;
    v.sightPx = 30;
    v.x = {0, 150, 210};
    v.y = {0, 31, 490};
    v.controls.spray[2].checked = true;
    EXPECT_EQ(perfect(v), Clicks{"chk1Spray"});
    v.y[1] = 32;
    EXPECT_EQ(perfect(v), Clicks{});
    v.y[1] = 31;
    v.controls.spray[2].checked = false;  // both drive: the view moves with both
    EXPECT_EQ(perfect(v), Clicks{});
}

TEST(TypicalCrew, NoticesALargerClusterSooner) {
    // The ticks until a patch held in view as one cluster is first asked for, over many
    // crews: the nine-dot cluster is asked for soonest.
    std::array<double, 3> meanTicks{};
    const std::array<Cluster, 3> clusters{Cluster::Single, Cluster::Five, Cluster::Nine};
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        long long total = 0;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            TypicalCrew crew(seed);
            Observation v = lineOfFour(Organisation::AllSprayHalt);
            v.patches = {{.patch = 3, .searcher = 2, .cluster = clusters[c]}};
            int t = 0;
            while (!has(decide(crew, v), "chk2Spray") && t < 1000) {
                ++t;
                ++v.ticks;
            }
            EXPECT_GE(t, typical::kReactionTicks);
            total += t;
        }
        meanTicks[c] = static_cast<double>(total) / 300;
    }
    EXPECT_GT(meanTicks[0], meanTicks[1]);
    EXPECT_GT(meanTicks[1], meanTicks[2]);
}

TEST(TypicalCrew, SteersBackLate) {
    TypicalCrew crew(1);
    Observation v = lineOfFour(Organisation::AllSprayHalt);
    v.controls.steer[1][kSteerRight].checked = false;
    for (int k = 1; k <= 4; ++k) {
        v.x[k] = v.laneX[k];
    }
    v.x[2] = v.laneX[2] - (typical::kSteerLatePx - 1);
    EXPECT_EQ(decide(crew, v), Clicks{});
    v.x[2] = v.laneX[2] - typical::kSteerLatePx;
    EXPECT_EQ(decide(crew, v), Clicks{"chk2R"});
    v.controls.steer[2][kSteerRight].checked = true;
    v.x[2] = v.laneX[2] - 1;  // on its way back: keeps steering
    EXPECT_EQ(decide(crew, v), Clicks{});
    v.x[2] = v.laneX[2];
    EXPECT_EQ(decide(crew, v), Clicks{"chk2R"});
}

TEST(TypicalCrew, ItsGeneratorComesFromTheFieldCode) {
    EXPECT_EQ(typicalCrewSeed(12345), typicalCrewSeed(12345));
    EXPECT_NE(typicalCrewSeed(12345), typicalCrewSeed(12346));
    EXPECT_NE(typicalCrewSeed(12345), 12345u);
    EXPECT_EQ(encodeFieldCode(12345).size(), 8u);
}

const Selection kMovingLine{.team = 5, .cont = true, .sight = 15};

bool sameRun(const CrewRun& a, const CrewRun& b) {
    return a.results == b.results && a.ticks == b.ticks && a.clicks == b.clicks &&
           a.log.tracks == b.log.tracks && a.log.sprayerTrack == b.log.sprayerTrack;
}

TEST(CrewRun, TheSameChoicesGiveTheSameRunInAnyThread) {
    const std::array<Selection, 5> selections{{
        kMovingLine,
        {.team = 6, .sight = 10},
        {.team = 5, .sprayer = true, .sight = 20},
        {.team = 6, .sprayer = true, .cont = true, .sight = 15},
        {.vehicle = true, .team = 2, .sight = 25},
    }};
    std::vector<CrewRun> first;
    for (const Selection& s : selections) {
        for (const CrewKind kind : {CrewKind::Perfect, CrewKind::Typical}) {
            first.push_back(playCrewRun(777, s, kind));
        }
    }
    std::vector<CrewRun> again(first.size());
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < again.size(); ++i) {
            threads.emplace_back([&, i] {
                again[i] = playCrewRun(777, selections[i / 2],
                                       i % 2 == 0 ? CrewKind::Perfect : CrewKind::Typical);
            });
        }
    }
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(sameRun(first[i], again[i])) << i;
        EXPECT_FALSE(first[i].clicks.empty()) << i;
    }
}

// The crews of one field and selection play from one loading, each from a copy of it (the
// last from the loading itself), as each plays its own run: the first to play leaves the
// loading as it was, a preset's noticing included.
TEST(CrewRun, EveryCrewPlaysFromOneLoadingAsFromItsOwn) {
    for (const Selection& selection :
         {kMovingLine, Selection{.team = 5, .sprayer = true, .sight = 20},
          Selection{.vehicle = true, .team = 2, .sight = 25, .detection = Detection::Hard},
          Selection{.team = 6, .cont = true, .sight = 15, .detection = Detection::Easy}}) {
        LoadedCrewRun loaded = loadCrewRun(2468, selection);
        const CrewRun typical = playCrewRun(loaded, CrewKind::Typical);
        const CrewRun perfect = playCrewRun(std::move(loaded), CrewKind::Perfect);
        for (const auto& [shared, own] :
             {std::pair{&typical, playCrewRun(2468, selection, CrewKind::Typical)},
              std::pair{&perfect, playCrewRun(2468, selection, CrewKind::Perfect)}}) {
            EXPECT_TRUE(sameRun(*shared, own)) << selection.team << " " << selection.sight;
            EXPECT_EQ(shared->reachedPercent, own.reachedPercent);
            EXPECT_EQ(shared->debrief.cover.sweptPx, own.debrief.cover.sweptPx);
            EXPECT_EQ(shared->debrief.seen, own.debrief.seen);
            EXPECT_EQ(shared->debrief.missedSeen, own.debrief.missedSeen);
            EXPECT_EQ(shared->debrief.missedUnnoticed, own.debrief.missedUnnoticed);
        }
        EXPECT_FALSE(sameRun(typical, perfect));  // the crews did differ
    }
}

// A crew acts only through its clicks: the same clicks made by hand before the same ticks
// give the same record, and the typical crew's chances never draw on the run's generator.
TEST(CrewRun, IsTheRunOfItsClicks) {
    for (const CrewKind kind : {CrewKind::Perfect, CrewKind::Typical}) {
        const CrewRun crew = playCrewRun(4321, kMovingLine, kind);
        HeadlessRun replay(4321, kMovingLine);
        replay.keepLog();
        std::size_t next = 0;
        for (int t = 1; t <= crew.ticks; ++t) {
            for (; next < crew.clicks.size() && crew.clicks[next].beforeTick == t; ++next) {
                ASSERT_TRUE(applyClick(replay.organisation(), replay.controls(),
                                       crew.clicks[next].control));
            }
            ASSERT_TRUE(replay.tick());
        }
        const Results& r = replay.next();
        EXPECT_EQ(r.foundPercent, crew.results.foundPercent);
        EXPECT_EQ(r.elapsedMinutes, crew.results.elapsedMinutes);
        EXPECT_EQ(replay.record().patchesSprayed, crew.results.patchesSprayed);
        EXPECT_EQ(replay.log()->tracks, crew.log.tracks);
    }
}

// A crew plays to the end the trainee is told of: on the moving line and by vehicle its run
// is never a short one, and a vehicle that stood finishes its strip after the notice shows.
TEST(CrewRun, ReachesTheEndOfTheStripWhereTheEndNoticeShows) {
    for (const Selection& selection : {Selection{.vehicle = true, .team = 1, .sight = 5},
                                       Selection{.vehicle = true, .team = 1, .sight = 20},
                                       Selection{.vehicle = true, .team = 2, .sight = 10},
                                       Selection{.vehicle = true, .team = 2, .sight = 40},
                                       Selection{.team = 6, .cont = true, .sight = 25}}) {
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            for (const CrewKind kind : {CrewKind::Perfect, CrewKind::Typical}) {
                const CrewRun run = playCrewRun(seed, selection, kind);
                EXPECT_EQ(run.reachedPercent, 100) << "team " << selection.team << " sight "
                                                   << selection.sight << " seed " << seed;
                EXPECT_FALSE(run.held);
            }
        }
    }
}

TEST(CrewRun, PlaysOnToTheTraineesEndWhenThatIsLater) {
    const CrewRun toStrip = playCrewRun(99, kMovingLine, CrewKind::Perfect);
    const CrewRun longer = playCrewRun(99, kMovingLine, CrewKind::Perfect, toStrip.ticks + 300);
    const CrewRun shorter = playCrewRun(99, kMovingLine, CrewKind::Perfect, 100);
    EXPECT_EQ(longer.ticks, toStrip.ticks + 300);
    EXPECT_EQ(shorter.ticks, toStrip.ticks);
    EXPECT_GT(longer.results.elapsedMinutes, toStrip.results.elapsedMinutes);
    // The halting line opens its results by itself: its figures are those of that tick.
    const Selection halting{.team = 5, .sight = 10};
    const CrewRun halt = playCrewRun(99, halting, CrewKind::Perfect);
    const CrewRun haltLonger = playCrewRun(99, halting, CrewKind::Perfect, halt.ticks + 300);
    EXPECT_EQ(haltLonger.results.elapsedMinutes, halt.results.elapsedMinutes);
}

}  // namespace
}  // namespace vornell

namespace vornell {
namespace {

// What the crews see is what the view draws: every patch listed lies in the sight square of
// the member named, on the view, drawn as the cluster named; ShowAll adds nothing; and a
// halted tick, which draws nothing, leaves the last picture, less the patches found.
TEST(ViewWatch, SeesOnlyWhatTheViewDraws) {
    for (const Selection& selection :
         {Selection{.team = 6, .sight = 20}, Selection{.vehicle = true, .team = 2, .sight = 30}}) {
        HeadlessRun run(8, selection);
        run.controls().showAll = true;
        ViewWatch watch(run.organisation());
        watch.afterLoad(run.record(), run.controls());
        EXPECT_TRUE(watch.current().patches.empty());
        // The typical crew leaves drawn patches standing while a halt goes on.
        std::unique_ptr<Crew> crew = makeCrew(CrewKind::Typical, 8);
        int halted = 0;
        int keptThroughHalts = 0;
        for (int t = 0; t < 1500 && run.running(); ++t) {
            ClickList decided;
            crew->decide(watch.current(), decided);
            for (const ControlId id : decided) {
                applyClick(run.organisation(), run.controls(), id);
            }
            const std::vector<ViewPatch> before = watch.current().patches;
            run.tick();
            const Observation& v = watch.afterTick(run.record(), run.controls(), run.seen());
            const SimulationState& s = run.record();
            if (tickWasHalted(run.organisation(), run.controls())) {
                ++halted;
                std::vector<ViewPatch> expected = before;
                std::erase_if(expected,
                              [&s](const ViewPatch& p) { return s.patchX[p.patch] == kSprayedX; });
                EXPECT_EQ(v.patches, expected);
                keptThroughHalts += static_cast<int>(expected.size());
                continue;
            }
            for (const ViewPatch& p : v.patches) {
                EXPECT_TRUE(inSight(s, p.searcher, p.x, p.y));
                EXPECT_EQ(p.x, s.patchX[p.patch]);
                EXPECT_EQ(p.y, s.patchY[p.patch] - s.scrollY);
                EXPECT_EQ(p.cluster, clusterFor(s, p.searcher, p.x, p.y));
                EXPECT_TRUE(p.y >= 0 && p.y <= kFieldViewBottom && p.x <= kFieldViewRight);
            }
        }
        EXPECT_EQ(halted > 0, !selection.vehicle);
        EXPECT_EQ(keptThroughHalts > 0, !selection.vehicle);
    }
}

}  // namespace
}  // namespace vornell
