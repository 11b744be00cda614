// operate4DedSch played as a trainee plays it: runs walked from the title screen, boxes
// clicked, ticks delivered as the timer delivers them. Patches and the sprayer are put by
// hand where a case needs them; every expected value is worked out by hand.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/operation/palette.h"
#include "support/captions.h"
#include "support/patches.h"
#include "support/run.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

using test::Choice;
using test::layPatches;
using test::Run;
using test::Spot;
using test::startRun;

// A team of the given size with a dedicated sprayer, searchers moving on. With "optFive"
// and 15 m the four searchers stand at x 60, 120, 180 and 240 (sight 30 px); the sprayer
// at (150, 210), heading for x 200 until the line gives it its home x.
Run dedicatedMoveOn(const std::string& team, int sight = 15) {
    return startRun(12345, Choice{.team = team, .sprayer = true, .cont = true, .sight = sight});
}

// Four, the sprayer, then Six: six searchers although the sprayer box stays checked.
Run sixSearchersMovingOn() {
    Run run;
    run.chain = std::make_unique<ScreenChain>(12345);
    run.chain->start();
    test::click(run.chain->top(), "cmdNext");
    test::click(run.chain->top(), "cmdNext");
    QWidget* select = run.chain->top();
    for (const char* name : {"cmdFoot", "optfour", "chkSprayer", "optSix", "chkContinue"}) {
        test::click(select, name);
    }
    test::drag(select, "hsbDist", 15);
    test::click(select, "cmdNext");
    run.screen = run.chain->operationScreen();
    return run;
}

// Plays steps: "t30" is 30 ticks ("t" one), anything else a click on the control so named.
void play(Run& run, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        if (step[0] == 't' && (step.size() == 1 || std::isdigit(step[1]) != 0)) {
            run.tick(step.size() > 1 ? std::stoi(step.substr(1)) : 1);
        } else {
            run.click(step);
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
std::string stay(int k) {
    return "chkStay" + std::to_string(k);
}
std::string spray(int k) {
    return "chk" + std::to_string(k) + "Spray";
}

TEST(operate4DedSch, OpensWithItsControlsInPlace) {
    auto run = dedicatedMoveOn("optFive");
    ASSERT_NE(run.screen, nullptr);
    EXPECT_EQ(run.screen->objectName(), "operate4DedSch");
    EXPECT_EQ(run.screen->windowTitle(), "Operate Dedicated sprayer-searchers move.");
    EXPECT_EQ(run.chain->top(), run.screen);
    EXPECT_TRUE(run.screen->running());
    EXPECT_EQ(run.screen->timeMove().interval(), 440);

    const std::vector<std::pair<std::string, QRect>> places{
        {"lblsec", {672, 8, 57, 25}},        {"txtSec", {736, 8, 49, 25}},
        {"lblMin", {672, 48, 57, 25}},       {"txtMin", {736, 48, 49, 25}},
        {"optMove", {672, 120, 57, 33}},     {"optAlign", {736, 120, 49, 33}},
        {"chk1Spray", {672, 168, 49, 25}},   {"chk2Spray", {736, 168, 49, 25}},
        {"chk5Spray", {672, 232, 49, 25}},   {"chkStay1", {616, 264, 49, 25}},
        {"chkStay5", {616, 392, 49, 25}},    {"chk1L", {672, 264, 33, 25}},
        {"chk1A", {712, 264, 33, 25}},       {"chk5R", {752, 392, 33, 25}},
        {"chk6Spray", {512, 128, 81, 33}},   {"chkStay6", {512, 168, 81, 33}},
        {"chk6L", {512, 208, 49, 33}},       {"chk6R", {512, 248, 49, 33}},
        {"chk6A", {512, 288, 49, 33}},       {"lblHalt", {608, 432, 129, 25}},
        {"txthalt", {744, 432, 41, 25}},     {"lblSpraying", {608, 472, 129, 25}},
        {"txtSpraying", {744, 472, 41, 25}}, {"lblOver", {584, 512, 121, 33}},
        {"cmdContinue", {712, 512, 65, 33}}, {"Label1", {24, 528, 200, 17}},
    };
    for (const auto& [name, place] : places) {
        EXPECT_EQ(test::control(run.screen, name)->geometry(), place) << name;
    }
    // Show All is held inside the window: at its 65 px it would reach 9 px past the edge.
    EXPECT_EQ(test::control(run.screen, "chkShow")->geometry(), QRect(736, 80, 56, 33));

    const std::vector<std::pair<std::string, std::string>> captions{
        {"chkShow", "Show All"}, {"chkStay1", "Stay"},    {"chkStay5", "Stay"},
        {"chk1A", "A "},         {"chk2A", "A"},          {"chk6Spray", "Check1"},
        {"chkStay6", "Check1"},  {"chk6L", "Check1"},     {"chk6A", "Check1"},
        {"chk6R", "Check1"},     {"cmdContinue", "Next"},
    };
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(test::control<QAbstractButton>(run.screen, name)->text().toStdString(), caption)
            << name;
    }
    EXPECT_EQ(text(run, "lblOver"), "Search Ended Click Next");
    EXPECT_EQ(text(run, "lblHalt"), "Sprayer moving");
    EXPECT_EQ(text(run, "lblSpraying"), "Sprayer spraying");
    EXPECT_TRUE(test::control(run.screen, "lblHalt")->font().bold());
    EXPECT_FALSE(test::control(run.screen, "txtSpraying")->font().bold());
    const auto back = [&run](const std::string& name) {
        return test::control(run.screen, name)->palette().color(QPalette::Window);
    };
    EXPECT_EQ(back("chkStay1"), QColor(128, 255, 255));
    EXPECT_EQ(back("chkStay3"), QColor(255, 128, 255));
    EXPECT_EQ(test::control(run.screen, "chkStay2")->palette().color(QPalette::WindowText),
              QColor(Qt::white));

    // At load: Move selected, the end notice and row 6 hidden, row 5 and its Stay box
    // outside the team of four, the displays showing their first texts.
    EXPECT_TRUE(checked(run, "optMove"));
    EXPECT_FALSE(shown(run, "lblOver"));
    for (const char* name :
         {"chk5Spray", "chkStay5", "chk6Spray", "chkStay6", "chk6L", "chk6A", "chk6R"}) {
        EXPECT_FALSE(shown(run, name)) << name;
    }
    EXPECT_TRUE(shown(run, "chkStay4"));
    EXPECT_TRUE(shown(run, "lblHalt"));
    EXPECT_EQ(text(run, "txthalt"), "Halt");
    EXPECT_TRUE(shown(run, "lblSpraying"));
    EXPECT_EQ(text(run, "txtSpraying"), "Spray");
    const SimulationState& s = run.state();
    EXPECT_EQ(s.sprayerX, 150);
    EXPECT_EQ(s.sprayerY, 210);
    EXPECT_EQ(s.sprayerHomeX, 200);
    EXPECT_EQ(s.searcherY[5], -10);

    test::control(run.screen, "lblOver")->show();
    EXPECT_EQ(test::captionsCutOff(run.screen), std::vector<std::string>{});
    for (QWidget* w : run.screen->findChildren<QWidget*>()) {
        if (!w->isHidden() && !w->objectName().isEmpty()) {
            EXPECT_TRUE(QRect(QPoint(0, 0), run.screen->size()).contains(w->geometry()))
                << w->objectName().toStdString() << " reaches outside the window";
        }
    }

    // The first tick hides the displays; the sprayer, ahead of its home y, keeps its y and
    // steps toward searcher 2 + 20.
    run.tick();
    EXPECT_FALSE(shown(run, "lblHalt"));
    EXPECT_EQ(text(run, "txthalt"), "0");
    EXPECT_FALSE(shown(run, "lblSpraying"));
    EXPECT_EQ(s.sprayerHomeX, 140);
    EXPECT_EQ(s.sprayerX, 149);
    run.tick(20);
    EXPECT_EQ(s.sprayerY, 210);
}

TEST(operate4DedSch, ARequestWithNoPatchInSightMarchesOnePixelBehindForItsLookOut) {
    auto run = dedicatedMoveOn("optFive");
    SimulationState& s = run.state();
    layPatches(s, {});
    run.tick(3);
    const int sprayerX = s.sprayerX;
    run.click("chk2Spray");
    for (int tick = 1; tick <= 29; ++tick) {
        run.tick();
        EXPECT_EQ(s.searcherY[2], 201) << tick;
        EXPECT_TRUE(shown(run, "lblHalt")) << tick;
        EXPECT_EQ(text(run, "txthalt"), std::to_string(30 - tick)) << tick;
        EXPECT_EQ(s.sprayerX, sprayerX) << tick;
        EXPECT_EQ(s.sprayerY, 210) << tick;
        EXPECT_TRUE(checked(run, "chk2Spray")) << tick;
        EXPECT_EQ(s.scrollY, 2047 - tick) << tick;  // the line never waits
    }
    run.tick();
    EXPECT_EQ(s.searcherY[2], 200);
    EXPECT_FALSE(checked(run, "chk2Spray"));
    EXPECT_EQ(s.sprayCheckTicks[2], 0);
    EXPECT_EQ(s.patchesSprayed, 0);
    EXPECT_EQ(s.patchesOutside, 0);
    EXPECT_FALSE(shown(run, "lblHalt"));
    EXPECT_EQ(text(run, "txthalt"), "0");
    EXPECT_EQ(s.tickCount, 33);
    EXPECT_EQ(s.sprayerY, 210);
    EXPECT_EQ(std::abs(s.sprayerX - sprayerX), 1);  // the way home goes on
    // Its own Stay box stays hidden after a request that handed nothing over.
    EXPECT_FALSE(shown(run, "chkStay2"));
}

// The patch comes into searcher 2's sight square on the request's 10th tick, and the walk
// to it from (136, 193) takes 20 ticks: offsets 16 and 22, d = 27.2, floor(20.4) = 20.
TEST(operate4DedSch, AHandOverOnTheTenthTickOfTheLookOut) {
    auto run = dedicatedMoveOn("optFive");
    SimulationState& s = run.state();
    // 162 on the request's first tick: 171, the top of the square of a searcher at 201,
    // on its 10th.
    layPatches(s, {{120, 162}});
    s.sprayerX = 136;
    s.sprayerY = 193;
    run.click("chk2Spray");
    run.tick(9);
    EXPECT_EQ(s.sprayBusy[2], 0);
    EXPECT_EQ(s.patchesSprayed, 0);
    EXPECT_EQ(s.searcherY[2], 201);

    run.tick();  // the 10th
    EXPECT_EQ(s.patchesSprayed, 1);
    EXPECT_EQ(s.foundPatchX, 120);
    EXPECT_EQ(s.foundPatchY, 171);
    EXPECT_EQ(s.walkTicks[2], 20.0);
    // Half-way along the offsets, and 10 px down with the ground since the request began.
    EXPECT_EQ(s.walkX, 128);  // 136 - 10 x 16 / 20
    EXPECT_EQ(s.walkY, 192);  // 193 - 10 x 22 / 20 = 182, + 10
    EXPECT_EQ(run.screen->canvas().pixel(128, 192), palette::grey);
    EXPECT_EQ(s.searcherY[2], 202);
    EXPECT_EQ(text(run, "txthalt"), "19");

    for (int tick = 11; tick <= 28; ++tick) {
        run.tick();
        EXPECT_EQ(s.searcherY[2], 192 + tick) << tick;  // stands
        EXPECT_EQ(s.sprayerX, 136) << tick;             // the standing point marches on
        EXPECT_EQ(s.sprayerY, 193) << tick;
    }
    run.tick();                  // the 29th: the arrival, 9/20 of the offsets past the patch
    EXPECT_EQ(s.sprayerX, 113);  // 136 - 29 x 16 / 20 = 112.8
    EXPECT_EQ(s.sprayerY, 191);  // 193 - 29 x 22 / 20 = 161.1, + 29, and a tick treating
    EXPECT_EQ(s.sprayerSprayTicks[2], 39);
    EXPECT_FALSE(checked(run, "chk2Spray"));
    EXPECT_EQ(s.searcherY[2], 219);  // catching up
    run.tick();
    EXPECT_EQ(s.searcherY[2], 218);
}

// Click sequences and what they leave: which Spray boxes stay checked, each request's age,
// searcher 2's y and the patches sprayed.
struct QueueCase {
    std::string name;
    std::vector<Spot> patches;
    std::vector<std::string> steps;
    std::array<bool, 6> checkedAfter;  // Spray boxes 1..5
    std::array<int, 6> ageAfter;       // sprayCheckTicks 1..5
    int searcher2Y;
    int sprayed;
};

TEST(operate4DedSch, RequestsQueueByTheGate) {
    // 10 px right of and 5 px below the sprayer at (150, 210): a walk of 8 ticks.
    const Spot nearSearcher2{140, 215};
    const std::vector<QueueCase> cases{
        {"2 and 4 together: 2 is served, 4 waits",
         {nearSearcher2},
         {"chk2Spray", "chk4Spray", "t7"},
         {0, 0, 1, 0, 1, 0},
         {0, 0, 7, 0, 0, 0},
         207,
         1},
        {"2 hands a patch over: 4 is unchecked on the arrival tick",
         {nearSearcher2},
         {"chk2Spray", "chk4Spray", "t8"},
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         206,
         1},
        {"2 finds nothing: 4 is served on the tick 2's request ends",
         {},
         {"chk2Spray", "chk4Spray", "t30"},
         {0, 0, 0, 0, 1, 0},
         {0, 0, 0, 0, 1, 0},
         200,
         0},
        {"4 active and 2 checked meanwhile: 2 waits",
         {},
         {"chk4Spray", "t", "chk2Spray", "t28"},
         {0, 0, 1, 0, 1, 0},
         {0, 0, 0, 0, 29, 0},
         200,
         0},
        {"4's request ends: 2, earlier in the order, is unchecked",
         {},
         {"chk4Spray", "t", "chk2Spray", "t29"},
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         200,
         0},
        {"a box checked during a treatment is unchecked on the next tick",
         {nearSearcher2},
         {"chk2Spray", "t8", "chk3Spray", "t"},
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         205,
         1},
        {"unchecked by hand: the request pauses, the gate stays shut, its searcher keeps back",
         {},
         {"chk2Spray", "t5", "chk2Spray", "chk4Spray", "t3"},
         {0, 0, 0, 0, 1, 0},
         {0, 0, 5, 0, 0, 0},
         201,
         0},
        {"checked again: the request resumes where it stood",
         {},
         {"chk2Spray", "t5", "chk2Spray", "t3", "chk2Spray", "t"},
         {0, 0, 1, 0, 0, 0},
         {0, 0, 6, 0, 0, 0},
         201,
         0},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = dedicatedMoveOn("optFive");
        SimulationState& s = run.state();
        layPatches(s, c.patches);
        play(run, c.steps);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(checked(run, spray(k)), c.checkedAfter[k]) << spray(k);
            EXPECT_EQ(s.sprayCheckTicks[k], c.ageAfter[k]) << "searcher " << k;
        }
        EXPECT_EQ(s.searcherY[2], c.searcher2Y);
        EXPECT_EQ(s.patchesSprayed, c.sprayed);
    }
}

TEST(operate4DedSch, TheServedSearchersStayBoxGoesAndComesBackForTheTreatment) {
    auto run = dedicatedMoveOn("optSix");  // five searchers at 60 .. 300
    SimulationState& s = run.state();
    layPatches(s, {});
    play(run, {"chk1Spray", "t30"});  // a request that hands nothing over
    EXPECT_FALSE(shown(run, stay(1)));

    run.click(stay(3));
    run.tick();
    EXPECT_EQ(s.searcherY[3], 201);  // held

    // 10 px right of the sprayer, in searcher 3's sight square: a walk of 7 ticks.
    layPatches(s, {{s.sprayerX + 10, s.sprayerY}});
    run.click("chk3Spray");
    run.tick();
    EXPECT_EQ(s.sprayBusy[3], 1);
    EXPECT_FALSE(shown(run, stay(3)));
    EXPECT_FALSE(checked(run, stay(3)));
    for (int k : {1, 2, 4, 5}) {
        EXPECT_TRUE(shown(run, stay(k))) << k;
    }
    EXPECT_FALSE(shown(run, stay(6)));
    EXPECT_EQ(s.searcherY[3], 202);  // no longer held, now waiting for the sprayer

    run.tick(5);
    EXPECT_FALSE(shown(run, stay(3)));
    run.tick();  // the arrival, and the treatment's first tick
    EXPECT_EQ(s.sprayerSprayTicks[3], 39);
    EXPECT_TRUE(shown(run, stay(3)));
    EXPECT_FALSE(checked(run, stay(3)));
    EXPECT_EQ(text(run, "txtSpraying"), "39");

    // During the treatment it can be held again.
    run.click(stay(3));
    const int y = s.searcherY[3];
    run.tick(3);
    EXPECT_EQ(s.searcherY[3], y + 3);
    EXPECT_TRUE(checked(run, stay(3)));
}

TEST(operate4DedSch, StayBoxesOutsideTheTeamStayHidden) {
    // {team, Stay boxes shown (1..6)}
    const std::vector<std::pair<std::string, std::array<bool, 7>>> rows{
        {"optfour", {false, true, true, true, false, false, false}},  // 3 searchers
        {"optFive", {false, true, true, true, true, false, false}},   // 4
        {"optSix", {false, true, true, true, true, true, false}},     // 5
    };
    for (const auto& [team, visible] : rows) {
        SCOPED_TRACE(team);
        auto run = dedicatedMoveOn(team);
        layPatches(run.state(), {});
        // Shown by hand, a Stay box outside the team is hidden again at the next tick's
        // first step.
        for (int k = 1; k <= 6; ++k) {
            test::control(run.screen, stay(k))->show();
        }
        play(run, {"chk1Spray", "t"});  // a served request shows only the team's boxes
        for (int k = 2; k <= 6; ++k) {
            EXPECT_EQ(shown(run, stay(k)), visible[k]) << stay(k);
        }
        EXPECT_FALSE(shown(run, stay(1)));
    }
}

TEST(operate4DedSch, RealignDuringAWalkAndDuringATreatment) {
    auto run = dedicatedMoveOn("optFive");
    SimulationState& s = run.state();
    // 50 px left of and 30 px above the sprayer at (150, 210): d = 58.3, a walk of 43.
    layPatches(s, {{100, 180}});
    run.click("chk2Spray");
    run.tick(5);
    ASSERT_EQ(s.walkTicks[2], 43.0);
    run.click("optAlign");
    run.tick();
    // This tick's walk step still went from the old standing point.
    EXPECT_EQ(s.walkX, 143);  // 150 - 6 x 50 / 43 = 143.02
    EXPECT_EQ(s.walkY, 212);  // 210 - 6 x 30 / 43 = 205.81, + 6
    // The standing point jumps to the home x as last set (200, at load) and y 220.
    EXPECT_EQ(s.sprayerX, 200);
    EXPECT_EQ(s.sprayerY, 220);
    EXPECT_EQ(s.searcherY[2], 200);
    EXPECT_EQ(s.tickCount, 246);
    EXPECT_TRUE(checked(run, "optMove"));

    run.tick();               // the walk goes on from there, with the offsets of the hand-over
    EXPECT_EQ(s.walkX, 192);  // 200 - 7 x 50 / 43 = 191.86
    EXPECT_EQ(s.walkY, 222);  // 220 - 7 x 30 / 43 = 215.12, + 7
    EXPECT_EQ(s.searcherY[2], 201);  // waiting again, from its place in line

    run.tick(36);  // the 43rd step: the arrival
    EXPECT_EQ(s.sprayerX, 150);
    EXPECT_EQ(s.sprayerY, 234);  // 220 - 30 + 43, and a tick treating
    EXPECT_EQ(s.sprayerSprayTicks[2], 39);
    EXPECT_EQ(s.searcherY[2], 235);

    run.tick(5);
    run.click("optAlign");
    run.tick();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(s.searcherY[k], 200) << k;
    }
    EXPECT_EQ(s.sprayerX, 200);
    EXPECT_EQ(s.sprayerY, 221);  // at 220, then stands on the ground from there
    EXPECT_EQ(s.sprayerSprayTicks[2], 33);
    run.tick();
    EXPECT_EQ(s.sprayerY, 222);
    EXPECT_EQ(s.sprayerSprayTicks[2], 32);
}

TEST(operate4DedSch, TheEndOfSearchTestIsMadeOnlyWhileARequestIsActive) {
    struct Case {
        std::string name;
        std::function<void(test::Run&)> script;
        bool noticeShown;
    };
    const auto at50 = [](test::Run& run) { run.state().scrollY = 50; };
    const std::vector<Case> cases{
        {"no request",
         [&](test::Run& run) {
             at50(run);
             run.tick();
         },
         false},
        {"a request's first tick, everyone in line",
         [&](test::Run& run) {
             at50(run);
             play(run, {"chk1Spray", "t"});
         },
         true},
        {"a request's second tick: its searcher is 1 px back",
         [&](test::Run& run) {
             play(run, {"chk1Spray", "t"});
             at50(run);
             run.tick();
         },
         false},
        {"the tick after a realignment during a request",
         [&](test::Run& run) {
             play(run, {"chk1Spray", "t"});
             at50(run);
             play(run, {"optAlign", "t"});
             EXPECT_FALSE(shown(run, "lblOver"));
             run.tick();
         },
         true},
        {"another searcher held back",
         [&](test::Run& run) {
             play(run, {"chkStay3", "t"});
             at50(run);
             play(run, {"chk1Spray", "t"});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = dedicatedMoveOn("optFive");
        layPatches(run.state(), {});
        c.script(run);
        EXPECT_EQ(shown(run, "lblOver"), c.noticeShown);
    }
}

TEST(operate4DedSch, TheResultsFollowAtTheEndOfTheStripAndAreLoadedOnce) {
    {
        auto run = dedicatedMoveOn("optFive");
        play(run, {"t100", "optAlign", "t1941"});  // a realignment moves no tick number
        EXPECT_FALSE(shown(run, "lblOver"));
        run.tick();  // the 2042nd
        EXPECT_TRUE(shown(run, "lblOver"));
        run.tick(9);
        EXPECT_EQ(run.chain->windows().size(), 4u);
        run.tick();  // the 2052nd
        ASSERT_EQ(run.chain->windows().size(), 5u);
        QWidget* results = run.chain->top();
        EXPECT_EQ(results->objectName(), "Result5");
        EXPECT_EQ(test::text(results, "txtTime"), "19");  // 2052 + 240 ticks

        // The run is over: the tick that opened the results ended, and no later one runs.
        EXPECT_FALSE(run.screen->running());
        EXPECT_EQ(run.state().scrollY, -2);
        run.tick(700);
        EXPECT_EQ(run.chain->windows().size(), 5u);
        EXPECT_EQ(run.chain->top(), results);
        EXPECT_EQ(test::text(results, "txtTime"), "19");
        EXPECT_EQ(run.state().scrollY, -2);
        EXPECT_EQ(run.state().tickCount, 2292);
    }
    {
        SCOPED_TRACE("Next earlier");
        auto run = dedicatedMoveOn("optFive");
        play(run, {"t500", "cmdContinue"});
        ASSERT_EQ(run.chain->windows().size(), 5u);
        QWidget* results = run.chain->top();
        EXPECT_EQ(test::text(results, "txtTime"), "4");
        run.tick(1552);
        EXPECT_EQ(run.chain->windows().size(), 5u);
        EXPECT_EQ(run.chain->top(), results);
        EXPECT_EQ(test::text(results, "txtTime"), "4");
        EXPECT_EQ(run.state().elapsedMinutes, 4);
    }
}

TEST(operate4DedSch, SixSearchersWalkTheLineWithRowSixHidden) {
    auto run = sixSearchersMovingOn();
    ASSERT_NE(run.screen, nullptr);
    SimulationState& s = run.state();
    ASSERT_EQ(s.searcherCount, 6);
    for (const char* name : {"chk6Spray", "chkStay6", "chk6L", "chk6A", "chk6R"}) {
        EXPECT_FALSE(shown(run, name)) << name;
    }
    EXPECT_TRUE(shown(run, "chkStay5"));
    EXPECT_EQ(s.searcherX[6], 360);
    EXPECT_EQ(s.searcherY[6], 200);

    run.tick();
    EXPECT_EQ(run.screen->canvas().pixel(s.searcherX[6], 200), palette::blue);
    EXPECT_EQ(s.sprayerHomeX, 200);  // the middle of six: 20 px right of searcher 3

    // A realignment re-forms the whole line, searcher 6 with it.
    s.searcherX[6] = 340;
    run.click("optAlign");
    run.tick();
    EXPECT_GE(s.searcherX[6], 359);
    EXPECT_LE(s.searcherX[6], 360);
    EXPECT_EQ(s.tickCount, 242);
}

TEST(operate4DedSch, AHeldSearcherFallsBackUntilTheRunIsHeld) {
    auto run = dedicatedMoveOn("optFive");
    SimulationState& s = run.state();
    run.click(stay(2));
    run.tick(400);
    EXPECT_EQ(s.searcherY[2], 600);  // long out of the view's bottom
    EXPECT_TRUE(run.screen->running());

    // Near the top of its 16-bit range the run is held before the y could wrap: once its
    // sight square (30 px) and a tick's 2 px could pass 32767.
    s.searcherY[2] = 32730;
    run.tick(10);
    EXPECT_FALSE(run.screen->running());
    EXPECT_EQ(s.searcherY[2], 32736);
    EXPECT_EQ(s.tickCount, 406);
    run.tick(3);
    EXPECT_EQ(s.searcherY[2], 32736);
    EXPECT_EQ(s.tickCount, 406);

    // Next still shows the results of the run as it stands.
    run.click("cmdContinue");
    ASSERT_EQ(run.chain->windows().size(), 5u);
    EXPECT_EQ(test::text(run.chain->top(), "txtTime"), "3");
}

// Clicks on any visible control at any time, a few between ticks, with the counts and the
// rules of the boxes checked after every tick.
void clickAtRandom(Run& run, unsigned seed, int ticks) {
    SimulationState& s = run.state();
    std::mt19937 pick(seed);
    // Next would end the run, so the clicks go on without it.
    QList<QAbstractButton*> buttons = test::rulesButtons(run.screen);
    buttons.removeIf([](const QAbstractButton* b) {
        return b->objectName() == QLatin1String("cmdNext") ||
               b->objectName() == QLatin1String("cmdContinue");
    });
    const int team = std::min<int>(s.searcherCount, 5);
    for (int tick = 1; tick <= ticks; ++tick) {
        test::clickSomeButtons(pick, buttons);
        const int scrollBefore = s.scrollY;
        const int ticksBefore = s.tickCount;
        run.tick();
        if (run.screen->over()) {
            break;  // the tick at the end of the strip opened the results
        }
        ASSERT_TRUE(run.screen->running());
        ASSERT_EQ(s.scrollY, scrollBefore - 1) << tick;  // the line never waits
        const int gained = s.tickCount - ticksBefore;
        ASSERT_TRUE(gained == 1 || gained == 241) << tick;

        int active = 0;
        int treating = 0;
        int total = 0;
        for (int k = 1; k <= 6; ++k) {
            ASSERT_GE(s.sprayTicks[k], 0) << tick;
            total += s.sprayTicks[k];
        }
        for (int k = 1; k <= 5; ++k) {
            const bool open = s.sprayCheckTicks[k] > 0;
            active += open ? 1 : 0;
            treating += s.sprayerSprayTicks[k] > 0 ? 1 : 0;
            ASSERT_TRUE(s.sprayBusy[k] == 0 || open) << tick;
            if (open) {
                ASSERT_FALSE(shown(run, stay(k))) << tick;
                ASSERT_FALSE(checked(run, stay(k))) << tick;
            }
            if (s.sprayerSprayTicks[k] > 0) {
                ASSERT_TRUE(shown(run, stay(k))) << tick;
            }
            if (k > team) {
                ASSERT_FALSE(shown(run, stay(k))) << tick;
            }
        }
        ASSERT_LE(active, 1) << tick;
        ASSERT_LE(treating, 1) << tick;
        ASSERT_LE(active + treating, 1) << tick;
        ASSERT_EQ(s.sprayTicksTotal, total) << tick;
        ASSERT_EQ(shown(run, "lblHalt"), total > 0) << tick;
        ASSERT_EQ(text(run, "txthalt"), std::to_string(total)) << tick;
        for (int k = 1; k <= 6 && total == 0; ++k) {
            ASSERT_FALSE(checked(run, spray(k))) << tick;
        }
        ASSERT_EQ(s.sprayCheckTicks[6], 0) << tick;
        ASSERT_FALSE(shown(run, stay(6))) << tick;

        for (int k = 1; k <= 6; ++k) {
            if (k <= s.searcherCount) {
                ASSERT_GE(s.searcherY[k], 200) << tick;
            } else {
                ASSERT_EQ(s.searcherY[k], -10) << tick;
            }
        }
        if (s.searcherCount == 6) {
            ASSERT_EQ(s.searcherY[6], 200) << tick;
        }
        int off = 0;
        for (int i = 1; i <= s.patchCount; ++i) {
            off += s.patchX[i] == kSprayedX ? 1 : 0;
        }
        ASSERT_EQ(s.patchesSprayed, off) << tick;
        ASSERT_LE(s.patchesOutside, s.patchesSprayed) << tick;
    }
}

TEST(operate4DedSch, AnyClicksKeepEveryCountRight) {
    {
        auto run = dedicatedMoveOn("optFive");
        clickAtRandom(run, 2024, 2300);  // past the end of the strip
        EXPECT_GT(run.state().patchesSprayed, 0);
    }
    {
        SCOPED_TRACE("three searchers, the sight never dragged");
        auto run = dedicatedMoveOn("optfour", 0);
        clickAtRandom(run, 7, 600);
    }
    {
        SCOPED_TRACE("six searchers");
        auto run = sixSearchersMovingOn();
        clickAtRandom(run, 11, 600);
    }
}

}  // namespace
}  // namespace vornell
