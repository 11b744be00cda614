// The dedicated sprayer's steps on small hand-made records: hand-over, walk, arrival,
// treatment and return, with every expected value worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/base/canvas.h"
#include "core/dedicated_sprayer/request_phase.h"
#include "core/dedicated_sprayer/sprayer_phase.h"
#include "core/dedicated_sprayer/stay_catch_up.h"
#include "core/operation/palette.h"
#include "core/state/simulation_state.h"

namespace vornell {
namespace {

constexpr QRgb kBack = 0xffffe0c0u;

struct Point {
    int x;
    int y;
};

// Three searchers 80 px apart at y 200, sight 40 px, the sprayer standing at (150, 240)
// and the view at scrollY 0, so a patch's field y is its screen y.
SimulationState smallField(const std::vector<Point>& patches) {
    SimulationState s;
    s.lineLeftX = 60;
    s.searcherCount = 3;
    s.sightDistance = 20;
    s.sightPx = 40;
    s.searcherX = {0, 60, 140, 220, 0, 0, 0};
    s.searcherY = {0, 200, 200, 200, -10, -10, -10};
    s.sprayerX = 150;
    s.sprayerY = 240;
    s.patchCount = static_cast<i16>(patches.size());
    s.patchX.assign(patches.size() + 1, 0);
    s.patchY.assign(patches.size() + 1, 0);
    for (std::size_t i = 0; i < patches.size(); ++i) {
        s.patchX[i + 1] = static_cast<i16>(patches[i].x);
        s.patchY[i + 1] = static_cast<i16>(patches[i].y);
    }
    return s;
}

SprayBoxes onlyBox(int k) {
    SprayBoxes boxes{};
    boxes[k] = true;
    return boxes;
}

bool grey(const Canvas& c, int x, int y) {
    return c.pixel(x, y) == palette::grey;
}

int greyPixels(const Canvas& c) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            n += grey(c, x, y) ? 1 : 0;
        }
    }
    return n;
}

// Searcher 2 (x 140) calls the sprayer every tick until its request ends; returns the
// ticks it took.
int walkToTheEnd(SimulationState& s, Canvas& canvas) {
    for (int tick = 1; tick <= 100; ++tick) {
        if (sprayerRequestPhase(s, onlyBox(2), &canvas, kHaltingRequests)[2].ended) {
            return tick;
        }
    }
    return -1;
}

TEST(SprayerWalk, ThirtyLeftFortyUpTakes37TicksWithTrailDotsAtSteps1To36) {
    SimulationState s = smallField({{120, 200}});
    Canvas canvas(792, 573, kBack);

    sprayerRequestPhase(s, onlyBox(2), &canvas, kHaltingRequests);
    EXPECT_EQ(s.walkTicks[2], 37.0);  // floor(50 x 3 / 4)
    EXPECT_EQ(s.sprayerOffsetX[2], 30.0);
    EXPECT_EQ(s.sprayerOffsetY[2], 40.0);
    EXPECT_EQ(s.patchX[1], kSprayedX);
    EXPECT_EQ(s.patchesSprayed, 1);
    EXPECT_EQ(s.walkX, 149);  // 150 - 30/37 = 149.19
    EXPECT_EQ(s.walkY, 239);  // 240 - 40/37 = 238.92
    EXPECT_EQ(s.sprayTicks[2], 36);
    EXPECT_EQ(s.tickCount, 1);
    // The line is drawn in the canvas's colour before the walk turns it grey.
    EXPECT_EQ(canvas.pixel(135, 220), palette::black);
    EXPECT_EQ(canvas.pixel(123, 204), palette::black);
    EXPECT_TRUE(grey(canvas, 151, 239));  // dot 1, right of the line

    for (int step = 2; step <= 18; ++step) {
        sprayerRequestPhase(s, onlyBox(2), &canvas, kHaltingRequests);
    }
    EXPECT_EQ(s.walkX, 135);              // 150 - 18 x 30 / 37 = 135.41
    EXPECT_EQ(s.walkY, 221);              // 240 - 18 x 40 / 37 = 220.54
    EXPECT_TRUE(grey(canvas, 123, 204));  // the line, now grey

    for (int step = 19; step <= 35; ++step) {
        sprayerRequestPhase(s, onlyBox(2), &canvas, kHaltingRequests);
    }
    EXPECT_FALSE(grey(canvas, 119, 201));
    sprayerRequestPhase(s, onlyBox(2), &canvas, kHaltingRequests);
    EXPECT_EQ(s.walkX, 121);  // 150 - 36 x 30 / 37 = 120.81
    EXPECT_EQ(s.walkY, 201);  // 240 - 36 x 40 / 37 = 201.08
    EXPECT_EQ(s.sprayTicks[2], 1);
    EXPECT_TRUE(grey(canvas, 119, 201));  // dot 36, left of the line
    EXPECT_EQ(s.sprayerX, 150);           // the standing point keeps the walk's start
    EXPECT_EQ(s.sprayerY, 240);
    EXPECT_EQ(s.sprayerSprayTicks[2], 0);

    const RequestOutcomes last = sprayerRequestPhase(s, onlyBox(2), &canvas, kHaltingRequests);
    EXPECT_TRUE(last[2].ended);
    EXPECT_EQ(s.sprayerX, 120);
    EXPECT_EQ(s.sprayerY, 200);
    EXPECT_EQ(s.sprayerSprayTicks[2], 40);
    EXPECT_EQ(s.sprayBusy[2], 0);
    EXPECT_EQ(s.sprayCheckTicks[2], 0);
    EXPECT_EQ(s.sprayTicks[2], 0);
    EXPECT_EQ(s.tickCount, 37);
    EXPECT_FALSE(grey(canvas, 118, 200));  // no dot at the arrival
    EXPECT_FALSE(grey(canvas, 150, 200));  // nothing off the trail
}

// Walks so short that the sprayer arrives on the tick of the hand-over, with no trail dot.
struct ShortWalk {
    std::string name;
    Point patch;
    double walkTicks;
};

TEST(SprayerWalk, ShortWalksArriveOnTheTickOfTheHandOver) {
    const std::vector<ShortWalk> walks{
        {"two px away: floor(1.5) = 1 tick", {150, 238}, 1.0},
        {"one px away: floor(0.75) = 0 ticks", {151, 240}, 0.0},
        {"on the standing point: 0 ticks", {150, 240}, 0.0},
    };
    for (const ShortWalk& w : walks) {
        SCOPED_TRACE(w.name);
        SimulationState s = smallField({{w.patch.x, w.patch.y}});
        Canvas canvas(792, 573, kBack);
        EXPECT_EQ(walkToTheEnd(s, canvas), 1);
        EXPECT_EQ(s.walkTicks[2], w.walkTicks);
        EXPECT_EQ(s.sprayerX, w.patch.x);
        EXPECT_EQ(s.sprayerY, w.patch.y);
        EXPECT_EQ(s.sprayerSprayTicks[2], 40);
        EXPECT_EQ(s.sprayTicks[2], 0);
        EXPECT_EQ(s.sprayBusy[2], 0);
        EXPECT_EQ(s.patchesSprayed, 1);
        EXPECT_EQ(greyPixels(canvas), 0);
    }
}

// n x offset is formed before the division: 77 x 102 / 84 = 93.5 exactly, and the half
// rounds to even.
TEST(SprayerWalk, WalkPositionRoundsTheProductOverTheLength) {
    EXPECT_EQ(walkCoordinate(150, 48, 102.0, 77, 84.0), 56);   // 56.5
    EXPECT_EQ(walkCoordinate(48, 150, 102.0, 77, 84.0), 142);  // 141.5
    EXPECT_EQ(walkCoordinate(240, 193, 47.0, 77, 84.0), 197);  // 196.92

    // The same step of a walk in progress: the sprayer at (150, 240) walks to a patch at
    // (48, 193), d = sqrt(102^2 + 47^2) = 112.3, floor(84.2) = 84 ticks; step 77 now.
    SimulationState s = smallField({});
    s.foundPatchX = 48;
    s.foundPatchY = 193;
    s.sprayerOffsetX[2] = 102.0;
    s.sprayerOffsetY[2] = 47.0;
    s.walkTicks[2] = 84.0;
    s.sprayBusy[2] = 1;
    s.sprayCheckTicks[2] = 76;
    s.sprayTicks[2] = 8;
    Canvas canvas(792, 573, kBack);
    sprayerRequestPhase(s, onlyBox(2), &canvas, kHaltingRequests);
    EXPECT_EQ(s.walkX, 56);
    EXPECT_EQ(s.walkY, 197);
    EXPECT_EQ(s.sprayTicks[2], 7);
}

// Which patch a request is handed, and how it counts.
struct HandOverCase {
    std::string name;
    std::vector<Point> patches;
    int k;
    int searcherX;
    i16 sightPx;
    int expectedPatch;  // 0: none handed over
    int expectedOutside;
};

TEST(SprayerHandOver, TakesTheLowestNumberedPatchInTheSightSquare) {
    const std::vector<HandOverCase> cases{
        {"two in sight: the lower index", {{200, 300}, {150, 210}, {130, 190}}, 2, 140, 40, 2, 0},
        {"exactly sightPx away in x and y", {{180, 240}}, 2, 140, 40, 1, 0},
        {"one px beyond the square", {{181, 240}, {140, 159}}, 2, 140, 40, 0, 0},
        {"just left of the strip", {{19, 200}}, 1, 40, 40, 1, 1},
        {"at the strip's left end", {{20, 200}}, 1, 40, 40, 1, 0},
        {"at the strip's right end", {{260, 200}}, 3, 240, 40, 1, 0},
        {"just right of the strip", {{261, 200}}, 3, 240, 40, 1, 1},
        // With no sight the strip is x 60 alone, so the patch lies outside it.
        {"no sight: only its own spot", {{141, 200}, {140, 200}}, 2, 140, 0, 2, 1},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = smallField(c.patches);
        s.searcherX[c.k] = static_cast<i16>(c.searcherX);
        s.sightPx = c.sightPx;
        Canvas canvas(792, 573, kBack);
        sprayerRequestPhase(s, onlyBox(c.k), &canvas, kHaltingRequests);
        for (int i = 1; i <= s.patchCount; ++i) {
            EXPECT_EQ(s.patchX[i] == kSprayedX, i == c.expectedPatch) << "patch " << i;
        }
        EXPECT_EQ(s.sprayBusy[c.k], c.expectedPatch > 0 ? 1 : 0);
        EXPECT_EQ(s.patchesSprayed, c.expectedPatch > 0 ? 1 : 0);
        EXPECT_EQ(s.patchesOutside, c.expectedOutside);
        if (c.expectedPatch > 0) {
            EXPECT_EQ(s.foundPatchX, c.patches[c.expectedPatch - 1].x);
            EXPECT_EQ(s.foundPatchY, c.patches[c.expectedPatch - 1].y);
        }
    }
}

TEST(SprayerHandOver, OneRequestTakesOnePatchAndFindsPatchesOnTheViewAsScrolled) {
    // The view at scrollY 1000: field y 1200 is screen y 200.
    SimulationState s = smallField({{130, 1200}, {150, 1210}});
    s.scrollY = 1000;
    Canvas canvas(792, 573, kBack);
    sprayerRequestPhase(s, onlyBox(2), &canvas, kHaltingRequests);
    sprayerRequestPhase(s, onlyBox(2), &canvas, kHaltingRequests);
    EXPECT_EQ(s.patchX[1], kSprayedX);
    EXPECT_EQ(s.patchX[2], 150);
    EXPECT_EQ(s.foundPatchY, 200);
    EXPECT_EQ(s.patchesSprayed, 1);
    EXPECT_EQ(s.sprayCheckTicks[2], 2);
}

// On a line that moves on, the hand-over can come late in the look-out: on its 10th tick
// with a walk of 20 the first dot is half-way along, and the sprayer comes to stand 9/20 of
// the offset past the patch, lower on the view by the request's age. No clock, no line.
TEST(SprayerWalk, MovingRulesWalkFromALateHandOver) {
    // From (150, 210) to a patch at (134, 232): offsets 16 and 22, d = 27.2, 20 ticks.
    SimulationState s = smallField({{134, 232}});
    s.sprayerY = 210;
    s.sprayCheckTicks[2] = 9;  // nine ticks of the look-out have passed
    s.sprayTicks[2] = 21;
    Canvas canvas(792, 573, kBack);

    sprayerRequestPhase(s, onlyBox(2), &canvas, kMovingRequests);
    EXPECT_EQ(s.walkTicks[2], 20.0);
    EXPECT_EQ(s.walkX, 142);  // 150 - 10 x 16 / 20
    EXPECT_EQ(s.walkY, 231);  // 210 + 10 x 22 / 20 = 221, and 10 lower
    EXPECT_EQ(s.tickCount, 0);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            ASSERT_NE(canvas.pixel(x, y), palette::black) << x << ", " << y;
        }
    }

    int ticks = 1;
    do {
        ++ticks;
    } while (!sprayerRequestPhase(s, onlyBox(2), &canvas, kMovingRequests)[2].ended);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(s.sprayerX, 127);  // 150 - 29 x 16 / 20 = 126.8
    EXPECT_EQ(s.sprayerY, 271);  // 210 + 29 x 22 / 20 = 241.9, and 29 lower
    EXPECT_EQ(s.sprayerSprayTicks[2], 40);
}

TEST(SprayerPhase, TreatsFortyTicksStandingOnTheGroundThenReturns) {
    SimulationState s = smallField({});
    s.sprayerX = 120;
    s.sprayerY = 200;
    s.sprayerSprayTicks[4] = 40;
    for (int left = 39; left >= 0; --left) {
        EXPECT_EQ(sprayerPhase(s, kHaltingReturn).treated, 4);
        EXPECT_EQ(s.sprayerSprayTicks[4], left);
    }
    EXPECT_EQ(s.sprayerY, 240);
    EXPECT_EQ(s.sprayerX, 120);
    EXPECT_EQ(sprayerPhase(s, kHaltingReturn).treated, 0);
    EXPECT_EQ(s.sprayerY, 238);
    EXPECT_EQ(s.sprayerX, 121);  // toward searcher 2 at 140
    EXPECT_EQ(s.sprayerHomeX, 140);
}

struct ReturnCase {
    std::string name;
    ReturnRules rules;
    int startY;
    std::vector<std::pair<int, int>> yAfterTicks;
};

TEST(SprayerPhase, ReturnsToItsHomeBand) {
    const std::vector<ReturnCase> cases{
        {"ahead: down 1 px a tick to 211", kHaltingReturn, 205, {{1, 206}, {6, 211}, {30, 211}}},
        {"far behind: up 2 px a tick to 220",
         kHaltingReturn,
         260,
         {{1, 258}, {20, 220}, {30, 220}}},
        {"at 221: 1 px", kHaltingReturn, 221, {{1, 220}, {2, 220}}},
        {"from the load place", kHaltingReturn, 240, {{9, 222}, {10, 220}}},
        {"never down on a moving line", kMovingReturn, 205, {{30, 205}}},
        {"up 1 px a tick on a moving line", kMovingReturn, 260, {{1, 259}, {40, 220}, {50, 220}}},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = smallField({});
        s.sprayerY = static_cast<i16>(c.startY);
        int done = 0;
        for (const auto& [ticks, y] : c.yAfterTicks) {
            for (; done < ticks; ++done) {
                sprayerPhase(s, c.rules);
            }
            EXPECT_EQ(s.sprayerY, y) << "after " << ticks;
        }
    }
}

TEST(SprayerPhase, HomeXIsTheMiddleOfTheLine) {
    // {searcherCount, home x} with searchers at 11, 22, 33, 44, 55, 66 and lineLeftX 60.
    const std::vector<std::pair<int, int>> rows{{3, 22}, {4, 42}, {5, 33}, {6, 53},
                                                {1, 11}, {2, 31}, {0, 60}};
    for (const auto& [count, home] : rows) {
        SimulationState s = smallField({});
        s.searcherCount = static_cast<i16>(count);
        s.searcherX = {0, 11, 22, 33, 44, 55, 66};
        s.sprayerX = 40;
        sprayerPhase(s, kHaltingReturn);
        EXPECT_EQ(s.sprayerHomeX, home) << count << " searchers";
        EXPECT_EQ(s.sprayerX, home < 40 ? 39 : 41) << count << " searchers";
    }
}

TEST(SprayerPhase, StayHoldsTheFieldAndTheSprayer) {
    SimulationState s = smallField({});
    s.scrollY = 900;
    stayTest(s, false);
    EXPECT_EQ(s.scrollY, 900);
    EXPECT_EQ(s.sprayerY, 240);
    stayTest(s, true);
    EXPECT_EQ(s.scrollY, 901);
    EXPECT_EQ(s.sprayerY, 239);
}

// The Stay and catch-up phase for each situation a searcher of a moving line can be in:
// searcher 2's y after each of four ticks, its request fields held as they are.
struct StayCase {
    std::string name;
    int y;
    bool held;  // its Stay box checked
    int age;    // sprayCheckTicks: above 0 while its request is open
    int busy;   // 1 while the sprayer walks to its patch
    std::array<int, 4> yAfter;
};

TEST(StayAndCatchUp, EachSituationMovesTheSearcherAsItStandsOrMarches) {
    const std::vector<StayCase> cases{
        {"in line, no request: marches with the line", 200, false, 0, 0, {200, 200, 200, 200}},
        {"behind: closes up 1 px a tick until in line", 202, false, 0, 0, {201, 200, 200, 200}},
        {"held in line: stands", 200, true, 0, 0, {201, 202, 203, 204}},
        {"held behind: stands, no catch-up", 230, true, 0, 0, {231, 232, 233, 234}},
        {"looking out at 200: 1 px back, then marches", 200, false, 5, 0, {201, 201, 201, 201}},
        {"looking out behind: keeps its distance", 230, false, 5, 0, {230, 230, 230, 230}},
        {"waiting for the sprayer in line: stands", 200, false, 12, 1, {201, 202, 203, 204}},
        {"waiting for the sprayer behind: stands", 240, false, 12, 1, {241, 242, 243, 244}},
    };
    for (const StayCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState s = smallField({});
        s.searcherY[2] = static_cast<i16>(c.y);
        s.sprayCheckTicks[2] = static_cast<i16>(c.age);
        s.sprayBusy[2] = static_cast<i16>(c.busy);
        StayBoxes stay{};
        stay[2] = c.held;
        for (std::size_t tick = 0; tick < c.yAfter.size(); ++tick) {
            stayAndCatchUpPhase(s, stay);
            EXPECT_EQ(s.searcherY[2], c.yAfter[tick]) << "tick " << tick + 1;
            EXPECT_EQ(s.searcherY[1], 200);
            EXPECT_EQ(s.searcherY[3], 200);
        }
    }
}

TEST(StayAndCatchUp, LeavesSearcherSixAndTheParkedSearchersAlone) {
    StayBoxes everyone{};
    everyone.fill(true);

    SimulationState three = smallField({});  // searchers 4 to 6 parked at y -10
    three.sprayCheckTicks[4] = 3;
    stayAndCatchUpPhase(three, everyone);
    EXPECT_EQ(three.searcherY[1], 201);
    EXPECT_EQ(three.searcherY[3], 201);
    EXPECT_EQ(three.searcherY[4], -10);
    EXPECT_EQ(three.searcherY[5], -10);

    SimulationState six = smallField({});
    six.searcherCount = 6;
    six.searcherY = {0, 200, 200, 200, 210, 200, 230};
    six.sprayCheckTicks[6] = 3;
    stayAndCatchUpPhase(six, StayBoxes{});
    EXPECT_EQ(six.searcherY[4], 209);
    EXPECT_EQ(six.searcherY[6], 230);  // no Stay box, no request, no catch-up of its own
    stayAndCatchUpPhase(six, everyone);
    EXPECT_EQ(six.searcherY[5], 201);
    EXPECT_EQ(six.searcherY[6], 230);
}

TEST(SprayerPhase, RealignPutsTheSprayerAtItsHomePlace) {
    SimulationState s = smallField({});
    s.sprayerX = 61;
    s.sprayerY = 235;
    s.sprayerHomeX = 83;
    s.sprayerSprayTicks[2] = 20;
    realignSprayer(s);
    EXPECT_EQ(s.sprayerX, 83);
    EXPECT_EQ(s.sprayerY, 220);
    EXPECT_EQ(s.sprayerSprayTicks[2], 20);
}

}  // namespace
}  // namespace vornell
