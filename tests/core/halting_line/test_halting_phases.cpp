#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/halting_line/halting_phases.h"

namespace vornell {
namespace {

const QRgb kBack = qRgb(255, 224, 192);
const QRgb kGrey = qRgb(128, 128, 128);

// Three searchers 40 px apart (sightPx 20) with the view at scrollY 1000, and room for
// three patches, all off the field until a test places them.
SimulationState threeSearchers() {
    SimulationState s;
    s.lineLeftX = 60;
    s.searcherCount = 3;
    s.sightDistance = 10;
    s.sightPx = 20;
    s.scrollY = 1000;
    s.searcherX = {0, 60, 100, 140, 0, 0, 0};
    s.searcherY = {0, 200, 200, 200, -10, -10, -10};
    s.patchCount = 3;
    s.patchX.assign(4, 0);
    s.patchY.assign(4, 0);
    return s;
}

// Puts patch i at screen point (x, y) of the view as scrollY places it.
void placeOnView(SimulationState& s, int i, int x, int y) {
    s.patchX[i] = static_cast<i16>(x);
    s.patchY[i] = static_cast<i16>(y + s.scrollY);
}

struct HaltCountRow {
    std::string name;
    SearcherArray sprayTicks;
    int haltCount;
    LineState line;
};

class HaltCount : public ::testing::TestWithParam<HaltCountRow> {};

TEST_P(HaltCount, FollowsTheLeadingCountdownOrTheSum) {
    SimulationState s;
    s.sprayTicks = GetParam().sprayTicks;
    haltCountPhase(s);
    EXPECT_EQ(s.sprayTicksTotal, GetParam().haltCount);
    EXPECT_EQ(haltTest(s), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Countdowns, HaltCount,
    ::testing::Values(
        HaltCountRow{"OneRunning", {0, 0, 0, 37, 0, 0, 0}, 36, LineState::Halted},
        HaltCountRow{"OneRunningInRowSix", {0, 0, 0, 0, 0, 0, 119}, 118, LineState::Halted},
        HaltCountRow{"UniqueMaximumLeads", {0, 99, 29, 0, 5, 0, 0}, 98, LineState::Halted},
        HaltCountRow{"TieForTheHighestSums", {0, 119, 0, 0, 0, 119, 0}, 237, LineState::Halted},
        HaltCountRow{"TieSumsTheOthersToo", {0, 30, 30, 12, 0, 0, 1}, 72, LineState::Halted},
        HaltCountRow{"LeftoverOneAloneReleases", {0, 0, 1, 0, 0, 0, 0}, 0, LineState::Released},
        HaltCountRow{"TwoLastTicksStillHalt", {0, 1, 0, 0, 1, 0, 0}, 1, LineState::Halted},
        HaltCountRow{"AllZero", {0, 0, 0, 0, 0, 0, 0}, -1, LineState::Moving}),
    [](const auto& row) { return row.param.name; });

struct EndCheckRow {
    int scrollY;
    EndCheck first;
    EndCheck second;
};

TEST(EndChecks, TestTheViewAgainstTheirOwnLimits) {
    const std::vector<EndCheckRow> rows{
        {20, {false, false}, {false, false}}, {19, {false, true}, {false, false}},
        {15, {false, true}, {false, false}},  {10, {false, true}, {false, false}},
        {9, {true, true}, {false, true}},     {0, {true, true}, {false, true}},
        {-1, {true, true}, {true, true}},
    };
    for (const EndCheckRow& row : rows) {
        SimulationState s;
        s.scrollY = static_cast<i16>(row.scrollY);
        const EndCheck first = firstEndCheck(s);
        const EndCheck second = stripEndCheck(s);
        EXPECT_EQ(first.showResults, row.first.showResults) << row.scrollY;
        EXPECT_EQ(first.showNotice, row.first.showNotice) << row.scrollY;
        EXPECT_EQ(second.showResults, row.second.showResults) << row.scrollY;
        EXPECT_EQ(second.showNotice, row.second.showNotice) << row.scrollY;
    }
}

// The first tick of a look-out finds the lowest-numbered patch in the square: it is
// recorded where it lay on the view, marked in grey at once, moved off the field and
// counted, and the searcher's own tick goes on the clock.
TEST(HaltingSprayPhase, FindIsRecordedMarkedAndCounted) {
    SimulationState s = threeSearchers();
    placeOnView(s, 1, 200, 200);  // nobody's square
    placeOnView(s, 2, 112, 215);  // searcher 2's square
    placeOnView(s, 3, 95, 190);   // searcher 2's square too, but a later patch
    s.tickCount = 239;
    Canvas canvas(650, 400, kBack);
    canvas.setFillSolid(true);

    EXPECT_FALSE(haltingSprayPhase(s, 2, &canvas));

    EXPECT_EQ(s.foundPatchX, 112);
    EXPECT_EQ(s.foundPatchY, 215);
    EXPECT_EQ(s.patchX[2], kSprayedX);
    EXPECT_EQ(s.patchX[3], 95);
    EXPECT_EQ(s.patchesSprayed, 1);
    EXPECT_EQ(s.patchesOutside, 0);
    EXPECT_EQ(s.sprayCheckTicks[2], 1);
    EXPECT_EQ(s.sprayBusy[2], 1);
    EXPECT_EQ(s.sprayTicks[2], 119);
    EXPECT_EQ(s.tickCount, 240);
    EXPECT_EQ(s.elapsedSeconds, 120);
    EXPECT_EQ(s.elapsedMinutes, 2);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {112, 215}, {108, 215}, {116, 215}, {112, 211}, {112, 219}}) {
        EXPECT_EQ(canvas.pixel(x, y), kGrey) << x << "," << y;
    }
    EXPECT_EQ(canvas.pixel(117, 215), kBack);
    EXPECT_EQ(canvas.pixel(112, 220), kBack);

    // Busy with a treatment, the searcher takes nothing more from its square.
    EXPECT_FALSE(haltingSprayPhase(s, 2, &canvas));
    EXPECT_EQ(s.patchX[3], 95);
    EXPECT_EQ(s.sprayTicks[2], 118);
    EXPECT_EQ(s.sprayCheckTicks[2], 2);
}

TEST(HaltingSprayPhase, PatchesBeyondTheStripCountAsOutside) {
    struct Row {
        int searcher;
        int searcherX;
        int patchX;
        int outside;
    };
    // The strip runs from x 40 to 160, both ends in it.
    for (const Row& row :
         std::vector<Row>{{1, 30, 39, 1}, {1, 30, 40, 0}, {3, 150, 160, 0}, {3, 150, 161, 1}}) {
        SimulationState s = threeSearchers();
        s.searcherX[row.searcher] = static_cast<i16>(row.searcherX);
        placeOnView(s, 1, row.patchX, 200);
        Canvas canvas(650, 400, kBack);
        haltingSprayPhase(s, row.searcher, &canvas);
        EXPECT_EQ(s.patchesSprayed, 1) << row.patchX;
        EXPECT_EQ(s.patchesOutside, row.outside) << row.patchX;
    }
}

// A look-out that finds nothing counts down from 30 and ends on its 30th run, when the
// Spray box must be unchecked and the action is cleared.
TEST(HaltingSprayPhase, FruitlessLookOutEndsOnItsThirtiethRun) {
    SimulationState s = threeSearchers();
    Canvas canvas(650, 400, kBack);
    for (int run = 1; run < 30; ++run) {
        ASSERT_FALSE(haltingSprayPhase(s, 1, &canvas)) << run;
        ASSERT_EQ(s.sprayTicks[1], 30 - run);
    }
    EXPECT_TRUE(haltingSprayPhase(s, 1, &canvas));
    EXPECT_EQ(s.sprayTicks[1], 0);
    EXPECT_EQ(s.sprayCheckTicks[1], 0);
    EXPECT_EQ(s.sprayBusy[1], 0);
    EXPECT_EQ(s.tickCount, 30);
    EXPECT_EQ(s.patchesSprayed, 0);
}

}  // namespace
}  // namespace vornell
