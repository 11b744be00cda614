/*
 * Drives the real selection screen of the screen chain with simulated mouse and key input, then
 * checks the visible controls, the text boxes and the simulation record behind them. AtSelection
 * does the shared setup by walking a chain to that screen. The table-driven SelectionRules cases
 * replay lists of Action steps on the foot path and compare the outcome with an Expected row. The
 * separate tests cover the vehicle path, the sight label and the detection presets. A rule that
 * many of them share is that moving a slider's thumb is not the same as setting the sight: a drag
 * sets it, while an arrow or track click does not.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>

#include <functional>
#include <vector>

#include "core/engine/headless_run.h"
#include "support/record_hash.h"
#include "support/ui.h"
#include "ui/chain/screen_chain.h"
#include "ui/chain/select3.h"
#include "ui/operation/operation_screen.h"

namespace vornell {
namespace {

using test::checked;
using test::click;
using test::shown;
using test::text;

// A chain walked up to the selection screen.
struct AtSelection {
    // The number 321 is repeated for the HeadlessRun in DetectionChoiceGoesWithTheRun. Change both
    // together, or the two records compared there come from different runs.
    ScreenChain chain{321};
    // Points at a screen reached through the chain and is not deleted here. It is taken once,
    // after the second Next, so it goes on naming the selection screen even when a later click
    // puts another screen on top.
    QWidget* select = nullptr;
    AtSelection() {
        chain.start();
        click(chain.top(), "cmdNext");
        click(chain.top(), "cmdNext");
        select = chain.top();
    }
};

TEST(Select3, LoadShowsOnlyTheTwoPathsAndTheSpacingNote) {
    AtSelection at;
    // An assertion rather than an expectation: if the two Next clicks ended on some other screen,
    // the checks below would say nothing useful.
    ASSERT_EQ(at.select->objectName(), "Select3");
    EXPECT_EQ(at.select->windowTitle(), "Select");
    for (const char* name : {"cmdVehicle", "cmdFoot", "lblSpacing"}) {
        EXPECT_TRUE(shown(at.select, name)) << name;
    }
    for (const char* name :
         {"lblVehicles",  "txtVehicles", "optOne",   "optTwo",      "lblPtchDistV",
          "hsbVDist",     "txtVDist",    "cmdNextV", "lblTeam",     "txtTeam",
          "optfour",      "optFive",     "optSix",   "chkSprayer",  "lblsearchers",
          "txtSearchers", "lblHaltCont", "chkHalt",  "chkContinue", "lblDist",
          "txtDist",      "hsbDist",     "cmdNext",  "lblSightSet"}) {
        EXPECT_FALSE(shown(at.select, name)) << name;
    }
    // The boxes are hidden at this point but already hold their defaults, so a trainee who touches
    // neither gets a halting line.
    EXPECT_TRUE(checked(at.select, "chkHalt"));
    EXPECT_FALSE(checked(at.select, "chkContinue"));
}

TEST(Select3, FootAndVehicleEachShowTheirOwnControls) {
    AtSelection foot;
    click(foot.select, "cmdFoot");
    EXPECT_FALSE(shown(foot.select, "cmdVehicle"));
    for (const char* name : {"cmdNext", "lblDist", "lblTeam", "lblsearchers", "hsbDist", "optfour",
                             "optFive", "optSix", "txtSearchers", "txtTeam", "txtDist",
                             "lblHaltCont", "chkContinue", "chkHalt"}) {
        EXPECT_TRUE(shown(foot.select, name)) << name;
    }
    EXPECT_FALSE(shown(foot.select, "chkSprayer"));  // revealed by a team size
    EXPECT_FALSE(shown(foot.select, "cmdNextV"));

    // A second chain is needed because choosing a path hides the other path's button, so one
    // screen cannot show both.
    AtSelection vehicle;
    click(vehicle.select, "cmdVehicle");
    EXPECT_FALSE(shown(vehicle.select, "cmdFoot"));
    for (const char* name : {"cmdNextV", "hsbVDist", "optOne", "optTwo", "lblPtchDistV",
                             "lblVehicles", "txtVDist", "txtVehicles"}) {
        EXPECT_TRUE(shown(vehicle.select, name)) << name;
    }
    EXPECT_FALSE(shown(vehicle.select, "cmdNext"));
    EXPECT_FALSE(shown(vehicle.select, "optfour"));
}

// One step a trainee takes on the selection screen.
struct Action {
    enum Kind { Click, Drag, Arrow, Track } kind;
    // The control's object name, looked up beneath the selection screen.
    const char* control;
    // For Drag this is the slider value to drag to, for Arrow the number of clicks. Click and
    // Track ignore it.
    int value = 0;
};

// What one case must leave behind. The table fills it by position, so a new or moved field means
// changing each row. The first four fields are compared with the record and the rest with the
// screen.
struct Expected {
    int teamSize;
    // Can be lower than the team size: checking the sprayer box takes one person from the
    // searchers, so a team of six leaves five.
    int searcherCount;
    int sightDistance;
    // The sight in pixels, two for each metre: 25 m gives 50.
    int sightPx;
    // The three texts read "Text1" as long as nothing has been written to their boxes.
    const char* txtTeam;
    const char* txtSearchers;
    const char* txtDist;
    bool sprayer;
    // Kept apart from cont because the two boxes are not strict opposites: unchecking Halt by
    // itself leaves both false.
    bool halt;
    bool cont;
    FootOrganisation organisation;
};

struct SelectionCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Played in order on a fresh screen. The rows start with cmdFoot because the foot controls
    // stay hidden until that click.
    std::vector<Action> actions;
    Expected expected;
};

class SelectionRules : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionRules, ClickSequenceLeavesRecordAndControls) {
    const SelectionCase& c = GetParam();
    AtSelection at;
    for (const Action& a : c.actions) {
        // Null when the step names a button, which does no harm because only the Arrow and Track
        // branches use it. A step of those two kinds must therefore name a scroll bar.
        auto* slider = at.select->findChild<QScrollBar*>(a.control);
        switch (a.kind) {
            case Action::Click:
                click(at.select, a.control);
                break;
            case Action::Drag:
                test::drag(at.select, a.control, a.value);
                break;
            case Action::Arrow:  // the right arrow, a.value times
                for (int i = 0; i < a.value; ++i) {
                    // Four pixels in from the right edge at half height lands on the arrow button
                    // and not on the track.
                    QTest::mouseClick(slider, Qt::LeftButton, {},
                                      QPoint(slider->width() - 4, slider->height() / 2));
                }
                break;
            case Action::Track:  // a click on the track right of the thumb
                QTest::mouseClick(slider, Qt::LeftButton, {},
                                  QPoint(slider->width() * 3 / 4, slider->height() / 2));
                break;
        }
    }
    const SimulationState& s = at.chain.state();
    const Expected& e = c.expected;
    EXPECT_EQ(s.teamSize, e.teamSize);
    EXPECT_EQ(s.searcherCount, e.searcherCount);
    EXPECT_EQ(s.sightDistance, e.sightDistance);
    EXPECT_EQ(s.sightPx, e.sightPx);
    EXPECT_EQ(text(at.select, "txtTeam"), e.txtTeam);
    EXPECT_EQ(text(at.select, "txtSearchers"), e.txtSearchers);
    EXPECT_EQ(text(at.select, "txtDist"), e.txtDist);
    EXPECT_EQ(checked(at.select, "chkSprayer"), e.sprayer);
    EXPECT_EQ(checked(at.select, "chkHalt"), e.halt);
    EXPECT_EQ(checked(at.select, "chkContinue"), e.cont);
    // The cast is needed because footChoice() belongs to Select3 while the fixture holds a plain
    // QWidget pointer. The first test asserts that this screen has the object name Select3.
    EXPECT_EQ(static_cast<Select3*>(at.select)->footChoice(), e.organisation);
}

using A = Action;
using F = FootOrganisation;

// The order of clicks matters in several rows. With four chosen, checking the sprayer box lowers
// the searchers to 3, and unchecking it leaves them at 3. Choosing five after the sprayer sets the
// searchers to the full 5 while the box stays checked, so the organisation is still a dedicated
// one. Checking Continue clears Halt and the other way round, but the organisation follows
// Continue alone, so with both unchecked the line still halts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionRules,
    ::testing::Values(
        SelectionCase{"NothingChosen",
                      {{A::Click, "cmdFoot"}},
                      {0, 0, 0, 0, "Text1", "Text1", "Text1", false, true, false, F::AllSprayHalt}},
        SelectionCase{"FourWithSprayerThenUnchecked",
                      {{A::Click, "cmdFoot"},
                       {A::Click, "optfour"},
                       {A::Click, "chkSprayer"},
                       {A::Click, "chkSprayer"}},
                      {4, 3, 0, 0, "4", "3", "Text1", false, true, false, F::AllSprayHalt}},
        SelectionCase{"FourWithSprayerThenFive",
                      {{A::Click, "cmdFoot"},
                       {A::Click, "optfour"},
                       {A::Click, "chkSprayer"},
                       {A::Click, "optFive"}},
                      {5, 5, 0, 0, "5", "5", "Text1", true, true, false, F::DedicatedHalt}},
        SelectionCase{"SixWithSprayerContinuing",
                      {{A::Click, "cmdFoot"},
                       {A::Click, "optSix"},
                       {A::Click, "chkSprayer"},
                       {A::Click, "chkContinue"},
                       {A::Drag, "hsbDist", 25}},
                      {6, 5, 25, 50, "6", "5", "25", true, false, true, F::DedicatedMoveOn}},
        SelectionCase{"FiveContinuingFifteenMetres",
                      {{A::Click, "cmdFoot"},
                       {A::Click, "optFive"},
                       {A::Click, "chkContinue"},
                       {A::Drag, "hsbDist", 15}},
                      {5, 5, 15, 30, "5", "5", "15", false, false, true, F::AllSprayMoveOn}},
        SelectionCase{"HaltUncheckedAloneStillHalts",
                      {{A::Click, "cmdFoot"}, {A::Click, "optfour"}, {A::Click, "chkHalt"}},
                      {4, 4, 0, 0, "4", "4", "Text1", false, false, false, F::AllSprayHalt}},
        SelectionCase{"HaltCheckedAgainClearsContinue",
                      {{A::Click, "cmdFoot"}, {A::Click, "chkContinue"}, {A::Click, "chkHalt"}},
                      {0, 0, 0, 0, "Text1", "Text1", "Text1", false, true, false, F::AllSprayHalt}},
        SelectionCase{"ArrowsAndTrackMoveTheSliderOnly",
                      {{A::Click, "cmdFoot"}, {A::Arrow, "hsbDist", 3}, {A::Track, "hsbDist"}},
                      {0, 0, 0, 0, "Text1", "Text1", "Text1", false, true, false, F::AllSprayHalt}},
        SelectionCase{"DragAfterArrowsSetsTheSight",
                      {{A::Click, "cmdFoot"}, {A::Arrow, "hsbDist", 2}, {A::Drag, "hsbDist", 5}},
                      {0, 0, 5, 10, "Text1", "Text1", "5", false, true, false, F::AllSprayHalt}},
        SelectionCase{"LastDragCounts",
                      {{A::Click, "cmdFoot"}, {A::Drag, "hsbDist", 20}, {A::Drag, "hsbDist", 7}},
                      {0, 0, 7, 14, "Text1", "Text1", "7", false, true, false, F::AllSprayHalt}}),
    [](const ::testing::TestParamInfo<SelectionCase>& p) { return std::string(p.param.name); });

// Backs up the ArrowsAndTrackMoveTheSliderOnly case: if the clicks missed the arrow, the sight
// would stay at 0 there too and that case would pass without testing anything.
TEST(Select3, ArrowsReallyMoveTheSlider) {
    AtSelection at;
    click(at.select, "cmdFoot");
    auto* slider = test::control<QScrollBar>(at.select, "hsbDist");
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, 16));
    // One arrow click moves the thumb by one, so 6 means that the slider stood at 5 before it.
    EXPECT_EQ(slider->value(), 6);
    EXPECT_EQ(at.chain.state().sightDistance, 0);
}

// The label that tells the sight set shows with the sliders, under the slider in use, so
// that a trainee who never touches a slider is warned before Next; it then follows every
// drag, and a move of the thumb that is not a drag sets nothing.
TEST(Select3, SightSetLabelShowsWithTheSlidersAndTellsWhatIsSet) {
    struct Row {
        const char* path = nullptr;
        const char* slider = nullptr;
        QRect place;
    };
    // Each path has its own slider, and the one label is placed differently for each, so the same
    // steps run once per path on a new chain.
    for (const Row& row : {Row{"cmdFoot", "hsbDist", {392, 494, 273, 33}},
                           Row{"cmdVehicle", "hsbVDist", {40, 352, 273, 33}}}) {
        AtSelection at;
        EXPECT_FALSE(shown(at.select, "lblSightSet")) << row.path;
        click(at.select, row.path);
        auto* label = test::control<QLabel>(at.select, "lblSightSet");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), row.place) << row.path;
        EXPECT_TRUE(shown(at.select, "lblSightSet")) << row.path;
        EXPECT_EQ(text(at.select, "lblSightSet"), "Drag the slider's thumb to set the sight")
            << row.path;
        test::drag(at.select, row.slider, 15);
        // The second drag goes back to a lower value, which shows that the label takes the latest
        // drag and not the largest.
        test::drag(at.select, row.slider, 12);
        EXPECT_TRUE(shown(at.select, "lblSightSet")) << row.path;
        EXPECT_EQ(text(at.select, "lblSightSet"), "Sight: 12 m") << row.path;

        auto* slider = test::control<QScrollBar>(at.select, row.slider);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, 16));
        // The thumb now stands at 13 while the label stays at 12, because the label tells the
        // sight that was set and not where the thumb is.
        EXPECT_EQ(slider->value(), 13) << row.path;
        EXPECT_EQ(text(at.select, "lblSightSet"), "Sight: 12 m") << row.path;
        test::drag(at.select, row.slider, 20);
        EXPECT_EQ(text(at.select, "lblSightSet"), "Sight: 20 m") << row.path;
        EXPECT_TRUE(shown(at.select, "lblSightSet")) << row.path;
    }
}

// The trap the label is for: a key or a click on the track before any drag sets no sight.
TEST(Select3, SightSetLabelSaysToDragWhileNoSightIsSet) {
    AtSelection at;
    click(at.select, "cmdFoot");
    EXPECT_EQ(text(at.select, "lblSightSet"), "Drag the slider's thumb to set the sight");
    auto* slider = test::control<QScrollBar>(at.select, "hsbDist");
    // Key presses are meant for the focused control, so the slider gets the focus before the first
    // key.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(at.chain.state().sightDistance, 0);
    EXPECT_TRUE(shown(at.select, "lblSightSet"));
    EXPECT_EQ(text(at.select, "lblSightSet"), "Drag the slider's thumb to set the sight");
    // Space sets the sight from where the thumb stands, without a drag. The Right key took the
    // thumb from 5 to 6, so the sight becomes 6 m.
    QTest::keyClick(slider, Qt::Key_Space);
    EXPECT_EQ(at.chain.state().sightDistance, 6);
    EXPECT_EQ(text(at.select, "lblSightSet"), "Sight: 6 m");
    EXPECT_EQ(sightSetText(25), "Sight: 25 m");
}

TEST(Select3, VehiclePathSetsCountAndSight) {
    AtSelection at;
    click(at.select, "cmdVehicle");
    click(at.select, "optTwo");
    test::drag(at.select, "hsbVDist", 40);
    // A reference to the chain's live record, so the check after the optOne click below sees the
    // new count without fetching the state again.
    const SimulationState& s = at.chain.state();
    EXPECT_EQ(s.teamSize, 2);
    // No one is set aside on the vehicle path: the number of vehicles is both the team size and
    // the searcher count.
    EXPECT_EQ(s.searcherCount, 2);
    EXPECT_EQ(s.sightDistance, 40);
    EXPECT_EQ(s.sightPx, 80);
    EXPECT_EQ(text(at.select, "txtVehicles"), "2");
    EXPECT_EQ(text(at.select, "txtVDist"), "40");
    click(at.select, "optOne");
    EXPECT_EQ(s.searcherCount, 1);
    EXPECT_FALSE(checked(at.select, "optTwo"));
}

TEST(Select3, OptionsFormOneGroup) {
    AtSelection at;
    click(at.select, "cmdFoot");
    click(at.select, "optfour");
    click(at.select, "optSix");
    EXPECT_FALSE(checked(at.select, "optfour"));
    EXPECT_TRUE(checked(at.select, "optSix"));
    // Choosing any team size reveals the sprayer box, and changing the choice must not hide it
    // again.
    EXPECT_TRUE(shown(at.select, "chkSprayer"));
}

// Detection: Sure until a field preset is chosen, for either way; the chosen preset goes
// with the run, which plays as the headless run of the same choice does, patch for patch.
TEST(Select3, DetectionChoiceGoesWithTheRun) {
    AtSelection vehicle;
    click(vehicle.select, "cmdVehicle");
    for (const char* name :
         {"lblDetect", "optDetectSure", "optDetectEasy", "optDetectAverage", "optDetectHard"}) {
        EXPECT_TRUE(shown(vehicle.select, name)) << name;
    }
    EXPECT_TRUE(checked(vehicle.select, "optDetectSure"));
    EXPECT_EQ(static_cast<Select3*>(vehicle.select)->detection(), Detection::Sure);
    click(vehicle.select, "optTwo");
    click(vehicle.select, "optDetectAverage");
    EXPECT_TRUE(checked(vehicle.select, "optTwo"));  // a group of its own
    EXPECT_EQ(static_cast<Select3*>(vehicle.select)->detection(), Detection::Average);

    AtSelection foot;
    click(foot.select, "cmdFoot");
    click(foot.select, "optFive");
    click(foot.select, "chkContinue");
    test::drag(foot.select, "hsbDist", 15);
    click(foot.select, "optDetectHard");
    click(foot.select, "cmdNext");
    EXPECT_EQ(foot.chain.runScript().selection.detection, Detection::Hard);
    // After Next the selection screen still exists, but its detection options are disabled, so the
    // choice cannot change under a run that has begun.
    EXPECT_FALSE(foot.select->findChild<QWidget*>("optDetectSure")->isEnabled());
    OperationScreen* screen = foot.chain.operationScreen();
    ASSERT_NE(screen, nullptr);
    // Both pointers are asserted because the loop and the comparison below dereference them.
    ASSERT_NE(screen->noticing(), nullptr);
    HeadlessRun run(321, foot.chain.runScript().selection);
    // Both runs must advance by the same number of ticks, as the records are compared only at the
    // end.
    for (int tick = 0; tick < 600; ++tick) {
        screen->timerTick();
        run.tick();
    }
    // The noticed patches are compared first and by themselves, so a difference in detection shows
    // up directly and not merely as two unequal hashes.
    EXPECT_EQ(screen->noticing()->noticed, run.noticing()->noticed);
    EXPECT_EQ(test::recordHash(foot.chain.state()), test::recordHash(run.record()));
}

// Has no field for the Halt box, since dispatchFoot takes only the sprayer and Continue flags.
struct DispatchRow {
    bool sprayer;
    bool cont;
    FootOrganisation organisation;
};

// Calls dispatchFoot directly, without a screen, and covers all four combinations of its two
// flags.
TEST(Select3, DispatchTable) {
    for (const DispatchRow& row :
         {DispatchRow{true, true, F::DedicatedMoveOn}, DispatchRow{true, false, F::DedicatedHalt},
          DispatchRow{false, true, F::AllSprayMoveOn},
          DispatchRow{false, false, F::AllSprayHalt}}) {
        EXPECT_EQ(dispatchFoot(row.sprayer, row.cont), row.organisation) << row.sprayer << row.cont;
    }
}

}  // namespace
}  // namespace vornell
