/*
 * Runs the phases of the search on foot one at a time on small hand-built states and checks the
 * clock, the searchers' places, the end of the search and the sight squares. A Fixture takes a
 * team size, a sight distance and a scroll position, 1000 when left out; it stands the team at
 * screen y 200 from x 60 rightwards and leaves the other places parked at x 0, y -10. A test then
 * changes the fields it cares about, calls the phase directly and reads the state back, so phases
 * affect one another only where a test calls them in turn. Searcher arrays are indexed from 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/operation/palette.h"
#include "core/operation/phases.h"
#include "core/operation/run_limits.h"
#include "core/operation/setup.h"
#include "core/operation/sight.h"
#include "support/fixture.h"

namespace vornell {
namespace {

using test::Fixture;

struct ClockRow {
    int ticks;
    int realigns;  // realignments made before the ticks
    int seconds;
    int minutes;
};

// Two ticks make a second and both totals round down: 119 ticks give 59 s and no full minute.
// Seconds run on past 60 instead of wrapping. A realignment is worth 240 ticks, so one realignment
// and one tick make 241, which is 120 s and 2 minutes.
TEST(ClockPhase, SecondsAndMinutesFollowTheTicks) {
    for (const ClockRow& row :
         {ClockRow{1, 0, 0, 0}, ClockRow{2, 0, 1, 0}, ClockRow{3, 0, 1, 0}, ClockRow{119, 0, 59, 0},
          ClockRow{120, 0, 60, 1}, ClockRow{1, 1, 120, 2}, ClockRow{121, 1, 180, 3}}) {
        Fixture f(3, 15);
        for (int i = 0; i < row.realigns; ++i) {
            realignPhase(f.s);
        }
        for (int i = 0; i < row.ticks; ++i) {
            clockPhase(f.s);
        }
        EXPECT_EQ(f.s.elapsedSeconds, row.seconds) << row.ticks << " ticks";
        EXPECT_EQ(f.s.elapsedMinutes, row.minutes) << row.ticks << " ticks";
        // Only clock ticks scroll the view, 1 px each; a realignment costs time but no ground, so
        // its 240 ticks are absent here.
        EXPECT_EQ(f.s.scrollY, 1000 - row.ticks);
    }
}

// The clock's last ticks: each checked Spray box of a halting screen (six here) and a
// realignment's 240 ticks on top of the clock phase's one, 247 at most, must still fit.
struct HoldRow {
    int tickCount;
    unsigned spraying;  // bit k: searcher k's Spray box
    bool sprayClock;
    bool realign;
    bool held;
};

// The count is an i16, so 32767 is the highest value it can reach. With every cost due, the coming
// tick adds 1 + 6 + 240 = 247: from 32520 it lands on 32767 and may run, from 32521 it would need
// 32768 and is held. With sprayClock false the checked boxes cost nothing, and the last count that
// may realign becomes 32526.
TEST(RunHold, TheClockHoldsOnlyWhenItsTickWouldPassItsTop) {
    // Bits 1 to 6 are set; bit 0 stays clear because no searcher has number 0.
    constexpr unsigned kAll = 0b1111110;
    for (const HoldRow& row :
         {HoldRow{32520, kAll, true, true, false}, HoldRow{32521, kAll, true, true, true},
          HoldRow{32521, kAll, false, true, false}, HoldRow{32526, 0, false, true, false},
          HoldRow{32527, 0, false, true, true}, HoldRow{32760, kAll, true, false, false},
          HoldRow{32761, kAll, true, false, true}, HoldRow{32766, kAll, false, false, false},
          HoldRow{32767, 0, false, false, true}, HoldRow{8191, kAll, true, true, false}}) {
        Fixture f(6, 15);
        f.s.tickCount = static_cast<i16>(row.tickCount);
        const ComingTick coming{
            .spraying = row.spraying, .sprayClock = row.sprayClock, .realign = row.realign};
        EXPECT_EQ(runMustHold(f.s, coming), row.held) << row.tickCount;
    }
}

struct LineRow {
    // Becomes part of the GoogleTest test name, so it must be unique among the rows and made of
    // letters and digits.
    const char* name;
    std::vector<int> before;  // x of searchers 1..n
    int sightDistance;
    std::vector<int> after;
};

class LineKeeping : public ::testing::TestWithParam<LineRow> {};

// Gaps are settled from left to right, each measured from the neighbour's corrected x. In the
// pull-in row 200 becomes 60 + 75 = 135; 260 is then 125 px away from that and becomes 135 + 75 =
// 210, although its own gap was fine before.
TEST_P(LineKeeping, HoldsTheGaps) {
    const LineRow& row = GetParam();
    Fixture f(static_cast<int>(row.before.size()), row.sightDistance);
    for (std::size_t k = 1; k <= row.before.size(); ++k) {
        f.s.searcherX[k] = static_cast<i16>(row.before[k - 1]);
    }
    lineKeepingPhase(f.s);
    std::vector<int> after;
    for (std::size_t k = 1; k <= row.before.size(); ++k) {
        after.push_back(f.s.searcherX[k]);
    }
    EXPECT_EQ(after, row.after);
    EXPECT_EQ(f.s.searcherX[6], 0);  // parked searchers are not touched
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineKeeping,
    ::testing::Values(
        // sightDistance 15: gaps from 15 to 15 + 60 = 75.
        LineRow{"InLineUnchanged", {60, 120, 180}, 15, {60, 120, 180}},
        LineRow{"FirstNeverBelowTen", {7, 67, 127}, 15, {10, 67, 127}},
        LineRow{"FirstNeverRightOfItsLane", {61, 121, 181}, 15, {60, 121, 181}},
        LineRow{"TooCloseIsPutBackAtTheMinimumGap", {60, 70, 130}, 15, {60, 75, 130}},
        LineRow{"TooFarIsPulledInToTheMaximumGap", {60, 200, 260}, 15, {60, 135, 210}},
        LineRow{"PushCarriedAlongTheLine", {10, 20, 30, 45}, 15, {10, 25, 40, 55}},
        LineRow{"ExactBoundsKept", {60, 75, 150}, 15, {60, 75, 150}},
        LineRow{"NoSightStacksTheLine", {60, 62, 50}, 0, {60, 60, 60}}),
    [](const ::testing::TestParamInfo<LineRow>& p) { return std::string(p.param.name); });

TEST(SteeringPhase, LeftRightAndAhead) {
    Fixture f(4, 15);
    // Searcher 4 gets no order below, so its unchanged x of 240 shows that a value-initialised
    // entry means no sideways step.
    Steering steering{};
    steering[1] = Steer::Left;
    steering[2] = Steer::Right;
    steering[3] = Steer::Ahead;
    steering[5] = Steer::Right;  // outside the team of four
    steeringPhase(f.s, steering);
    EXPECT_EQ(f.s.searcherX[1], 59);
    EXPECT_EQ(f.s.searcherX[2], 121);
    EXPECT_EQ(f.s.searcherX[3], 180);
    EXPECT_EQ(f.s.searcherX[4], 240);
    EXPECT_EQ(f.s.searcherX[5], 0);
}

TEST(SteeringPhase, RightOnTheFirstLaneIsUndoneByLineKeepingLeftStopsAtTen) {
    Fixture f(1, 15);
    Steering steering{};
    steering[1] = Steer::Right;
    steeringPhase(f.s, steering);
    lineKeepingPhase(f.s);
    EXPECT_EQ(f.s.searcherX[1], 60);
    steering[1] = Steer::Left;
    // Fifty steps bring x from 60 to 10; in the other ten, steering goes to 9 and line keeping
    // puts it back.
    for (int i = 0; i < 60; ++i) {
        steeringPhase(f.s, steering);
        lineKeepingPhase(f.s);
    }
    EXPECT_EQ(f.s.searcherX[1], 10);
}

// A larger y is further behind. One call closes the distance to 200 by 1 px, and a searcher
// already ahead, at 199, is not moved back.
TEST(CatchUpPhase, OnlyThoseBehindCloseUp) {
    Fixture f(4, 15);
    f.s.searcherY[1] = 205;
    f.s.searcherY[2] = 201;
    f.s.searcherY[3] = 199;
    catchUpPhase(f.s);
    EXPECT_EQ(f.s.searcherY[1], 204);
    EXPECT_EQ(f.s.searcherY[2], 200);
    EXPECT_EQ(f.s.searcherY[3], 199);
    EXPECT_EQ(f.s.searcherY[4], 200);
    EXPECT_EQ(f.s.searcherY[5], -10);
}

// The lanes depend on the sight distance: 40 px apart at 10, where they are 60 px apart at 15. A
// treatment under way must survive, so the spray counters are expected to stay as set.
TEST(RealignPhase, ReformsTheLineAndCostsTwoMinutes) {
    Fixture f(3, 10);
    f.searcherAt(1, 12, 250);
    f.searcherAt(2, 90, 200);
    f.searcherAt(3, 300, 330);
    f.s.sprayTicks[3] = 77;
    f.s.sprayBusy[3] = 1;
    f.s.tickCount = 10;
    realignPhase(f.s);
    EXPECT_EQ(f.s.searcherX[1], 60);
    EXPECT_EQ(f.s.searcherX[2], 100);
    EXPECT_EQ(f.s.searcherX[3], 140);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(f.s.searcherY[k], 200);
    }
    EXPECT_EQ(f.s.searcherY[4], -10);
    EXPECT_EQ(f.s.tickCount, 250);
    EXPECT_EQ(f.s.sprayTicks[3], 77);
    EXPECT_EQ(f.s.sprayBusy[3], 1);
}

struct EndRow {
    int scrollY;
    int behind;  // y of searcher 2
    bool ended;
};

// Both conditions must hold: scrollY at 50 or less, and each team searcher at y 200 exactly. One
// px ahead, at 199, blocks the end just as one px behind does.
TEST(EndOfSearchTest, NeedsTheTopOfTheBandAndTheWholeLine) {
    for (const EndRow& row :
         {EndRow{50, 200, true}, EndRow{51, 200, false}, EndRow{-300, 200, true},
          EndRow{40, 201, false}, EndRow{40, 199, false}}) {
        Fixture f(4, 15, row.scrollY);
        f.s.searcherY[2] = static_cast<i16>(row.behind);
        EXPECT_EQ(endOfSearchReached(f.s), row.ended) << row.scrollY << " " << row.behind;
    }
    // Parked searchers (y -10) and an empty team do not keep the notice back.
    Fixture empty(0, 15, 10);
    EXPECT_TRUE(endOfSearchReached(empty.s));
}

TEST(DriftPhase, OneDrawPerTeamSearcherAndOnlyToTheLeft) {
    Fixture f(5, 15);
    Rng rng(2024);
    // Same seed as rng. After five draws here, one for each team searcher, the two generators
    // agree only if the phase also drew five; the comparison itself takes one from each, so they
    // stay in step.
    Rng mirror(2024);
    // The limits checked at the end also rule out the neighbouring odds: 1 in 8 would give about
    // 4375 and 1 in 6 about 5833.
    int drifted = 0;
    for (int tick = 0; tick < 7000; ++tick) {
        const SearcherArray before = f.s.searcherX;
        driftPhase(f.s, rng);
        for (int k = 1; k <= kSearchers; ++k) {
            const int moved = before[k] - f.s.searcherX[k];
            ASSERT_TRUE(moved == 0 || (moved == 1 && k <= 5)) << "searcher " << k;
            drifted += moved;
        }
        for (int k = 1; k <= 5; ++k) {
            mirror.next();
        }
        ASSERT_EQ(rng.next(), mirror.next()) << "tick " << tick;
    }
    // 35000 rolls at 1 in 7: 5000 expected, far more than 5 sigma from 4000 or 6000.
    EXPECT_GT(drifted, 4600);
    EXPECT_LT(drifted, 5400);
}

struct SightRow {
    const char* name;
    int dx;
    int dy;
    bool seen;
    Cluster cluster;
};

// sightPx 30: inner square 10, middle 20, all bounds included.
TEST(SightSquares, InclusiveBoundsAndClusters) {
    for (const SightRow& row : {SightRow{"Centre", 0, 0, true, Cluster::Nine},
                                SightRow{"InnerCorner", 10, -10, true, Cluster::Nine},
                                SightRow{"JustOutsideInner", 11, 0, true, Cluster::Five},
                                SightRow{"MiddleCorner", -20, 20, true, Cluster::Five},
                                SightRow{"JustOutsideMiddle", 0, 21, true, Cluster::Single},
                                SightRow{"SightCorner", 30, 30, true, Cluster::Single},
                                SightRow{"JustOutsideSight", 31, 0, false, Cluster::Single},
                                SightRow{"BelowSight", 0, -31, false, Cluster::Single}}) {
        Fixture f(2, 15);
        const int x = f.s.searcherX[2] + row.dx;
        const int y = f.s.searcherY[2] + row.dy;
        EXPECT_EQ(inSight(f.s, 2, x, y), row.seen) << row.name;
        // The cluster given in an unseen row is only a filler, so it is compared for places in
        // sight alone.
        if (row.seen) {
            EXPECT_EQ(clusterFor(f.s, 2, x, y), row.cluster) << row.name;
        }
    }
}

// Both sizes are rounded down from the sight itself, the middle one not from the inner: for 50 the
// inner is 50 / 3 = 16, but the middle is 100 / 3 = 33, not 2 x 16 = 32. sightPx must be set
// before startView, which derives them from it.
TEST(SetUp, InnerAndMiddleSquaresFromTheSight) {
    for (auto [sight, inner, middle] : std::vector<std::tuple<int, int, int>>{
             {30, 10, 20}, {10, 3, 6}, {50, 16, 33}, {0, 0, 0}}) {
        SimulationState s;
        s.sightPx = static_cast<i16>(sight);
        startView(s);
        EXPECT_EQ(s.sightInnerPx, inner) << sight;
        EXPECT_EQ(s.sightMiddlePx, middle) << sight;
        EXPECT_EQ(s.scrollY, 2050);
    }
}

}  // namespace
}  // namespace vornell
