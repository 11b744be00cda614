#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/operation/phases.h"
#include "core/operation/setup.h"
#include "core/vehicle/vehicle_phases.h"

namespace vornell {
namespace {

// View re-anchoring, one row per case: the vehicles' screen y and the view before and after.
struct ReanchorCase {
    const char* name;
    int vehicles;
    int y1, y2, scroll;
    int y1After, y2After, scrollAfter;
};

class Reanchoring : public ::testing::TestWithParam<ReanchorCase> {};

TEST_P(Reanchoring, MovesTheViewAndNoVehicleOverTheField) {
    const ReanchorCase& c = GetParam();
    SimulationState s;
    s.searcherCount = static_cast<i16>(c.vehicles);
    s.searcherY[1] = static_cast<i16>(c.y1);
    s.searcherY[2] = static_cast<i16>(c.y2);
    s.searcherY[3] = 55;  // searchers 3..6 have no part on this screen
    s.scrollY = static_cast<i16>(c.scroll);
    reanchorPhase(s);
    EXPECT_EQ(s.searcherY[1], c.y1After);
    EXPECT_EQ(s.searcherY[2], c.y2After);
    EXPECT_EQ(s.scrollY, c.scrollAfter);
    EXPECT_EQ(s.searcherY[3], 55);
    EXPECT_EQ(s.scrollY + s.searcherY[1], c.scroll + c.y1);
    if (c.vehicles == 2) {
        EXPECT_EQ(s.scrollY + s.searcherY[2], c.scroll + c.y2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reanchoring,
    ::testing::Values(ReanchorCase{"OneVehicleAt490JumpsBackTo120", 1, 490, -10, 900, 120, -10,
                                   1270},
                      ReanchorCase{"OneVehicleAt489StaysPut", 1, 489, -10, 900, 489, -10, 900},
                      ReanchorCase{"BothAt490MoveBy370Once", 2, 490, 490, 900, 120, 120, 1270},
                      ReanchorCase{"OtherLowerIsBroughtUpTo120", 2, 490, 300, 900, 310, 120, 1080},
                      ReanchorCase{"OtherJustAbove490", 2, 490, 489, 900, 121, 120, 1269},
                      ReanchorCase{"OtherAt120ShiftsBy1", 2, 490, 120, 900, 489, 119, 901},
                      ReanchorCase{"OtherHigherUpShiftsBy1", 2, 490, 50, 900, 489, 49, 901},
                      ReanchorCase{"SecondVehicleOnTheLine", 2, 200, 490, 900, 120, 410, 980},
                      ReanchorCase{"NeitherOnTheLine", 2, 480, 130, 900, 480, 130, 900},
                      ReanchorCase{"NoVehicleInUse", 0, 490, 490, 900, 490, 490, 900}),
    [](const ::testing::TestParamInfo<ReanchorCase>& p) { return std::string(p.param.name); });

// The strip is the union of the lanes, both outer edges included.
TEST(VehicleStrip, CountsPatchesOnTheLaneEdgesAndNoFurther) {
    struct Row {
        int vehicles;
        int sightPx;
        int x;
        bool inStrip;
    };
    const std::vector<Row> rows{{1, 40, 110, true},  {1, 40, 109, false}, {1, 40, 190, true},
                                {1, 40, 191, false}, {2, 40, 110, true},  {2, 40, 270, true},
                                {2, 40, 271, false}, {2, 80, 70, true},   {2, 80, 390, true},
                                {2, 80, 0, false},   {1, 0, 150, true},   {1, 0, 151, false},
                                {0, 40, 110, false}, {0, 40, 150, false}, {1, 40, 1000, false}};
    for (const Row& row : rows) {
        SimulationState s;
        s.searcherCount = static_cast<i16>(row.vehicles);
        s.sightPx = static_cast<i16>(row.sightPx);
        s.patchCount = 1;
        s.patchX = {0, static_cast<i16>(row.x)};
        s.patchesInStrip = 3;  // counted onto what is there
        countPatchesInStrip(s, vehicleStrip(s));
        EXPECT_EQ(s.patchesInStrip, row.inStrip ? 4 : 3)
            << row.vehicles << " vehicles, sight " << row.sightPx << ", x " << row.x;
    }
}

// One stop over a record whose patches lie round vehicle 1's square (half-width 40 about
// x 150, screen y 120): the corner and a patch inside are found; those a column right, a
// row above and a row below, and a sprayed one, are not. The same with the field's rows,
// and with rows that no longer fit the record, which the stop does not read.
TEST(VehicleStopRows, TheRowsOfTheSquareGiveTheSameFinds) {
    const auto record = [] {
        auto s = std::make_unique<SimulationState>();
        s->searcherCount = 1;
        s->sightPx = 40;
        s->searcherX[1] = 150;
        s->searcherY[1] = 120;
        s->scrollY = 2050;
        const std::vector<i16> x{0, 120, 191, 150, 150, kSprayedX, 190};
        const std::vector<i16> y{0, 150, 120, 161, 79, 120, 80};
        s->patchX = x;
        s->patchY = y;
        for (i16& fieldY : s->patchY) {
            fieldY = static_cast<i16>(fieldY + 2050);
        }
        s->patchCount = 6;
        return s;
    };
    const std::vector<i16> foundX{0, kSprayedX, 191, 150, 150, kSprayedX, kSprayedX};
    for (const bool withRows : {false, true}) {
        SCOPED_TRACE(withRows ? "with rows" : "without rows");
        const auto s = record();
        PatchRows rows;
        takePatchRows(rows, *s);
        EXPECT_FALSE(stopPhase(*s, 1, withRows ? &rows : nullptr));
        EXPECT_EQ(s->patchX, foundX);
        EXPECT_EQ(s->patchesSprayed, 2);
        EXPECT_EQ(s->sprayTicks[1], kStopPerFind - 1);
        EXPECT_EQ(s->sprayBusy[1], 1);
        EXPECT_EQ(s->searcherY[1], 121);
    }
    const auto s = record();
    PatchRows rows;
    takePatchRows(rows, *s);
    s->patchX.push_back(150);
    s->patchY.push_back(2050 + 120);
    s->patchCount = 7;
    stopPhase(*s, 1, &rows);
    EXPECT_EQ(s->patchX.back(), kSprayedX);
    EXPECT_EQ(s->patchesSprayed, 3);
}

TEST(VehicleClock, SixTicksASecondAnd360AMinute) {
    struct Row {
        int ticks;
        int seconds;
        int minutes;
    };
    for (const Row& row : {Row{1, 0, 0}, Row{5, 0, 0}, Row{6, 1, 0}, Row{359, 59, 0},
                           Row{360, 60, 1}, Row{2400, 400, 6}}) {
        SimulationState s;
        s.scrollY = 2050;
        for (int t = 0; t < row.ticks; ++t) {
            clockPhase(s, kVehicleTicksPerSecond);
        }
        EXPECT_EQ(s.tickCount, row.ticks);
        EXPECT_EQ(s.elapsedSeconds, row.seconds) << row.ticks;
        EXPECT_EQ(s.elapsedMinutes, row.minutes) << row.ticks;
        EXPECT_EQ(s.scrollY, 2050 - row.ticks);
    }
}

TEST(VehiclePlacement, LanesTwiceTheSightApartAndAnUnusedVehicleParked) {
    SimulationState two;
    two.searcherCount = 2;
    two.sightPx = 30;
    two.searcherX[3] = 7;
    two.searcherY[3] = 8;
    placeVehicles(two);
    EXPECT_EQ(two.searcherX, (SearcherArray{0, 150, 210, 7, 0, 0, 0}));
    EXPECT_EQ(two.searcherY, (SearcherArray{0, 120, 120, 8, 0, 0, 0}));

    SimulationState one;
    one.searcherCount = 1;
    one.sightPx = 30;
    placeVehicles(one);
    EXPECT_EQ(one.searcherX, (SearcherArray{0, 150, 0, 0, 0, 0, 0}));
    EXPECT_EQ(one.searcherY, (SearcherArray{0, 120, -10, 0, 0, 0, 0}));

    SimulationState none;
    placeVehicles(none);
    EXPECT_EQ(none.searcherX, (SearcherArray{}));
    EXPECT_EQ(none.searcherY, (SearcherArray{0, -10, -10, 0, 0, 0, 0}));
}

// The notice is due near the top of the patch band once a vehicle in use has come as far
// up the field as one that never stopped: at y 120 on the view, or lower on the view after
// its stops once the view has moved on by as much.
TEST(VehicleEndNotice, DueOnceAVehicleInUseHasReachedTheGroundOfTheEnd) {
    struct Row {
        const char* why;
        int vehicles;
        int scroll;
        int y1, y2;
        bool due;
    };
    for (const Row& row : {
             Row{"at 120, view at 50", 1, 50, 120, -10, true},
             Row{"at 120, view at 51", 1, 51, 120, -10, false},
             Row{"second vehicle at 120", 2, 50, 300, 120, true},
             Row{"second vehicle not in use", 1, 50, 300, 120, false},
             Row{"no vehicle in use", 0, 50, -10, -10, true},
             Row{"no vehicle, view at 51", 0, 51, -10, -10, false},
             Row{"stood 1 tick, not there yet", 1, 50, 121, -10, false},
             Row{"stood 1 tick, there", 1, 49, 121, -10, true},
             Row{"stood 100 ticks, one short", 1, -49, 220, -10, false},
             Row{"stood 100 ticks, there", 1, -50, 220, -10, true},
             Row{"above 120 while the other stood on the line", 2, 50, 119, 121, true},
             Row{"both lower, neither there", 2, 40, 131, 140, false},
             Row{"both lower, the second there", 2, 40, 140, 130, true},
             Row{"far down the view, view past the top", 1, -320, 490, -10, true},
         }) {
        SimulationState s;
        s.searcherCount = static_cast<i16>(row.vehicles);
        s.scrollY = static_cast<i16>(row.scroll);
        s.searcherY[1] = static_cast<i16>(row.y1);
        s.searcherY[2] = static_cast<i16>(row.y2);
        EXPECT_EQ(endNoticeDue(s), row.due) << row.why;
    }
}

}  // namespace
}  // namespace vornell
