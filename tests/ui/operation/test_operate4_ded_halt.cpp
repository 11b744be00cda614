// operate4DedHalt played as a trainee plays it: runs walked from the title screen, Spray
// boxes clicked, ticks delivered as the timer delivers them. Patches are laid by hand
// where a case needs them; every expected value is worked out by hand.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/operation/palette.h"
#include "support/captions.h"
#include "support/patches.h"
#include "support/run.h"

namespace vornell {
namespace {

using test::Choice;
using test::layPatches;
using test::Run;
using test::startRun;
using Point = test::Spot;

// A team of the given size with a dedicated sprayer, searchers halting. With "optFive"
// and 15 m the four searchers stand at x 60, 120, 180 and 240 (sight 30 px), and the
// sprayer at (150, 240).
Run dedicatedHalt(const std::string& team, int sight = 15) {
    return startRun(12345, Choice{.team = team, .sprayer = true, .sight = sight});
}

// Plays steps such as "c2" (a click on chk2Spray) and "t30" (30 ticks; "t" is one).
void play(Run& run, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        if (step[0] == 'c') {
            run.click("chk" + step.substr(1) + "Spray");
        } else {
            run.tick(step.size() > 1 ? std::stoi(step.substr(1)) : 1);
        }
    }
}

bool checked(Run& run, const std::string& name) {
    return test::checked(run.screen, name);
}
bool shown(Run& run, const std::string& name) {
    return test::shown(run.screen, name);
}
std::string text(Run& run, const std::string& name) {
    return test::text(run.screen, name);
}

TEST(operate4DedHalt, OpensWithItsControlsInPlace) {
    auto run = dedicatedHalt("optFive");
    ASSERT_NE(run.screen, nullptr);
    EXPECT_EQ(run.screen->objectName(), "operate4DedHalt");
    EXPECT_EQ(run.screen->windowTitle(), "Operate Dedicated sprayer Seachers halt");
    EXPECT_EQ(run.chain->top(), run.screen);
    EXPECT_TRUE(run.screen->running());
    EXPECT_EQ(run.screen->timeMove().interval(), 440);

    const std::vector<std::pair<std::string, QRect>> places{
        {"lblsec", {664, 8, 57, 25}},
        {"txtMin", {728, 48, 49, 25}},
        {"optStay", {664, 80, 49, 33}},
        {"chkShow", {728, 80, 64, 33}},  // held inside the 792 px window
        {"optMove", {664, 120, 57, 33}},
        {"optAlign", {728, 120, 49, 33}},
        {"chk1Spray", {664, 168, 49, 25}},
        {"chk6Spray", {728, 232, 49, 25}},
        {"chk1L", {672, 264, 33, 25}},
        {"chk6R", {752, 424, 33, 25}},
        {"lblHalt", {608, 456, 129, 25}},
        {"txthalt", {744, 456, 41, 25}},
        {"lblSpraying", {608, 488, 129, 25}},
        {"txtSpraying", {744, 488, 41, 25}},
        {"lblOver", {608, 536, 81, 33}},
        {"cmdContinue", {704, 536, 65, 33}},
        {"Label1", {24, 536, 200, 17}},
    };
    for (const auto& [name, place] : places) {
        EXPECT_EQ(test::control(run.screen, name)->geometry(), place) << name;
    }
    EXPECT_EQ(test::control<QAbstractButton>(run.screen, "chkShow")->text(), "Show All");
    EXPECT_EQ(test::control<QAbstractButton>(run.screen, "optStay")->text(), "Stay");
    EXPECT_EQ(text(run, "lblOver"), "Search Ended");
    EXPECT_EQ(text(run, "lblHalt"), "Sprayer moving");
    EXPECT_EQ(text(run, "lblSpraying"), "Sprayer spraying");
    EXPECT_TRUE(test::control(run.screen, "lblHalt")->font().bold());
    EXPECT_FALSE(test::control(run.screen, "txthalt")->font().bold());

    // At load: Move selected, Stay and the end notice hidden, the displays showing their
    // first texts, rows 5 and 6 outside the team of four, the sprayer 40 px behind.
    EXPECT_TRUE(checked(run, "optMove"));
    EXPECT_FALSE(shown(run, "optStay"));
    EXPECT_FALSE(shown(run, "lblOver"));
    EXPECT_TRUE(shown(run, "lblHalt"));
    EXPECT_EQ(text(run, "txthalt"), "Halt");
    EXPECT_TRUE(shown(run, "lblSpraying"));
    EXPECT_EQ(text(run, "txtSpraying"), "Spray");
    EXPECT_TRUE(shown(run, "chk4Spray"));
    EXPECT_FALSE(shown(run, "chk5Spray"));
    EXPECT_FALSE(shown(run, "chk6L"));
    EXPECT_EQ(run.state().sprayerX, 150);
    EXPECT_EQ(run.state().sprayerY, 240);
    EXPECT_EQ(run.state().searcherY[5], -10);

    // Stay, Move and Align are one group.
    test::control(run.screen, "optStay")->show();
    test::control(run.screen, "lblOver")->show();
    EXPECT_EQ(test::captionsCutOff(run.screen), std::vector<std::string>{});
    run.click("optStay");
    EXPECT_FALSE(checked(run, "optMove"));
    run.click("optAlign");
    EXPECT_FALSE(checked(run, "optStay"));
    run.click("optMove");
    EXPECT_FALSE(checked(run, "optAlign"));
}

// Click sequences and what they leave: which Spray boxes stay checked, each request's age,
// and what the clock and the view gained.
struct QueueCase {
    std::string name;
    std::vector<Point> patches;
    std::vector<std::string> steps;
    std::array<bool, 7> checkedAfter;  // Spray boxes 1..6
    std::array<int, 6> ageAfter;       // sprayCheckTicks 1..5
    int tickGain;
    int scrollGain;
    int sprayed;
};

TEST(operate4DedHalt, RequestsQueueByTheGate) {
    const Point nearSearcher2{150, 230};  // 10 px from the sprayer: a walk of 7 ticks
    const std::vector<QueueCase> cases{
        {"two boxes between two ticks: the lower is served, the other waits",
         {},
         {"c4", "c2", "t"},
         {0, 0, 1, 0, 1, 0, 0},
         {0, 0, 1, 0, 0, 0},
         1,
         0,
         0},
        {"no hand-over: a later searcher is served in the tick the request ends",
         {},
         {"c2", "c4", "t30"},
         {0, 0, 0, 0, 1, 0, 0},
         {0, 0, 0, 0, 1, 0},
         31,
         0,
         0},
        {"an earlier box checked meanwhile waits on for the new request",
         {},
         {"c2", "t", "c1", "c4", "t29"},
         {0, 1, 0, 0, 1, 0, 0},
         {0, 0, 0, 0, 1, 0},
         31,
         0,
         0},
        {"no later searcher: the request ends and every waiting box drops",
         {},
         {"c4", "t", "c2", "t29"},
         {0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         31,
         -1,
         0},
        {"an arrival ends the request and the waiting box drops",
         {nearSearcher2},
         {"c2", "c4", "t7"},
         {0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         8,
         -1,
         1},
        {"a request during the treatment is refused and its box unchecked",
         {nearSearcher2},
         {"c2", "t7", "c3", "t"},
         {0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         9,
         -2,
         1},
        {"unchecked by hand: the request pauses, the clock stands, the gate stays shut",
         {},
         {"c2", "t5", "c2", "c4", "t3"},
         {0, 0, 0, 0, 1, 0, 0},
         {0, 0, 5, 0, 0, 0},
         5,
         0,
         0},
        {"checked again: the request resumes where it stood",
         {},
         {"c2", "t5", "c2", "t3", "c2", "t"},
         {0, 0, 1, 0, 0, 0, 0},
         {0, 0, 6, 0, 0, 0},
         6,
         0,
         0},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = dedicatedHalt("optFive");
        SimulationState& s = run.state();
        layPatches(s, c.patches);
        play(run, c.steps);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(checked(run, "chk" + std::to_string(k) + "Spray"), c.checkedAfter[k])
                << "chk" << k << "Spray";
        }
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(s.sprayCheckTicks[k], c.ageAfter[k]) << "searcher " << k;
        }
        EXPECT_EQ(s.tickCount, c.tickGain);
        EXPECT_EQ(s.scrollY, 2050 + c.scrollGain);
        EXPECT_EQ(s.patchesSprayed, c.sprayed);
    }
}

TEST(operate4DedHalt, ARequestWithNoPatchHoldsTheFieldForItsLookOut) {
    auto run = dedicatedHalt("optFive");
    SimulationState& s = run.state();
    layPatches(s, {});
    run.tick(3);
    ASSERT_EQ(s.scrollY, 2047);
    run.click("chk2Spray");
    for (int tick = 1; tick <= 29; ++tick) {
        run.tick();
        EXPECT_EQ(s.scrollY, 2047) << tick;
        EXPECT_EQ(s.tickCount, 3 + tick) << tick;
        EXPECT_TRUE(shown(run, "lblHalt")) << tick;
        EXPECT_EQ(text(run, "txthalt"), std::to_string(30 - tick)) << tick;
        EXPECT_EQ(text(run, "txtSec"), std::to_string((3 + tick) / 2)) << tick;
    }
    run.tick();
    EXPECT_EQ(s.scrollY, 2046);
    EXPECT_EQ(s.tickCount, 34);
    EXPECT_FALSE(shown(run, "lblHalt"));
    EXPECT_FALSE(shown(run, "txthalt"));
    EXPECT_EQ(text(run, "txthalt"), "0");
    EXPECT_FALSE(checked(run, "chk2Spray"));
    EXPECT_EQ(s.sprayCheckTicks[2], 0);
    EXPECT_EQ(s.patchesSprayed, 0);
}

TEST(operate4DedHalt, TheArrivalTickMovesTheFieldAndStayHoldsItThroughTheTreatment) {
    auto run = dedicatedHalt("optFive");
    SimulationState& s = run.state();
    layPatches(s, {{150, 230}});  // a walk of 7 ticks from (150, 240)
    run.click("chk2Spray");
    run.tick(6);
    EXPECT_EQ(s.scrollY, 2050);
    run.tick();  // the arrival
    EXPECT_EQ(s.scrollY, 2049);
    EXPECT_EQ(s.tickCount, 8);
    EXPECT_EQ(s.sprayerX, 150);
    EXPECT_EQ(s.sprayerY, 231);  // on the patch, which the field has moved down 1 px
    EXPECT_EQ(text(run, "txtSpraying"), "39");
    EXPECT_TRUE(shown(run, "lblSpraying"));
    EXPECT_TRUE(shown(run, "optStay"));
    EXPECT_FALSE(checked(run, "optStay"));

    run.click("optStay");
    for (int tick = 1; tick <= 39; ++tick) {
        run.tick();
        EXPECT_EQ(s.scrollY, 2049) << tick;
        EXPECT_EQ(s.sprayerY, 231) << tick;
        EXPECT_EQ(s.tickCount, 8 + tick) << tick;
        EXPECT_EQ(text(run, "txtSpraying"), std::to_string(39 - tick)) << tick;
    }
    EXPECT_EQ(text(run, "txtSec"), "23");

    run.tick();  // the first tick of the return
    EXPECT_EQ(s.scrollY, 2048);
    EXPECT_EQ(s.sprayerY, 229);  // 2 px up toward its home place
    EXPECT_FALSE(shown(run, "optStay"));
    EXPECT_TRUE(checked(run, "optMove"));
    EXPECT_FALSE(shown(run, "lblSpraying"));
    EXPECT_FALSE(shown(run, "txtSpraying"));
}

TEST(operate4DedHalt, TheWalkBuildsUpOnTheLastFrame) {
    auto run = dedicatedHalt("optFive", 20);  // searchers at 60, 140, 220, 300, sight 40 px
    SimulationState& s = run.state();
    layPatches(s, {});
    run.tick(5);
    ASSERT_EQ(s.sprayerX, 155);  // 1 px a tick toward searcher 2 + 20
    ASSERT_EQ(s.sprayerY, 230);  // 2 px a tick toward its home y
    const QImage frame = run.screen->canvas().image().copy();

    // 30 px left of and 40 px above the standing point: 50 px, a walk of 37 ticks.
    layPatches(s, {{125, 190}});
    run.click("chk2Spray");
    run.tick();
    EXPECT_EQ(s.walkTicks[2], 37.0);
    EXPECT_EQ(s.walkX, 154);  // 155 - 30/37 = 154.19
    EXPECT_EQ(s.walkY, 229);  // 230 - 40/37 = 228.92
    run.tick(35);
    EXPECT_EQ(s.walkX, 126);  // 155 - 36 x 30 / 37 = 125.81
    EXPECT_EQ(s.walkY, 191);  // 230 - 36 x 40 / 37 = 191.08
    EXPECT_EQ(s.scrollY, 2045);

    const Canvas& view = run.screen->canvas();
    for (const Point dot : {Point{154, 229}, Point{140, 211}, Point{126, 191}, Point{124, 191}}) {
        EXPECT_EQ(view.pixel(dot.x, dot.y), palette::grey) << dot.x << ", " << dot.y;
    }
    // Beside the walk the last moving frame stands as it was drawn.
    int changed = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < 650; ++x) {
            const bool nearWalk = x >= 118 && x <= 162 && y >= 183 && y <= 237;
            if (!nearWalk && (frame.pixel(x, y) | 0xff000000u) != view.pixel(x, y)) {
                ++changed;
            }
        }
    }
    EXPECT_EQ(changed, 0);

    run.tick();  // step 37: the arrival, and a moving tick
    EXPECT_EQ(s.scrollY, 2044);
    EXPECT_EQ(s.sprayerX, 125);
    EXPECT_EQ(s.sprayerY, 191);
    EXPECT_EQ(s.sprayerSprayTicks[2], 39);
    EXPECT_EQ(s.patchesSprayed, 1);
    EXPECT_EQ(view.pixel(125, 191), palette::grey);  // the sprayer on the patch
    EXPECT_NE(view.pixel(154, 229), palette::grey);  // the trail went with the frame
}

TEST(operate4DedHalt, TheEndNoticeAtNineAndTheResultsAtMinusOneLoadedOnce) {
    auto run = dedicatedHalt("optFive");
    SimulationState& s = run.state();
    s.scrollY = 10;
    run.tick();
    EXPECT_FALSE(shown(run, "lblOver"));
    run.tick();  // the test sees 9
    EXPECT_TRUE(shown(run, "lblOver"));

    s.scrollY = 0;
    run.tick();
    EXPECT_EQ(run.chain->windows().size(), 4u);
    run.tick();  // the test sees -1
    ASSERT_EQ(run.chain->windows().size(), 5u);
    QWidget* results = run.chain->top();
    EXPECT_EQ(results->objectName(), "Result5");
    const std::string minutes = test::text(results, "txtTime");

    // The tick that opened them ended; no later one runs.
    EXPECT_EQ(s.scrollY, -2);
    run.tick(3);
    EXPECT_EQ(run.chain->windows().size(), 5u);
    EXPECT_EQ(run.chain->top(), results);
    EXPECT_EQ(test::text(results, "txtTime"), minutes);
    EXPECT_EQ(s.scrollY, -2);
}

TEST(operate4DedHalt, TheSprayerHeadsForTheMiddleOfTheLine) {
    // {team, home x after the first tick, the sprayer's x}: searchers 60 px apart from 60.
    const std::vector<std::tuple<std::string, int, int>> rows{
        {"optfour", 120, 149},  // 3 searchers: searcher 2
        {"optFive", 140, 149},  // 4: searcher 2 + 20
        {"optSix", 180, 151},   // 5: searcher 3
    };
    for (const auto& [team, home, x] : rows) {
        auto run = dedicatedHalt(team);
        run.tick();
        EXPECT_EQ(run.state().sprayerHomeX, home) << team;
        EXPECT_EQ(run.state().sprayerX, x) << team;
        EXPECT_EQ(run.state().sprayerY, 238) << team;  // 2 px up from 240
    }
}

// Four, the sprayer, then Six: six searchers although the sprayer box stays checked.
Run sixSearchersWithSprayer() {
    Run run;
    run.chain = std::make_unique<ScreenChain>(12345);
    run.chain->start();
    test::click(run.chain->top(), "cmdNext");
    test::click(run.chain->top(), "cmdNext");
    QWidget* select = run.chain->top();
    for (const char* name : {"cmdFoot", "optfour", "chkSprayer", "optSix"}) {
        test::click(select, name);
    }
    test::drag(select, "hsbDist", 15);
    test::click(select, "cmdNext");
    run.screen = run.chain->operationScreen();
    return run;
}

TEST(operate4DedHalt, SixSearchersPlayWithRowSixMakingNoRequest) {
    auto run = sixSearchersWithSprayer();
    ASSERT_NE(run.screen, nullptr);
    SimulationState& s = run.state();
    ASSERT_EQ(s.searcherCount, 6);
    EXPECT_TRUE(shown(run, "chk6Spray"));
    EXPECT_EQ(s.searcherX[6], 360);

    run.click("chk6Spray");
    run.tick();
    EXPECT_FALSE(checked(run, "chk6Spray"));
    EXPECT_EQ(s.sprayCheckTicks[6], 0);
    EXPECT_EQ(s.sprayTicks[6], 0);
    EXPECT_EQ(s.scrollY, 2049);
    EXPECT_EQ(s.sprayerHomeX, 200);  // 20 px right of searcher 3

    // Realignment re-forms searchers 1 to 5 and leaves searcher 6 where it is.
    s.searcherX[1] = 30;
    s.searcherX[6] = 340;
    run.click("optAlign");
    run.tick();
    EXPECT_GE(s.searcherX[1], 59);  // formed at 60, then perhaps a drift
    EXPECT_GE(s.searcherX[6], 339);
    EXPECT_LE(s.searcherX[6], 340);
    EXPECT_EQ(s.tickCount, 242);
}

TEST(operate4DedHalt, AlignDuringAWalkIsUndoneByTheNextWalkStep) {
    auto run = dedicatedHalt("optFive");
    SimulationState& s = run.state();
    layPatches(s, {{150, 230}});
    run.click("chk2Spray");
    run.tick(2);
    run.click("optAlign");
    run.tick();
    EXPECT_TRUE(checked(run, "optMove"));
    EXPECT_FALSE(checked(run, "optAlign"));
    run.tick(4);                // the arrival
    EXPECT_EQ(s.tickCount, 8);  // as without Align: no realignment
    EXPECT_EQ(s.sprayerSprayTicks[2], 39);
}

TEST(operate4DedHalt, AlignWhileOnCallIsCarriedOutAtTheFirstMovingTick) {
    auto run = dedicatedHalt("optFive");
    SimulationState& s = run.state();
    layPatches(s, {});
    run.click("chk2Spray");
    run.tick(3);
    run.click("optAlign");
    s.searcherX[3] = 170;
    run.tick(26);
    EXPECT_TRUE(checked(run, "optAlign"));
    EXPECT_EQ(s.searcherX[3], 170);
    EXPECT_EQ(s.tickCount, 29);
    run.tick();                   // the request ends: a moving tick
    EXPECT_EQ(s.tickCount, 271);  // 1 for the request, 240 for the realignment, 1 clock
    EXPECT_GE(s.searcherX[3], 179);
    EXPECT_TRUE(checked(run, "optMove"));
}

// Clicks on any visible control at any time, a few between ticks, with the counts checked
// after every tick.
void clickAtRandom(Run& run, unsigned seed, int ticks) {
    SimulationState& s = run.state();
    std::mt19937 pick(seed);
    // Next would end the run, so the clicks go on without it.
    QList<QAbstractButton*> buttons = test::rulesButtons(run.screen);
    buttons.removeIf([](const QAbstractButton* b) {
        return b->objectName() == QLatin1String("cmdNext") ||
               b->objectName() == QLatin1String("cmdContinue");
    });
    for (int tick = 1; tick <= ticks; ++tick) {
        test::clickSomeButtons(pick, buttons);
        const int scrollBefore = s.scrollY;
        const int ticksBefore = s.tickCount;
        run.tick();
        if (run.screen->over()) {
            break;  // the tick at the end of the strip opened the results
        }
        ASSERT_TRUE(run.screen->running());
        const bool halted = shown(run, "lblHalt");

        int active = 0;
        int treating = 0;
        int total = 0;
        for (int k = 1; k <= 6; ++k) {
            ASSERT_GE(s.sprayTicks[k], 0) << tick;
            total += s.sprayTicks[k];
            if (k <= 5) {
                active += s.sprayCheckTicks[k] > 0 ? 1 : 0;
                treating += s.sprayerSprayTicks[k] > 0 ? 1 : 0;
                ASSERT_TRUE(s.sprayBusy[k] == 0 || s.sprayCheckTicks[k] > 0) << tick;
            }
            ASSERT_TRUE(halted || !checked(run, "chk" + std::to_string(k) + "Spray")) << tick;
        }
        ASSERT_LE(active, 1) << tick;
        ASSERT_LE(treating, 1) << tick;
        ASSERT_EQ(s.sprayCheckTicks[6], 0) << tick;
        ASSERT_EQ(s.sprayTicks[6], 0) << tick;
        ASSERT_EQ(s.sprayTicksTotal, total) << tick;
        ASSERT_EQ(halted, total > 0) << tick;

        int off = 0;
        for (int i = 1; i <= s.patchCount; ++i) {
            off += s.patchX[i] == kSprayedX ? 1 : 0;
        }
        ASSERT_EQ(s.patchesSprayed, off) << tick;
        ASSERT_LE(s.patchesOutside, s.patchesSprayed) << tick;

        const int scrolled = s.scrollY - scrollBefore;
        ASSERT_TRUE(halted ? scrolled == 0 : scrolled == 0 || scrolled == -1) << tick;
        const int gained = s.tickCount - ticksBefore;
        ASSERT_TRUE(gained >= 0 && gained <= 243) << tick;
    }
}

TEST(operate4DedHalt, AnyClicksKeepEveryCountRight) {
    {
        auto run = dedicatedHalt("optFive");
        clickAtRandom(run, 2026, 2300);  // a seed whose clicks spray something
        EXPECT_GT(run.state().patchesSprayed, 0);
    }
    {
        SCOPED_TRACE("the sight never dragged");
        auto run = dedicatedHalt("optfour", 0);
        clickAtRandom(run, 7, 600);
    }
    {
        SCOPED_TRACE("six searchers");
        auto run = sixSearchersWithSprayer();
        clickAtRandom(run, 11, 600);
    }
}

}  // namespace
}  // namespace vornell
