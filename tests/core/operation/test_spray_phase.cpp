#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/engine/operation.h"
#include "core/operation/palette.h"
#include "core/operation/spray_phase.h"
#include "support/fixture.h"

namespace vornell {
namespace {

using test::Fixture;

// The line that moves on, over a hand-made record, ticked by the engine as its screen
// ticks it; box[k] is searcher k's Spray box.
struct Line {
    Fixture f;
    Canvas canvas{792, 573, qRgb(255, 224, 192)};
    Rng rng;
    Controls controls;
    std::array<bool, kSearchers + 1> box{};

    Line(int searchers, int sightDistance) : f(searchers, sightDistance) {}
    SimulationState& s() { return f.s; }

    // Runs one tick; returns the searchers whose box the tick unchecked.
    std::vector<int> step() {
        for (int k = 1; k <= kSearchers; ++k) {
            controls.spray[k].checked = box[k];
        }
        TickContext t{
            .s = f.s, .rng = rng, .controls = controls, .canvas = &canvas, .onResults = {}};
        operationTick(Organisation::AllSprayMoveOn, t);
        std::vector<int> unchecked;
        for (int k = 1; k <= kSearchers; ++k) {
            if (box[k] && !controls.spray[k].checked) {
                box[k] = false;
                unchecked.push_back(k);
            }
        }
        return unchecked;
    }

    // Ticks until k's box is unchecked by the tick; returns how many ticks that took.
    int runUntilUnchecked(int k, int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            const auto done = step();
            if (std::find(done.begin(), done.end(), k) != done.end()) {
                return n;
            }
        }
        return -1;
    }
};

TEST(SprayPhase, FruitlessLookOutUnchecksItselfAfterThirtyTicks) {
    Line line(3, 15);
    line.box[2] = true;
    EXPECT_EQ(line.runUntilUnchecked(2), 30);
    EXPECT_EQ(line.s().searcherY[2], 230);  // stood for 30 ticks
    EXPECT_EQ(line.s().sprayTicks[2], 0);
    EXPECT_EQ(line.s().sprayCheckTicks[2], 0);
    EXPECT_EQ(line.s().patchesSprayed, 0);
}

// A patch that comes into the square, at its edge, on the m-th tick of the look-out is
// treated for 120 ticks from that tick, the searcher standing all the while. The patch is
// laid just before that tick: the searcher's own steps are not exact, as it drifts.
class FindInTickM : public ::testing::TestWithParam<int> {};

TEST_P(FindInTickM, TreatmentEndsAfterMPlus119TicksThatFarBehind) {
    const int m = GetParam();
    Line line(3, 15);
    line.box[2] = true;
    for (int n = 1; n < m; ++n) {
        line.step();
        ASSERT_EQ(line.s().sprayCheckTicks[2], n) << "the look-out ended early, tick " << n;
    }
    const int patch = line.f.patchAt(line.s().searcherX[2] + 30, line.s().searcherY[2]);
    line.step();
    EXPECT_EQ(line.s().patchesSprayed, 1);
    EXPECT_EQ(line.s().patchX[patch], 1000);
    EXPECT_EQ(line.s().sprayBusy[2], 1);
    EXPECT_EQ(line.s().sprayTicks[2], 119);
    EXPECT_EQ(line.runUntilUnchecked(2), 119);
    EXPECT_EQ(line.s().searcherY[2], 200 + m + 119);
    EXPECT_EQ(line.s().sprayBusy[2], 0);
    EXPECT_EQ(line.s().sprayMarkY[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Ticks, FindInTickM, ::testing::Values(1, 2, 17, 30));

TEST(SprayPhase, LowestNumberedPatchInTheSquareIsTaken) {
    Line line(3, 15);
    const int far = line.f.patchAt(150, 229);   // near the square's corner
    const int near = line.f.patchAt(120, 200);  // right under the searcher
    line.box[2] = true;
    line.step();
    EXPECT_EQ(line.s().patchX[far], 1000);
    EXPECT_EQ(line.s().patchX[near], 120);
    EXPECT_EQ(line.s().patchesSprayed, 1);
    EXPECT_EQ(line.s().sprayMarkX[2], 150);
    EXPECT_EQ(line.s().sprayMarkY[2], 230);  // moved down with the ground this tick
}

TEST(SprayPhase, PatchSeenByTwoGoesToTheLowerNumbered) {
    Line line(3, 15);
    const int shared = line.f.patchAt(150, 200);  // 30 px from searchers 2 and 3
    line.box[2] = true;
    line.box[3] = true;
    line.step();
    EXPECT_EQ(line.s().patchX[shared], 1000);
    EXPECT_EQ(line.s().sprayBusy[2], 1);
    EXPECT_EQ(line.s().sprayBusy[3], 0);
    EXPECT_EQ(line.s().sprayTicks[3], 29);
    EXPECT_EQ(line.s().patchesSprayed, 1);
}

struct StripRow {
    int x;
    int outside;
};

// Three searchers, sightPx 30: the strip is x 30 to 30 + 180 = 210.
TEST(SprayPhase, PatchesOutsideTheStripAreCountedAtItsEdges) {
    for (const StripRow& row :
         {StripRow{29, 1}, StripRow{30, 0}, StripRow{210, 0}, StripRow{211, 1}}) {
        Line line(3, 15);
        const int k = row.x < 100 ? 1 : 3;
        line.f.searcherAt(k, row.x, 200);
        line.f.patchAt(row.x, 210);
        line.box[k] = true;
        line.step();
        EXPECT_EQ(line.s().patchesSprayed, 1) << row.x;
        EXPECT_EQ(line.s().patchesOutside, row.outside) << row.x;
    }
}

TEST(SprayPhase, UncheckedByHandStopsAndResumesWhereItStood) {
    Line line(2, 15);
    line.f.patchAt(60, 210);
    line.box[1] = true;
    for (int i = 0; i < 10; ++i) {
        line.step();
    }
    EXPECT_EQ(line.s().sprayTicks[1], 110);
    EXPECT_EQ(line.s().searcherY[1], 210);
    line.box[1] = false;  // the trainee unchecks the box
    for (int i = 0; i < 4; ++i) {
        line.step();
    }
    // Nothing is cleared; the searcher catches up meanwhile.
    EXPECT_EQ(line.s().sprayTicks[1], 110);
    EXPECT_EQ(line.s().sprayCheckTicks[1], 10);
    EXPECT_EQ(line.s().sprayBusy[1], 1);
    EXPECT_EQ(line.s().searcherY[1], 206);
    EXPECT_EQ(line.s().patchesSprayed, 1);
    // A second patch in the square now is not taken: the action is still treating.
    line.f.patchAt(line.s().searcherX[1], line.s().searcherY[1]);
    line.box[1] = true;
    line.step();
    EXPECT_EQ(line.s().sprayCheckTicks[1], 11);
    EXPECT_EQ(line.s().sprayTicks[1], 109);
    EXPECT_EQ(line.s().patchesSprayed, 1);
    EXPECT_EQ(line.runUntilUnchecked(1), 109);
}

TEST(SprayPhase, NewLookOutWhileCatchingUpStandsWhereItIs) {
    Line line(2, 15);
    line.f.searcherAt(2, 120, 240);
    line.box[2] = true;
    line.step();
    EXPECT_EQ(line.s().sprayTicks[2], 29);
    EXPECT_EQ(line.s().searcherY[2], 241);
}

TEST(SprayPhase, SightOfZeroSeesOnlyItsOwnSpot) {
    Line line(1, 0);
    line.f.patchAt(61, 200);
    line.f.patchAt(60, 200);
    line.box[1] = true;
    line.step();
    EXPECT_EQ(line.s().patchX[1], 61);
    EXPECT_EQ(line.s().patchX[2], 1000);
}

TEST(SprayMarks, DrawnGreyWhereThePatchLies) {
    Canvas canvas(792, 573, qRgb(255, 224, 192));
    canvas.setFillSolid(true);  // as the clump drawing before it leaves the fill
    SprayMarks marks;
    marks[3] = SprayMark{100, 250};
    sprayMarkDrawing(canvas, marks);
    EXPECT_EQ(canvas.pixel(100, 250), palette::grey);
    EXPECT_EQ(canvas.pixel(104, 250), palette::grey);
    EXPECT_EQ(canvas.pixel(106, 250), qRgb(255, 224, 192));
}

}  // namespace
}  // namespace vornell
