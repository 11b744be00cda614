/*
 * Drives the all-spray screen on which the line moves on while a spraying searcher falls behind,
 * from the selection screen through to the results. startRun returns a run whose operation screen
 * is already open; run.tick advances it by hand, run.click presses controls by object name, and
 * run.state() gives the live record, which some tests also write to when they need a rare
 * situation. Each test starts its own runs, so only the constant choice is shared.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "core/operation/palette.h"
#include "support/captions.h"
#include "support/run.h"
#include "ui/operation/operate4_all_sp_sch.h"

namespace vornell {
namespace {

using test::checked;
using test::Choice;
using test::shown;
using test::startRun;
using test::text;

// cont = true is what opens this screen; a team of five without it gets operate4AllSpHalt. Five
// searchers at sight 15 stand 60 px apart, at x = 60 to 300, and several expected numbers below
// rest on that.
const Choice kFiveAt15{.team = "optFive", .cont = true, .sight = 15};

TEST(Operate4AllSpSch, OpensFromTheSelectionScreen) {
    auto run = startRun(12345, kFiveAt15);
    ASSERT_NE(run.screen, nullptr);
    EXPECT_EQ(run.screen->objectName(), "Operate4AllSpSch");
    EXPECT_EQ(run.screen->windowTitle(), "Operate - All spray - move when not spraying.");
    EXPECT_EQ(run.chain->top(), run.screen);
    EXPECT_TRUE(run.screen->running());
    EXPECT_EQ(run.screen->timeMove().interval(), 440);
    EXPECT_EQ(test::captionsCutOff(run.screen), std::vector<std::string>{});
    EXPECT_EQ(text(run.screen, "txtSec"), "sec");
    // The two captions differ by a trailing space and the comparison is exact.
    EXPECT_EQ(test::control<QAbstractButton>(run.screen, "chk1A")->text(), "A ");
    EXPECT_EQ(test::control<QAbstractButton>(run.screen, "chk2A")->text(), "A");
    // The selection screen's choices are fixed for the rest of the run.
    QWidget* select = run.chain->windows()[2];
    EXPECT_FALSE(test::control(select, "optSix")->isEnabled());
    EXPECT_FALSE(test::control(select, "hsbDist")->isEnabled());
    // A second Next must bring back the open run; a fifth window here would mean that another
    // screen had been made.
    test::click(select, "cmdNext");
    EXPECT_EQ(run.chain->top(), run.screen);
    EXPECT_EQ(run.chain->windows().size(), 4u);
}

TEST(Operate4AllSpSch, LoadPlacesPatchesFormsTheLineAndStartsTheView) {
    auto run = startRun(12345, kFiveAt15);
    const SimulationState& s = run.state();
    // The arrays are used from index 1, hence the + 1. The loop reads clump j for patch j, so it
    // also needs patchCount to be no larger than clumpCount.
    ASSERT_EQ(s.patchX.size(), static_cast<std::size_t>(s.patchCount) + 1);
    ASSERT_EQ(s.fieldClumpX.size(), static_cast<std::size_t>(s.clumpCount) + 1);
    int inStrip = 0;
    for (int j = 1; j <= s.patchCount; ++j) {
        const int y = s.fieldClumpY[j];
        // Both ends of the band count: a clump at y = 250 gives its patch that position, while one
        // at y = 249 leaves the patch at (0, 0), which the strip count below skips because x = 0
        // is under 30.
        const bool placed = y >= 250 && y <= 2150;
        EXPECT_EQ(s.patchX[j], placed ? s.fieldClumpX[j] : 0) << j;
        EXPECT_EQ(s.patchY[j], placed ? s.fieldClumpY[j] : 0) << j;
        // The strip reaches 30 px past the outer searchers: 60 - 30 = 30 and 300 + 30 = 330.
        inStrip += s.patchX[j] >= 30 && s.patchX[j] <= 330 ? 1 : 0;
    }
    EXPECT_EQ(s.patchesInStrip, inStrip);
    EXPECT_EQ(s.scrollY, 2050);
    EXPECT_EQ(s.sightInnerPx, 10);
    EXPECT_EQ(s.sightMiddlePx, 20);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(s.searcherX[k], 60 + 60 * (k - 1));
        EXPECT_EQ(s.searcherY[k], 200);
    }
    EXPECT_EQ(s.searcherX[6], 0);
    EXPECT_EQ(s.searcherY[6], -10);
    EXPECT_TRUE(checked(run.screen, "optMove"));
    EXPECT_FALSE(shown(run.screen, "lblOver"));
    for (const char* name : {"chk6Spray", "chk6L", "chk6A", "chk6R"}) {
        EXPECT_FALSE(shown(run.screen, name)) << name;
    }
    EXPECT_TRUE(shown(run.screen, "chk5Spray"));
}

// firstHiddenRow is the team size plus one: optfour gives 5, so rows 1 to 4 show and rows 5 and 6
// are hidden.
struct ParkRow {
    std::string team;
    bool sprayer;
    int firstHiddenRow;  // 7: none hidden
};

// Rows outside the team are hidden and their searchers parked; with no team size chosen
// every row is, so that no searcher stands at (0, 0) with boxes that could spray.
TEST(Operate4AllSpSch, RowsOutsideTheTeamAreHidden) {
    for (const ParkRow& row : {ParkRow{"optSix", false, 7}, ParkRow{"optfour", false, 5},
                               ParkRow{"optFive", false, 6}, ParkRow{"", false, 1}}) {
        auto run = startRun(
            7, Choice{.team = row.team, .sprayer = row.sprayer, .cont = true, .sight = 10});
        ASSERT_NE(run.screen, nullptr);
        ASSERT_EQ(run.screen->objectName(), "Operate4AllSpSch");
        for (int k = 1; k <= 6; ++k) {
            const bool visible = k < row.firstHiddenRow;
            for (const char* box : {"Spray", "L", "A", "R"}) {
                EXPECT_EQ(shown(run.screen, "chk" + std::to_string(k) + box), visible)
                    << row.team << " row " << k;
            }
            EXPECT_EQ(run.state().searcherY[k], visible ? 200 : -10) << row.team << " " << k;
        }
    }
}

struct SteerRow {
    const char* name;
    std::vector<const char*> clicks;
    std::vector<bool> lar;
};

TEST(Operate4AllSpSch, SteeringBoxesClickRule) {
    // A click in a row with nothing checked checks that box; a click while one is checked clears
    // the row, the clicked box included. ThirdClickChecks therefore goes L on, all off, R on. Each
    // case needs a fresh run because the outcome depends on what was checked before.
    for (const SteerRow& row :
         {SteerRow{"OneClickChecks", {"chk3L"}, {true, false, false}},
          SteerRow{"SecondBoxClearsTheRow", {"chk3L", "chk3R"}, {false, false, false}},
          SteerRow{"SameBoxAgainClears", {"chk3A", "chk3A"}, {false, false, false}},
          SteerRow{"ThirdClickChecks", {"chk3L", "chk3R", "chk3R"}, {false, false, true}}}) {
        auto run = startRun(7, kFiveAt15);
        for (const char* name : row.clicks) {
            run.click(name);
        }
        EXPECT_EQ((std::vector<bool>{checked(run.screen, "chk3L"), checked(run.screen, "chk3A"),
                                     checked(run.screen, "chk3R")}),
                  row.lar)
            << row.name;
        EXPECT_FALSE(checked(run.screen, "chk2L"));
    }
}

// A tick is worth half a second: 3 ticks make 1.5 s, shown as 1, and 1 + 2 + 117 = 120 ticks make
// the first minute.
TEST(Operate4AllSpSch, ClockBoxesFollowTheTicks) {
    auto run = startRun(7, kFiveAt15);
    run.tick();
    EXPECT_EQ(text(run.screen, "txtSec"), "0");
    EXPECT_EQ(text(run.screen, "txtMin"), "0");
    run.tick(2);
    EXPECT_EQ(text(run.screen, "txtSec"), "1");
    run.tick(117);
    EXPECT_EQ(text(run.screen, "txtMin"), "1");
    EXPECT_EQ(run.state().scrollY, 2050 - 120);
}

TEST(Operate4AllSpSch, AlignRealignsOnTheNextTickAndSelectsMoveAgain) {
    auto run = startRun(7, kFiveAt15);
    run.tick(50);
    run.click("optAlign");
    // The count is taken after the click, since the click only selects Align and the next tick
    // does the work. Of the 241 added, 1 is the tick itself and 240 are the realignment, two
    // minutes of clock time.
    const int ticks = run.state().tickCount;
    run.tick();
    EXPECT_EQ(run.state().tickCount, ticks + 241);
    EXPECT_TRUE(checked(run.screen, "optMove"));
    EXPECT_FALSE(checked(run.screen, "optAlign"));
    // Realigned, then one tick of drift and line keeping.
    EXPECT_GE(run.state().searcherX[3], 179);
    EXPECT_LE(run.state().searcherX[3], 180);
}

TEST(Operate4AllSpSch, SprayBoxIsUncheckedByTheTickAndTheSearcherCatchesUp) {
    auto run = startRun(7, kFiveAt15);
    run.tick(3);
    run.click("chk2Spray");
    // The look-out lasts 30 ticks, so the box is still checked after 29. Meanwhile the searcher
    // drops 30 px behind the line, from 200 to 230, and needs another 30 ticks to draw level.
    run.tick(29);
    EXPECT_TRUE(checked(run.screen, "chk2Spray"));
    run.tick();
    EXPECT_FALSE(checked(run.screen, "chk2Spray"));
    EXPECT_EQ(run.state().searcherY[2], 230);
    run.tick(30);
    EXPECT_EQ(run.state().searcherY[2], 200);
}

// A whole run with nobody spraying: the end notice shows when the line reaches the top of
// the patch band, after 2000 ticks, and the view goes on scrolling.
TEST(Operate4AllSpSch, EndNoticeAtTheTopOfTheBand) {
    auto run = startRun(7, kFiveAt15);
    // 2050 - 2000 = 50 is still short of the notice; the next tick takes scrollY to 49 and shows
    // it.
    run.tick(2000);
    EXPECT_FALSE(shown(run.screen, "lblOver"));
    run.tick();
    EXPECT_TRUE(shown(run.screen, "lblOver"));
    EXPECT_EQ(text(run.screen, "lblOver"), "Search Ended Click Next");
    run.tick(100);
    EXPECT_TRUE(shown(run.screen, "lblOver"));
    EXPECT_EQ(run.state().scrollY, 2050 - 2101);
}

TEST(Operate4AllSpSch, ViewShowsClumpsSearchersAndTheMarkOfATreatment) {
    auto run = startRun(12345, kFiveAt15);
    run.tick(1);
    const Canvas& c = run.screen->canvas();
    const SimulationState& s = run.state();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(c.pixel(s.searcherX[k], s.searcherY[k]), kSearcherColour[k]) << k;
    }
    int green = 0;
    for (int y = 0; y < 573; ++y) {
        for (int x = 0; x < 650; ++x) {
            green += c.pixel(x, y) == palette::green ? 1 : 0;
        }
    }
    EXPECT_GT(green, 1000);
    // A patch put right beside searcher 3 is taken and its grey mark shows in the view.
    run.state().patchX[1] = static_cast<i16>(s.searcherX[3] + 20);
    run.state().patchY[1] = static_cast<i16>(s.scrollY + 200);
    run.click("chk3Spray");
    run.tick();
    // A taken patch is moved to x = 1000, far to the right of the line and of the 650 px scanned
    // above.
    EXPECT_EQ(s.patchX[1], 1000);
    EXPECT_EQ(s.patchesSprayed, 1);
    EXPECT_EQ(c.pixel(s.sprayMarkX[3], s.sprayMarkY[3]), palette::grey);
    run.tick(5);
    EXPECT_EQ(c.pixel(s.sprayMarkX[3], s.sprayMarkY[3]), palette::grey);
    // The finding tick already moves the mark, so 200 + 1 + 5 = 206.
    EXPECT_EQ(s.sprayMarkY[3], 206);  // found at 200, then 1 px a tick with the ground
}

TEST(Operate4AllSpSch, RunHoldsBeforeTheClockWouldWrapAndNextStillWorks) {
    auto run = startRun(7, kFiveAt15);
    run.tick(5);
    // Starting 600 short of 32767, the largest signed 16-bit value, brings the limit within reach.
    // The first 600 of the 700 ticks use up the rest, the run stops itself, and the last 100
    // change nothing.
    run.state().tickCount = 32767 - 600;
    run.tick(700);
    EXPECT_FALSE(run.screen->running());
    EXPECT_EQ(run.state().tickCount, 32767);
    // This has to be a copy: a reference would follow the record, and the comparison after the
    // next 1000 ticks would hold whatever they did.
    const SimulationState before = run.state();
    const QString seconds = test::control<QLineEdit>(run.screen, "txtSec")->text();
    run.tick(1000);
    EXPECT_EQ(test::recordHash(run.state()), test::recordHash(before));
    EXPECT_EQ(test::control<QLineEdit>(run.screen, "txtSec")->text(), seconds);
    EXPECT_GT(run.state().tickCount, 32767 - 600);
    EXPECT_LE(run.state().tickCount, 32767);
    run.click("cmdNext");
    EXPECT_EQ(run.chain->top()->objectName(), "Result5");
    EXPECT_EQ(text(run.chain->top(), "txtTime"),
              QString::number(before.elapsedMinutes).toStdString());
}

TEST(Operate4AllSpSch, ResultsShowOnceAndEndClosesEverything) {
    auto run = startRun(7, kFiveAt15);
    // 300 ticks are 2.5 minutes, shown as 2. The 600 ticks played later take the clock past 7
    // minutes, so a results box that reloaded would no longer read 2.
    run.tick(300);
    run.click("cmdNext");
    QWidget* results = run.chain->top();
    ASSERT_EQ(results->objectName(), "Result5");
    EXPECT_EQ(results->windowTitle(), "Results");
    EXPECT_EQ(test::captionsCutOff(results), std::vector<std::string>{});
    EXPECT_EQ(text(results, "txtArea"), "15");
    EXPECT_EQ(text(results, "txtTime"), "2");
    // The run goes on beneath; the figures stay as loaded.
    run.tick(600);
    run.click("cmdNext");
    EXPECT_EQ(run.chain->top(), results);
    EXPECT_EQ(text(results, "txtTime"), "2");
    EXPECT_EQ(run.chain->windows().size(), 5u);
    test::click(results, "cmdEnd");
    EXPECT_TRUE(run.chain->ended());
    for (QWidget* w : run.chain->windows()) {
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_FALSE(run.screen->running());
}

// Degenerate choices the selection screen lets through play a sound run.
TEST(Operate4AllSpSch, DegenerateTeamsAndSightPlaySoundly) {
    for (const Choice& choice :
         {Choice{.team = "", .cont = true}, Choice{.team = "optfour", .cont = true},
          Choice{.team = "optSix", .cont = true, .sight = 25}}) {
        auto run = startRun(99, choice);
        for (int k = 1; k <= 6; ++k) {
            if (!test::control(run.screen, "chk" + std::to_string(k) + "Spray")->isHidden()) {
                run.click("chk" + std::to_string(k) + "Spray");
            }
        }
        run.click("chkShow");
        run.tick(2200);
        const SimulationState& s = run.state();
        // A patch may be counted as sprayed only once, and those outside are counted among the
        // sprayed, so the three figures must stay in this order.
        EXPECT_LE(s.patchesOutside, s.patchesSprayed);
        EXPECT_LE(s.patchesSprayed, s.patchCount);
        run.click("cmdNext");
        EXPECT_EQ(run.chain->top()->objectName(), "Result5");
    }
}

}  // namespace
}  // namespace vornell
