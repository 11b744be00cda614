// Every organisation left going far past its 16-bit limits, with realignments and sprays,
// and every degenerate choice the selection screen lets through: nothing wraps, the run
// holds (or its own tick ends it with the results), Next still works and results already
// shown never change.
#include <gtest/gtest.h>
#include <QLineEdit>

#include <map>

#include "support/organisations.h"
#include "support/run.h"
#include "support/windows.h"

namespace vornell {
namespace {

using test::Choice;
using test::startRun;

using test::windowNamed;
using Organisation = test::OrganisationCase;

class LeftGoing : public ::testing::TestWithParam<Organisation> {};

TEST_P(LeftGoing, FortyThousandTicksWithRealignmentsHoldWithoutWrapping) {
    const Organisation& o = GetParam();
    auto run = startRun(31337, o.choice);
    ASSERT_NE(run.screen, nullptr);
    ASSERT_EQ(run.screen->objectName().toStdString(), o.screen);
    SimulationState& s = run.state();
    const bool foot = o.screen != "Vehicle4";
    int lastTicks = 0;
    int lastScroll = s.scrollY;
    std::optional<std::map<std::string, std::string>> shown;
    for (int block = 0; block < 40; ++block) {
        if (foot && !test::control(run.screen, "optAlign")->isHidden()) {
            run.click("optAlign");
        }
        if (!test::control(run.screen, "chk1Spray")->isHidden()) {
            run.click("chk1Spray");
        }
        for (int i = 0; i < 1000; ++i) {
            run.tick();
            ASSERT_GE(s.tickCount, lastTicks) << "block " << block << " tick " << i;
            lastTicks = s.tickCount;
            // The view only ever moves on, or back by a vehicle's re-anchoring.
            ASSERT_LE(s.scrollY, lastScroll + 370) << "block " << block << " tick " << i;
            lastScroll = s.scrollY;
        }
        if (QWidget* results = windowNamed(*run.chain, "Result5")) {
            if (!shown) {
                shown = test::textBoxes(results);
            }
            ASSERT_EQ(test::textBoxes(results), *shown) << "the results changed in block " << block;
        }
    }
    EXPECT_FALSE(run.screen->running()) << "the run was not held";
    EXPECT_LE(s.tickCount, 32767);
    if (o.heldAtLimit) {
        EXPECT_GT(s.tickCount, 30000);
    } else {
        EXPECT_LT(s.scrollY, 0);  // held at the end of the strip
    }
    EXPECT_LE(s.patchesSprayed, s.patchCount);
    // Next still works, and the results are those of that moment from then on.
    const int heldAt = s.tickCount;
    test::click(run.screen, o.screen == "Operate4AllSpSch" || !foot ? "cmdNext" : "cmdContinue");
    ASSERT_EQ(run.chain->top()->objectName(), "Result5");
    if (!shown) {
        shown = test::textBoxes(run.chain->top());
    }
    EXPECT_EQ(test::textBoxes(run.chain->top()), *shown);
    run.tick(100);
    EXPECT_EQ(s.tickCount, heldAt);
    EXPECT_EQ(test::textBoxes(run.chain->top()), *shown);
}

INSTANTIATE_TEST_SUITE_P(Organisations, LeftGoing, ::testing::ValuesIn(test::organisationCases()),
                         test::caseName);

// Runs brought to within a tick of each limit: with the counter at the last value the
// coming tick can start from, the tick runs; one step nearer the limit it is held, the
// record untouched. What the coming tick can add comes from the controls: a realignment
// only when Align is selected, a clock step for each checked Spray box on the halting
// screens, a spray action's age only when its box is checked, 370 px of view on the vehicle
// screen, and a searcher's sight square, where a patch found takes its y.
struct NearLimit {
    const char* name;
    Choice choice;
    std::vector<std::string> clicks;  // made before the tick
    void (*set)(SimulationState&, int);
    int lastRun;
    int firstHeld;
};

const Choice kMovingLine{.team = "optFive", .cont = true, .sight = 15};
const Choice kHaltingLine{.team = "optFive", .sight = 15};
const Choice kDedicatedHalt{.team = "optFive", .sprayer = true, .sight = 15};
const Choice kDedicatedMoveOn{.team = "optFive", .sprayer = true, .cont = true, .sight = 15};
const Choice kOneVehicle{.vehicle = true, .team = "optOne", .sight = 40};

void setTicks(SimulationState& s, int v) {
    s.tickCount = static_cast<i16>(v);
}
void setScroll(SimulationState& s, int v) {
    s.scrollY = static_cast<i16>(v);
}
void setSearcher1Y(SimulationState& s, int v) {
    s.searcherY[1] = static_cast<i16>(v);
}
void setMark1Y(SimulationState& s, int v) {
    s.sprayMarkY[1] = static_cast<i16>(v);
}
void setAge1(SimulationState& s, int v) {
    s.sprayCheckTicks[1] = static_cast<i16>(v);
}
void setSprayerY(SimulationState& s, int v) {
    s.sprayerY = static_cast<i16>(v);
}

const std::vector<NearLimit> kNearLimits{
    {"MovingLineClock", kMovingLine, {}, setTicks, 32766, 32767},
    {"MovingLineClockAlignSelected", kMovingLine, {"optAlign"}, setTicks, 32526, 32527},
    {"HaltingLineClockTwoSpraying",
     kHaltingLine,
     {"chk1Spray", "chk2Spray"},
     setTicks,
     32764,
     32765},
    {"HaltingLineClockAlignSelected", kHaltingLine, {"optAlign"}, setTicks, 32526, 32527},
    {"DedicatedHaltClockOneRequest", kDedicatedHalt, {"chk1Spray"}, setTicks, 32765, 32766},
    {"DedicatedMoveOnClockOneRequest", kDedicatedMoveOn, {"chk1Spray"}, setTicks, 32766, 32767},
    {"VehicleClock", kOneVehicle, {}, setTicks, 32766, 32767},
    {"VehicleViewReanchoring", kOneVehicle, {}, setScroll, 32397, 32398},
    {"MovingLineViewBottom", kMovingLine, {}, setScroll, -32767, -32768},
    {"MovingLineSightSquare", kMovingLine, {}, setSearcher1Y, 32735, 32736},
    {"MovingLineSightSquareBelow", kMovingLine, {}, setSearcher1Y, -32736, -32737},
    {"MovingLineSprayMark", kMovingLine, {}, setMark1Y, 32765, 32766},
    {"HaltingLineSprayAge", kHaltingLine, {"chk1Spray"}, setAge1, 32766, 32767},
    {"HaltingLineAgeUnchecked", kHaltingLine, {}, setAge1, 32767, 32767},
    {"VehicleStopAge", kOneVehicle, {"chk1Spray"}, setAge1, 32766, 32767},
    {"DedicatedHaltSprayer", kDedicatedHalt, {}, setSprayerY, 32765, 32766},
};

class TickNearALimit : public ::testing::TestWithParam<NearLimit> {};

TEST_P(TickNearALimit, RunsTheLastTickAndHoldsTheFirstThatCouldOverflow) {
    const NearLimit& row = GetParam();
    for (const int value : {row.lastRun, row.firstHeld}) {
        const bool held = value != row.lastRun;
        auto run = startRun(5, row.choice);
        run.tick(3);
        for (const std::string& name : row.clicks) {
            run.click(name);
        }
        row.set(run.state(), value);
        const std::uint64_t before = test::recordHash(run.state());
        run.tick();
        if (row.lastRun == row.firstHeld) {
            EXPECT_TRUE(run.screen->running()) << value;  // the age of an unchecked box stays
            continue;
        }
        EXPECT_EQ(run.screen->running(), !held) << value;
        EXPECT_EQ(test::recordHash(run.state()) == before, held) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TickNearALimit, ::testing::ValuesIn(kNearLimits),
                         [](const ::testing::TestParamInfo<NearLimit>& p) {
                             return std::string(p.param.name);
                         });

struct Degenerate {
    const char* name;
    Choice choice;
    const char* screen;
};

class DegenerateChoice : public ::testing::TestWithParam<Degenerate> {};

// Every box a person could click, clicked, then a whole run: no crash, counts in order,
// and the results show "-" exactly where a figure cannot be worked out.
TEST_P(DegenerateChoice, PlaysASoundRunToTheResults) {
    const Degenerate& d = GetParam();
    auto run = startRun(4711, d.choice);
    ASSERT_NE(run.screen, nullptr);
    ASSERT_EQ(run.screen->objectName(), d.screen);
    for (int k = 1; k <= 6; ++k) {
        const std::string box = "chk" + std::to_string(k) + "Spray";
        if (auto* w = run.screen->findChild<QWidget*>(QString::fromStdString(box));
            w != nullptr && !w->isHidden()) {
            run.click(box);
        }
    }
    run.tick(2300);
    const SimulationState& s = run.state();
    EXPECT_LE(s.patchesOutside, s.patchesSprayed);
    EXPECT_LE(s.patchesSprayed, s.patchCount);
    QWidget* results = windowNamed(*run.chain, "Result5");
    if (results == nullptr) {
        test::click(run.screen, run.screen->findChild<QWidget*>(QStringLiteral("cmdNext"))
                                    ? "cmdNext"
                                    : "cmdContinue");
        results = run.chain->top();
    }
    ASSERT_EQ(results->objectName(), "Result5");
    const auto shown = test::textBoxes(results);
    const bool noStrip = s.searcherCount == 0 || s.sightPx == 0;
    for (const char* name : {"txtTimesqkm", "txtRepos", "txtTotTime"}) {
        EXPECT_EQ(shown.at(name) == "-", noStrip) << name << " shows " << shown.at(name);
    }
    for (const auto& [name, text] : shown) {
        if (name == "txtCode") {
            continue;  // the run's field code names the field; it is no figure
        }
        EXPECT_TRUE(text == "-" || text.find_first_not_of("0123456789.") == std::string::npos)
            << name << " shows " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DegenerateChoice,
    ::testing::Values(
        Degenerate{"FootNoTeamNoSight", {.team = "", .cont = true}, "Operate4AllSpSch"},
        Degenerate{"HaltingNoTeam", {.team = "", .sight = 10}, "operate4AllSpHalt"},
        Degenerate{"HaltingNoSight", {.team = "optSix"}, "operate4AllSpHalt"},
        Degenerate{"MovingLineNoSight", {.team = "optfour", .cont = true}, "Operate4AllSpSch"},
        Degenerate{"DedicatedSixSearchers",
                   {.team = "optSix", .sprayer = true, .sight = 20},
                   "operate4DedHalt"},
        Degenerate{"DedicatedNoSight", {.team = "optfour", .sprayer = true}, "operate4DedHalt"},
        Degenerate{"MovingOnSixSearchers",
                   {.team = "optSix", .sprayer = true, .cont = true, .sight = 20},
                   "operate4DedSch"},
        Degenerate{"MovingOnNoSight",
                   {.team = "optfour", .sprayer = true, .cont = true},
                   "operate4DedSch"},
        Degenerate{"VehicleNoCount", {.vehicle = true, .team = "", .sight = 20}, "Vehicle4"},
        Degenerate{"VehicleNoSight", {.vehicle = true, .team = "optTwo"}, "Vehicle4"}),
    [](const ::testing::TestParamInfo<Degenerate>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vornell
