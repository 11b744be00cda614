#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/canvas.h"
#include "core/base/rng.h"
#include "core/engine/operation.h"
#include "core/operation/view.h"

namespace vornell {
namespace {

// A patch at field y kScanTop + y lies at screen y y when the first tick's stop phase
// scans, and one at kDrawnTop + y is drawn at screen y y by the first tick, whose clock
// has moved the view 1 px.
constexpr int kScanTop = 2050;
constexpr int kDrawnTop = 2049;

constexpr QRgb kBackground = kViewBackground;
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kCyan = 0xff00ffffu;
constexpr QRgb kRed = 0xffff0000u;

struct Patch {
    int x;
    int y;
};

// The vehicle search over a hand-made record, loaded and ticked by the engine as its
// screen does: no clumps and no scatter, so the view shows only the vehicles and the
// patches. The patches are put on the field after the load, at field coordinates.
struct VehicleRun {
    std::unique_ptr<SimulationState> state = std::make_unique<SimulationState>();
    SimulationState& s = *state;
    Rng rng{1};
    Controls controls;
    Canvas canvas{kViewWidth, kViewHeight, kViewBackground};

    VehicleRun(int vehicles, int sightPx, const std::vector<Patch>& patches = {}) {
        s.searcherCount = static_cast<i16>(vehicles);
        s.sightPx = static_cast<i16>(sightPx);
        s.patchCount = static_cast<i16>(patches.size());
        operationLoad(Organisation::Vehicles, s, controls);
        for (std::size_t i = 0; i < patches.size(); ++i) {
            s.patchX[i + 1] = static_cast<i16>(patches[i].x);
            s.patchY[i + 1] = static_cast<i16>(patches[i].y);
        }
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            TickContext t{.s = s,
                          .rng = rng,
                          .controls = controls,
                          .canvas = &canvas,
                          .seen = nullptr,
                          .onResults = {}};
            operationTick(Organisation::Vehicles, t);
        }
    }
    // The trainee's click on chkShow or on vehicle k's chkkSpray.
    void click(const std::string& name) {
        bool& box = name == "chkShow" ? controls.showAll : controls.spray[vehicleOf(name)].checked;
        box = !box;
    }
    bool checked(const std::string& name) const { return controls.spray[vehicleOf(name)].checked; }
    static int vehicleOf(const std::string& name) { return name.at(3) - '0'; }
    QRgb pixel(int x, int y) const { return canvas.pixel(x, y); }
    // Where patch p lies on the view, relative to vehicle k.
    int patchAhead(int p, int k) const { return s.searcherY[k] - (s.patchY[p] - s.scrollY); }
};

// --- The load ----------------------------------------------------------------------------

TEST(VehicleLoad, LeavesTheOtherSearchersAlone) {
    SimulationState s;
    s.searcherCount = 2;
    s.sightPx = 50;
    s.patchCount = 10;
    s.searcherX[4] = 33;
    s.searcherY[6] = 44;
    s.tickCount = 7;
    Controls c;
    operationLoad(Organisation::Vehicles, s, c);
    EXPECT_EQ(s.searcherX, (SearcherArray{0, 150, 250, 0, 33, 0, 0}));
    EXPECT_EQ(s.searcherY, (SearcherArray{0, 120, 120, 0, 0, 0, 44}));
    EXPECT_EQ(s.scrollY, 2050);
    EXPECT_EQ(s.sightInnerPx, 16);
    EXPECT_EQ(s.sightMiddlePx, 33);
    EXPECT_EQ(s.tickCount, 7);  // not reset
    EXPECT_EQ(s.patchX.size(), 11u);
}

// --- The stop phase ----------------------------------------------------------------------

TEST(VehicleStop, FruitlessStopLasts90TicksThenTheBoxClearsItself) {
    VehicleRun run(1, 40);
    run.click("chk1Spray");
    run.tick(89);
    EXPECT_TRUE(run.checked("chk1Spray"));
    EXPECT_EQ(run.s.sprayTicks[1], 1);
    EXPECT_EQ(run.s.sprayCheckTicks[1], 89);
    EXPECT_EQ(run.s.searcherY[1], 209);
    run.tick();
    EXPECT_FALSE(run.checked("chk1Spray"));
    EXPECT_EQ(run.s.sprayTicks[1], 0);
    EXPECT_EQ(run.s.sprayCheckTicks[1], 0);
    EXPECT_EQ(run.s.sprayBusy[1], 0);
    EXPECT_EQ(run.s.patchesSprayed, 0);
    EXPECT_EQ(run.s.searcherY[1], 210);
    run.tick(5);  // driving again: the view carries it, its screen y stays
    EXPECT_EQ(run.s.searcherY[1], 210);
}

TEST(VehicleStop, EveryPatchInTheSquareInOneScanAndOne360TickStop) {
    // A corner of the square and a patch inside it; a third just outside.
    VehicleRun run(1, 40, {{190, kScanTop + 80}, {120, kScanTop + 150}, {191, kScanTop + 120}});
    run.click("chk1Spray");
    run.tick();
    EXPECT_EQ(run.s.patchesSprayed, 2);
    EXPECT_EQ(run.s.patchX[1], 1000);
    EXPECT_EQ(run.s.patchX[2], 1000);
    EXPECT_EQ(run.s.patchX[3], 191);
    EXPECT_EQ(run.s.sprayTicks[1], 359);
    EXPECT_EQ(run.s.sprayBusy[1], 1);
    run.tick(358);
    EXPECT_TRUE(run.checked("chk1Spray"));
    run.tick();
    EXPECT_FALSE(run.checked("chk1Spray"));
    EXPECT_EQ(run.s.searcherY[1], 480);  // 360 ticks standing, not 720
    EXPECT_EQ(run.s.sprayBusy[1], 0);
    EXPECT_EQ(run.s.patchesSprayed, 2);
    EXPECT_EQ(run.s.patchesOutside, 0);
}

TEST(VehicleStop, AStandingVehicleFindsNothingNewButAFreshStopDoes) {
    VehicleRun run(1, 40, {{150, kScanTop + 120 - 41}});
    run.click("chk1Spray");
    run.tick(90);
    EXPECT_FALSE(run.checked("chk1Spray"));
    EXPECT_EQ(run.s.patchesSprayed, 0);
    EXPECT_EQ(run.patchAhead(1, 1), 41);  // it and the field kept their places
    run.tick();                           // driving, the patch comes 1 px nearer
    EXPECT_EQ(run.patchAhead(1, 1), 40);
    run.click("chk1Spray");
    run.tick();
    EXPECT_EQ(run.s.patchesSprayed, 1);
    EXPECT_EQ(run.s.sprayCheckTicks[1], 1);
    EXPECT_EQ(run.s.sprayTicks[1], 359);
}

TEST(VehicleStop, APausedStopResumesItsCountdownAndScansAfresh) {
    VehicleRun run(1, 40, {{150, kScanTop + 120 - 46}});
    run.click("chk1Spray");
    run.tick(10);
    EXPECT_EQ(run.s.sprayTicks[1], 80);
    run.click("chk1Spray");  // paused: the vehicle drives, the stop keeps its state
    run.tick(6);
    EXPECT_EQ(run.s.searcherY[1], 130);
    EXPECT_EQ(run.s.sprayTicks[1], 80);
    EXPECT_EQ(run.s.sprayCheckTicks[1], 10);
    EXPECT_EQ(run.patchAhead(1, 1), 40);
    run.click("chk1Spray");
    run.tick();
    EXPECT_EQ(run.s.sprayCheckTicks[1], 11);  // no new look-out window
    EXPECT_EQ(run.s.patchesSprayed, 1);
    EXPECT_EQ(run.s.sprayTicks[1], 359);  // set to 360 by the find, not added to the 80
    run.tick(359);
    EXPECT_FALSE(run.checked("chk1Spray"));
    EXPECT_EQ(run.s.searcherY[1], 490);
    EXPECT_EQ(run.s.scrollY, 2050 - 376);
    // The next tick re-anchors: back to 120 and the view 370 px back over the field.
    run.tick();
    EXPECT_EQ(run.s.searcherY[1], 120);
    EXPECT_EQ(run.s.scrollY, 2050 - 376 + 370 - 1);
}

TEST(VehicleStop, AResumedStopWithNothingInSightRunsOutTheOld90) {
    VehicleRun run(1, 40);
    run.click("chk1Spray");
    run.tick(10);
    run.click("chk1Spray");
    run.tick(20);
    run.click("chk1Spray");
    run.tick(79);
    EXPECT_TRUE(run.checked("chk1Spray"));
    run.tick();
    EXPECT_FALSE(run.checked("chk1Spray"));
    EXPECT_EQ(run.s.searcherY[1], 210);
}

// A patch on a lane's outer edge lies in the strip and in the vehicle's square: it is found
// and never counts as outside the strip.
TEST(VehicleStop, PatchesOnTheOuterLaneEdgesAreFound) {
    struct Row {
        int vehicles;
        int x;
        int finder;
    };
    for (const Row& row : {Row{1, 110, 1}, Row{1, 190, 1}, Row{2, 110, 1}, Row{2, 270, 2}}) {
        VehicleRun run(row.vehicles, 40, {{row.x, kScanTop + 120}});
        run.click("chk" + std::to_string(row.finder) + "Spray");
        run.tick();
        EXPECT_EQ(run.s.patchesSprayed, 1) << row.vehicles << " vehicles, x " << row.x;
        EXPECT_EQ(run.s.patchX[1], 1000);
        EXPECT_EQ(run.s.sprayBusy[row.finder], 1);
        EXPECT_EQ(run.s.patchesOutside, 0);
    }
}

// --- Re-anchoring over whole ticks -------------------------------------------------------

TEST(VehicleReanchoring, TheViewStandsStillWhileAVehicleStandsOnTheLine) {
    VehicleRun run(2, 40);
    run.s.searcherY[1] = 489;
    run.click("chk1Spray");
    run.tick();
    EXPECT_EQ(run.s.searcherY[1], 490);
    EXPECT_EQ(run.s.scrollY, 2049);
    run.tick(5);
    EXPECT_EQ(run.s.scrollY, 2049);
    EXPECT_EQ(run.s.searcherY[1], 490);
    EXPECT_EQ(run.s.searcherY[2], 115);  // the driving vehicle climbs the view
}

// --- Drawing -----------------------------------------------------------------------------

TEST(VehicleDrawing, VehiclesAreVerticalLinesInTheirColours) {
    VehicleRun run(2, 40);
    run.tick();
    for (int y : {118, 120, 124}) {
        EXPECT_EQ(run.pixel(150, y), kCyan) << y;
        EXPECT_EQ(run.pixel(230, y), kRed) << y;
    }
    EXPECT_EQ(run.pixel(149, 121), kCyan);
    EXPECT_EQ(run.pixel(151, 121), kCyan);
    EXPECT_EQ(run.pixel(150, 130), kBackground);
    EXPECT_EQ(run.pixel(155, 120), kBackground);
    EXPECT_EQ(run.canvas.penWidth(), 1);
    EXPECT_EQ(run.canvas.foreColor(), kBlack);
}

TEST(VehicleDrawing, PatchesAreGradedByTheSightSquares) {
    // Sight 30: inner square 10, middle 20. Places are on the view after the tick.
    VehicleRun run(1, 30,
                   {{160, kDrawnTop + 130},
                    {170, kDrawnTop + 100},
                    {120, kDrawnTop + 150},
                    {119, kDrawnTop + 120}});
    run.tick();
    EXPECT_EQ(run.pixel(163, 133), kBlack);  // nine dots
    EXPECT_EQ(run.pixel(172, 100), kBlack);  // five dots
    EXPECT_EQ(run.pixel(173, 103), kBackground);
    EXPECT_EQ(run.pixel(120, 150), kBlack);  // one dot
    EXPECT_EQ(run.pixel(122, 150), kBackground);
    EXPECT_EQ(run.pixel(119, 120), kBackground);  // out of sight
}

TEST(VehicleDrawing, ShowAllDrawsEveryPatchLeftOnTheField) {
    VehicleRun run(1, 30, {{400, kDrawnTop + 300}});
    run.tick();
    EXPECT_EQ(run.pixel(400, 300), kBackground);
    run.click("chkShow");
    run.tick();
    // One tick later the patch lies 1 px lower on the view.
    EXPECT_EQ(run.pixel(400, 301), kBlack);
    EXPECT_EQ(run.pixel(401, 301), kBlack);
    EXPECT_EQ(run.pixel(403, 304), kBlack);
}

// With one vehicle, vehicle 2 is not in use: no line, no patch revealed where its lane would
// be, nor around the place it is parked at, and its Spray box hidden. With no vehicle count,
// vehicle 1 likewise.
TEST(VehicleDrawing, OnlyVehiclesInUseAreDrawnAndReveal) {
    for (int vehicles : {0, 1, 2}) {
        VehicleRun run(vehicles, 40, {{230, kDrawnTop + 120}, {20, kDrawnTop + 10}});
        run.tick();
        const bool two = vehicles == 2;
        EXPECT_EQ(run.pixel(230, 119) == kRed, two) << vehicles;
        EXPECT_EQ(run.pixel(230, 120) == kBlack, two) << vehicles;
        EXPECT_EQ(run.pixel(233, 123) == kBlack, two) << vehicles;
        EXPECT_EQ(run.pixel(20, 10), kBackground) << vehicles;
        EXPECT_EQ(run.pixel(150, 120) == kCyan, vehicles > 0) << vehicles;
        EXPECT_EQ(run.controls.spray[1].visible, vehicles > 0);
        EXPECT_EQ(run.controls.spray[2].visible, two);
    }
}

}  // namespace
}  // namespace vornell
