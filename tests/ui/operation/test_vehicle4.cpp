/*
 * Drives the vehicle search screen tick by tick and checks what it leaves in the shared simulation
 * state, its controls and the results screen. Runs come from two places: startRun goes through the
 * screen chain, so Next can be followed to Result5, while HandRun builds the screen alone over a
 * state the test can overwrite. The cases cover opening, a stop that delays the end notice,
 * counters close to the 16-bit limit, and choices with no vehicle or no sight.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "support/captions.h"
#include "support/run.h"
#include "support/ui.h"
#include "ui/operation/vehicle4.h"

namespace vornell {
namespace {

using test::Choice;
using test::startRun;

// A vehicle screen over a hand-made record with no patches, ticked by hand.
struct HandRun {
    SimulationState s;
    Rng rng{1};
    // Declared after s and rng, so it is destroyed before them. The screen works on this same s:
    // values a test writes there after construction steer the next tick.
    std::unique_ptr<Vehicle4> screen;

    HandRun(int vehicles, int sightPx) {
        s.searcherCount = static_cast<i16>(vehicles);
        s.sightPx = static_cast<i16>(sightPx);
        screen = std::make_unique<Vehicle4>(s, rng);
        screen->load();
        screen->show();
        screen->start();
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Calls the tick handler directly, so a test need not wait for the timer's 140 ms
            // interval.
            screen->timerTick();
        }
    }
    void click(const std::string& name) { test::click(screen.get(), name); }
};

// --- Opening -----------------------------------------------------------------------------

TEST(Vehicle4, OpensFromTheSelectionScreensVehicleNext) {
    for (const char* team : {"optOne", "optTwo"}) {
        auto run = startRun(12345, Choice{.vehicle = true, .team = team, .sight = 40});
        ASSERT_NE(run.screen, nullptr);
        EXPECT_EQ(run.screen->objectName(), "Vehicle4");
        EXPECT_EQ(run.screen->windowTitle(), "Vehicle search and spray");
        EXPECT_EQ(run.chain->top(), run.screen);
        EXPECT_TRUE(run.screen->running());
        EXPECT_EQ(run.screen->timeMove().interval(), 140);
        EXPECT_TRUE(test::checked(run.screen, "optMove"));
        EXPECT_FALSE(test::shown(run.screen, "optMove"));
        EXPECT_FALSE(test::shown(run.screen, "lblOver"));
        EXPECT_EQ(test::shown(run.screen, "chk2Spray"), std::string(team) == "optTwo");
        // The end notice starts hidden; it is shown here so that the caption check runs with it on
        // the screen.
        test::control<QLabel>(run.screen, "lblOver")->show();
        EXPECT_EQ(test::captionsCutOff(run.screen), std::vector<std::string>{}) << team;
    }
}

// --- Re-anchoring over whole ticks -------------------------------------------------------

// A look-out of 90 ticks leaves the vehicle at y 210 for good, never at 120 again: the end
// notice comes when it reaches the ground where a vehicle that never stopped gets it, 90
// ticks later than without the stop (the first tick sees scrollY 2050, the 2001st 50).
TEST(VehicleReanchoring, StopsNotAMultipleOf370PutTheEndNoticeOffByTheirLength) {
    auto run = startRun(12345, Choice{.vehicle = true, .team = "optOne", .sight = 40});
    run.click("chk1Spray");
    // Scrolling goes on during the stop: 2050 - 2090 = -40, while the vehicle's y has grown from
    // 120 to 210. The sum of y and scrollY is then 210 - 40 = 170, the same as 120 + 50 for a
    // vehicle that never stopped, so the next tick brings the notice.
    run.tick(2090);
    EXPECT_EQ(run.state().searcherY[1], 210);
    EXPECT_EQ(run.state().patchesSprayed, 0);
    EXPECT_EQ(run.state().scrollY, -40);
    EXPECT_FALSE(test::shown(run.screen, "lblOver"));
    run.tick();
    EXPECT_TRUE(test::shown(run.screen, "lblOver"));
    run.click("cmdNext");
    EXPECT_EQ(run.chain->top()->objectName(), "Result5");
    EXPECT_EQ(test::text(run.chain->top(), "txtArea"), "8");
    EXPECT_EQ(test::text(run.chain->top(), "txtRepos"), "26");
}

// --- Limits and degenerate choices -------------------------------------------------------

TEST(VehicleRunLimits, ARunLeftGoingIsHeldBeforeAnyCounterWraps) {
    struct Row {
        const char* name;
        int tickCount;
        int scrollY;
        int y1;
        int ticksRun;
        int tickAfter;
        int scrollAfter;
    };
    // Clock: seven ticks take 32760 to 32767, the largest i16, and scrollY from 1000 to 993.
    // Re-anchored view: y 490 goes back by 370 to 120, so scrollY becomes 32255 + 370 - 1 = 32624;
    // another 370 would make 32994, past the limit.
    for (const Row& row : {Row{"clock", 32760, 1000, 120, 7, 32767, 993},
                           Row{"re-anchored view", 100, 32255, 490, 1, 101, 32624}}) {
        HandRun run(1, 40);
        // Set after the constructor has started the screen, so the run carries on from these
        // values.
        run.s.tickCount = static_cast<i16>(row.tickCount);
        run.s.scrollY = static_cast<i16>(row.scrollY);
        run.s.searcherY[1] = static_cast<i16>(row.y1);
        // Asks for more ticks than either row can take; those after the hold must leave the
        // counters alone.
        run.tick(10);
        EXPECT_FALSE(run.screen->running()) << row.name;
        EXPECT_EQ(run.s.tickCount, row.tickAfter) << row.name;
        EXPECT_EQ(run.s.scrollY, row.scrollAfter) << row.name;
        // Whole minutes of 360 ticks: 32767 gives 91 and 101 gives 0.
        EXPECT_EQ(run.s.elapsedMinutes, row.tickAfter / 360) << row.name;
        // HandRun has no screen chain, so the signal is what shows that Next still works on a held
        // run.
        QSignalSpy results(run.screen.get(), &OperationScreen::resultsRequested);
        run.click("cmdNext");
        EXPECT_EQ(results.count(), 1) << row.name;
    }
}

// No vehicle count or an undragged slider: the run plays, nothing crashes, and the results
// screen shows "-" for what divides by the strip's zero width.
TEST(VehicleDegenerateChoices, PlayASoundRunToTheResults) {
    struct Row {
        const char* team;
        int sight;
        bool spray1;
        bool spray2;
    };
    for (const Row& row : {Row{"", 0, false, false}, Row{"", 40, false, false},
                           Row{"optOne", 0, true, false}, Row{"optTwo", 0, true, true}}) {
        const std::string name = std::string(row.team) + "/" + std::to_string(row.sight);
        auto run = startRun(4242, Choice{.vehicle = true, .team = row.team, .sight = row.sight});
        ASSERT_NE(run.screen, nullptr) << name;
        EXPECT_EQ(test::shown(run.screen, "chk1Spray"), row.spray1) << name;
        EXPECT_EQ(test::shown(run.screen, "chk2Spray"), row.spray2) << name;
        for (int k = 1; k <= 2; ++k) {
            // Only boxes on show are clicked: none without a vehicle, one for optOne, two for
            // optTwo.
            if (test::shown(run.screen, "chk" + std::to_string(k) + "Spray")) {
                run.click("chk" + std::to_string(k) + "Spray");
            }
        }
        // An unstopped view needs 2001 ticks to reach its end notice; this leaves 199 to spare for
        // stops.
        run.tick(2200);
        const SimulationState& s = run.state();
        EXPECT_LE(s.patchesSprayed, s.patchesInStrip) << name;
        EXPECT_EQ(s.patchesOutside, 0) << name;
        run.click("cmdNext");
        QWidget* results = run.chain->top();
        ASSERT_EQ(results->objectName(), "Result5") << name;
        EXPECT_EQ(test::text(results, "txtArea"), "0") << name;
        EXPECT_EQ(test::text(results, "txtTimesqkm"), "-") << name;
        EXPECT_EQ(test::text(results, "txtRepos"), "-") << name;
        EXPECT_EQ(test::text(results, "txtTotTime"), "-") << name;
        // The percentage depends on the patches in the strip, not on its width, so the dash is
        // required only when there are none.
        if (s.patchesInStrip == 0) {
            EXPECT_EQ(test::text(results, "txtPerc"), "-") << name;
        }
    }
}

// With no vehicle to stop, the notice comes on the 2001st tick, as for a vehicle that never halts,
// and y stays at -10 instead of 120.
TEST(VehicleDegenerateChoices, WithNoVehicleTheViewScrollsToTheEndNotice) {
    auto run = startRun(4242, Choice{.vehicle = true, .team = "", .sight = 40});
    run.tick(2000);
    EXPECT_FALSE(test::shown(run.screen, "lblOver"));
    run.tick(1);
    EXPECT_TRUE(test::shown(run.screen, "lblOver"));
    EXPECT_EQ(run.state().patchesInStrip, 0);
    EXPECT_EQ(run.state().searcherY[1], -10);
}

}  // namespace
}  // namespace vornell
