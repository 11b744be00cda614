#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "core/crews/crew_run.h"
#include "core/engine/headless_run.h"
#include "core/operation/noticing.h"
#include "core/operation/phases.h"
#include "core/operation/spray_phase.h"
#include "core/vehicle/vehicle_phases.h"
#include "support/fixture.h"
#include "support/record_hash.h"

namespace vornell {
namespace {

using test::Fixture;

// In a 3 x 3 square (sightPx 1) every cell lies within 1 m of the searcher, so every edge
// distance is the nearest, 0.5 m, and every row adds 8 c: a pass at each of the three
// offsets gathers 24 c. With c = ln 2 / 24 each offset is found half the time: W = 3 x 0.5
// x 0.5 m = 0.75 m. Twice that c finds three quarters: 1.125 m.
TEST(Noticing, StraightPassSweepWidthByHand) {
    EXPECT_NEAR(passSweepWidth(std::log(2.0) / 24, 1), 0.75, 1e-12);
    EXPECT_NEAR(passSweepWidth(2 * std::log(2.0) / 24, 1), 1.125, 1e-12);
    EXPECT_NEAR(noticingConstant(0.75, 1), std::log(2.0) / 24, 1e-12);
    EXPECT_EQ(noticingConstant(0, 10), 0);
    // The square's whole width (2 x 1 m + one 0.5 m row) is reached by no finite c.
    EXPECT_TRUE(std::isinf(noticingConstant(10.5, 10)));
}

// A straight pass of one searcher past many patches at random lateral offsets inside the
// square, played by the noticing phase itself: the share noticed times the width of the
// offsets recovers the preset's sweep width, W = 1.8, 1.6 or 0.7 x the sight distance.
TEST(Noticing, StraightPassRecoversEachPresetsSweepWidth) {
    struct Case {
        Detection detection;
        int sight;
        double w;  // m
    };
    const Case cases[] = {
        {Detection::Easy, 5, 9.0},      {Detection::Easy, 15, 27.0},
        {Detection::Easy, 40, 72.0},    {Detection::Average, 5, 8.0},
        {Detection::Average, 15, 24.0}, {Detection::Average, 40, 64.0},
        {Detection::Hard, 5, 3.5},      {Detection::Hard, 15, 10.5},
        {Detection::Hard, 40, 28.0},
    };
    constexpr int kPatches = 20000;
    for (const Case& c : cases) {
        Fixture f(1, c.sight);
        const int half = f.s.sightPx;
        f.searcherAt(1, 400, 200);
        std::mt19937 offsets(
            static_cast<std::uint32_t>(c.sight * 10 + static_cast<int>(c.detection)));
        std::uniform_int_distribution<int> lateral(-half, half);
        for (int i = 0; i < kPatches; ++i) {
            f.patchAt(400 + lateral(offsets), 200 - half - 1);  // just above the square
        }
        FieldNoticing n = startNoticing(f.s, c.detection, 20261231);
        for (int tick = 0; tick < 2 * half + 2; ++tick) {
            f.s.scrollY = static_cast<i16>(f.s.scrollY - 1);  // the patches move down 1 px
            noticePhase(f.s, 1, n);
        }
        int noticed = 0;
        for (int i = 1; i <= kPatches; ++i) {
            noticed += n.noticed[static_cast<std::size_t>(i)];
        }
        const double w = 0.5 * (2 * half + 1) * noticed / kPatches;
        EXPECT_NEAR(w, c.w, 0.05 * c.w)
            << detectionKey(c.detection) << " at " << c.sight << " m: W " << w << " m";
        EXPECT_DOUBLE_EQ(sweepWidthMetres(c.detection, c.sight), c.w);
    }
}

// A searcher who stands goes on looking: a patch at the corner of the square, too far to
// be noticed at once, is noticed in the end, and stays noticed once out of sight.
TEST(Noticing, StandingSearcherNoticesInTheEndAndItStays) {
    Fixture f(1, 10);  // sightPx 20
    f.searcherAt(1, 400, 200);
    const int corner = f.patchAt(420, 220);
    const int outside = f.patchAt(421, 200);
    FieldNoticing n = startNoticing(f.s, Detection::Hard, 7);
    int ticks = 0;
    while (n.noticed[corner] == 0 && ticks < 1000000) {
        noticePhase(f.s, 1, n);
        ++ticks;
    }
    EXPECT_EQ(n.noticed[corner], 1);
    EXPECT_EQ(n.noticed[outside], 0);
    EXPECT_EQ(n.hazard[outside], 0);
    f.searcherAt(1, 100, 200);
    noticePhase(f.s, 1, n);
    EXPECT_EQ(n.noticed[corner], 1);
}

// A patch in sight is drawn, and known to a crew, only once noticed; with ShowAll every
// patch shows as before.
TEST(Noticing, DrawingAndSightingShowOnlyNoticedPatches) {
    Fixture f(2, 15);
    const int near = f.patchAt(65, 205);
    const int far = f.patchAt(130, 220);
    FieldNoticing n = startNoticing(f.s, Detection::Average, 1);
    n.noticed[static_cast<std::size_t>(near)] = 1;

    const QRgb back = qRgb(255, 224, 192);
    Canvas masked(792, 573, back);
    patchDrawingPhase(f.s, masked, false, &n);
    Canvas sure(792, 573, back);
    patchDrawingPhase(f.s, sure, false);
    EXPECT_EQ(masked.image().pixel(65, 205), sure.image().pixel(65, 205));
    EXPECT_NE(sure.image().pixel(130, 220), back);
    EXPECT_EQ(masked.image().pixel(130, 220), back);
    Canvas shown(792, 573, back);
    patchDrawingPhase(f.s, shown, true, &n);
    EXPECT_NE(shown.image().pixel(130, 220), back);

    SeenPatches seen;
    patchSightingPhase(f.s, 2, seen);
    ASSERT_EQ(seen.size(), 2U);
    keepNoticed(&n, seen);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].patch, near);
    EXPECT_FALSE(noticedPatch(&n, far));
}

// A searcher treats what it has noticed: with the lower-numbered patch of its square
// unnoticed, the spray (on foot) and a vehicle's stop leave it and take the noticed one;
// with nothing noticed nothing is taken; under Sure the lowest-numbered goes, as ever.
TEST(Noticing, SprayAndStopTakeOnlyNoticedPatches) {
    Fixture f(3, 15);
    const int unseen = f.patchAt(150, 229);  // searcher 2's square, nearer its corner
    const int shown = f.patchAt(120, 200);   // under searcher 2
    FieldNoticing n = startNoticing(f.s, Detection::Hard, 1);
    {
        SimulationState s = f.s;
        EXPECT_FALSE(sprayPatchInSight(s, 2, &n));
        EXPECT_EQ(s.patchesSprayed, 0);
    }
    n.noticed[static_cast<std::size_t>(shown)] = 1;
    {
        SimulationState s = f.s;
        ASSERT_TRUE(takePatchInSight(s, 2, &n));
        EXPECT_EQ(s.patchX[shown], kSprayedX);
        EXPECT_EQ(s.patchX[unseen], 150);
        EXPECT_EQ(s.sprayMarkX[2], 120);
    }
    {
        SimulationState s = f.s;
        ASSERT_TRUE(takePatchInSight(s, 2, nullptr));
        EXPECT_EQ(s.patchX[unseen], kSprayedX);
        EXPECT_EQ(s.patchX[shown], 120);
    }

    // A vehicle of half-width 40 at (150, 120): two patches in its square, the second noticed.
    SimulationState v;
    v.searcherCount = 1;
    v.sightPx = 40;
    v.searcherX[1] = 150;
    v.searcherY[1] = 120;
    v.scrollY = 2050;
    v.patchX = {0, 130, 170};
    v.patchY = {0, 2050 + 100, 2050 + 140};
    v.patchCount = 2;
    FieldNoticing vn;
    vn.noticed = {0, 0, 1};
    SimulationState stop = v;
    stopPhase(stop, 1, nullptr, &vn);
    EXPECT_EQ(stop.patchX[1], 130);
    EXPECT_EQ(stop.patchX[2], kSprayedX);
    EXPECT_EQ(stop.patchesSprayed, 1);
    stopPhase(v, 1, nullptr, nullptr);
    EXPECT_EQ(v.patchesSprayed, 2);
}

TEST(Noticing, KeysAndNames) {
    for (const Detection d : kDetections) {
        EXPECT_EQ(detectionFromKey(detectionKey(d)), d);
    }
    EXPECT_EQ(detectionFromKey("HARD"), Detection::Hard);
    EXPECT_EQ(detectionFromKey("sometimes"), std::nullopt);
    EXPECT_EQ(detectionName(Detection::Sure), "Sure (the rules)");
    EXPECT_EQ(sweepWidthMetres(Detection::Sure, 15), 30);
}

// Every tick's noticed patches of a run in a field preset, and the record's hash at its end.
struct Noticings {
    std::vector<std::vector<std::uint8_t>> byTick;
    std::uint64_t record = 0;
};

Noticings playNoticing(std::uint32_t seed, const Selection& selection, int ticks) {
    HeadlessRun run(seed, selection);
    Noticings out;
    for (int t = 0; t < ticks && run.tick(); ++t) {
        out.byTick.push_back(run.noticing()->noticed);
    }
    out.record = test::recordHash(run.record());
    return out;
}

// The field's seed and the clicks fix the noticing, tick by tick, in any thread; and the
// noticing draws nothing from the run's generator: with no clicks the record plays exactly
// as under Sure.
TEST(Noticing, SameSeedSameNoticingInAnyThreadAndTheRulesUntouched) {
    const Selection foot{.team = 5, .cont = true, .sight = 15, .detection = Detection::Average};
    const Selection vehicles{.vehicle = true, .team = 2, .sight = 10, .detection = Detection::Hard};
    for (const Selection& selection : {foot, vehicles}) {
        const Noticings here = playNoticing(424242, selection, 2500);
        std::vector<Noticings> there(3);
        {
            std::vector<std::jthread> threads;
            for (Noticings& n : there) {
                threads.emplace_back(
                    [&n, &selection] { n = playNoticing(424242, selection, 2500); });
            }
        }
        int noticedAtEnd = 0;
        for (const std::uint8_t v : here.byTick.back()) {
            noticedAtEnd += v;
        }
        EXPECT_GT(noticedAtEnd, 0);
        for (const Noticings& n : there) {
            EXPECT_EQ(n.byTick, here.byTick);
            EXPECT_EQ(n.record, here.record);
        }
        Selection sure = selection;
        sure.detection = Detection::Sure;
        HeadlessRun rules(424242, sure);
        for (int t = 0; t < 2500 && rules.tick(); ++t) {
        }
        EXPECT_EQ(rules.noticing(), nullptr);
        EXPECT_EQ(test::recordHash(rules.record()), here.record);
    }
}

// The perfect crew on 100 fields, a line of five at sight 10 m, so spacing S = 20 m. The
// sight squares tile the strip, and each square's pass finds W of its 2 x sight, so the line
// finds about W / S of the strip's patches: 0.9, 0.8 and 0.35. A line that halts while a
// patch is treated looks for longer and finds at least as many.
TEST(Noticing, PerfectLineFindsAboutWOverSOfTheStrip) {
    struct Case {
        Detection detection;
        double share;
    };
    for (const Case c :
         {Case{Detection::Easy, 0.9}, Case{Detection::Average, 0.8}, Case{Detection::Hard, 0.35}}) {
        int inStrip = 0;
        int movingFound = 0;
        int haltingFound = 0;
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            Selection selection{.team = 5, .cont = true, .sight = 10, .detection = c.detection};
            const CrewRun moving = playCrewRun(seed, selection, CrewKind::Perfect);
            selection.cont = false;
            const CrewRun halting = playCrewRun(seed, selection, CrewKind::Perfect);
            inStrip += moving.debrief.inStrip;
            movingFound += moving.debrief.foundInStrip;
            haltingFound += halting.debrief.foundInStrip;
        }
        ASSERT_GT(inStrip, 1000);
        EXPECT_NEAR(static_cast<double>(movingFound) / inStrip, c.share, 0.05)
            << detectionKey(c.detection);
        EXPECT_GE(haltingFound, movingFound) << detectionKey(c.detection);
    }
}

}  // namespace
}  // namespace vornell
