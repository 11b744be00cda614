// The one click function that the crews act through, against the real screens' handlers.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <random>

#include "core/crews/click.h"
#include "core/crews/crew.h"
#include "core/crews/observation.h"
#include "support/run.h"

namespace vornell {
namespace {

struct Organisations {
    const char* name;
    test::Choice choice;
    Organisation organisation;
    bool hasHidden = true;  // some of its rows are parked, or a control hidden at load
};

const Organisations kOrganisations[] = {
    {"MovingLineFive",
     {.team = "optFive", .cont = true, .sight = 10},
     Organisation::AllSprayMoveOn},
    {"HaltingLineSix", {.team = "optSix", .sight = 15}, Organisation::AllSprayHalt, false},
    {"DedicatedHaltFour",
     {.team = "optfour", .sprayer = true, .sight = 10},
     Organisation::DedicatedHalt},
    {"DedicatedMoveOnFive",
     {.team = "optFive", .sprayer = true, .cont = true, .sight = 20},
     Organisation::DedicatedMoveOn},
    {"OneVehicle", {.vehicle = true, .team = "optOne", .sight = 20}, Organisation::Vehicles},
};

class CrewClicks : public testing::TestWithParam<Organisations> {};

// The controls' values as the screen's widgets show them now.
Controls shownControls(const OperationScreen& screen, Organisation o) {
    Controls c = screen.controls();
    for (const std::string& name : clickableNames(o)) {
        if (auto* b = screen.findChild<QAbstractButton*>(QString::fromStdString(name))) {
            setClickableChecked(o, c, name, b->isChecked());
        }
    }
    return c;
}

// Every control a crew could name, clicked on the screen and applied to the values in one
// random order of three hundred clicks (so that steering rows, options and Stay boxes are
// clicked in every state), with ticks between some of them: the values and the widgets
// agree after every click, and a hidden control takes no click.
TEST_P(CrewClicks, EveryControlClicksAsOnTheScreen) {
    const Organisations& p = GetParam();
    test::Run run = test::startRun(4242, p.choice);
    ASSERT_EQ(organisationOfScreen(run.screen->objectName().toStdString()), p.organisation);
    const std::vector<std::string> names = clickableNames(p.organisation);
    std::mt19937 pick(7);
    int hiddenSeen = 0;
    for (int i = 0; i < 300; ++i) {
        if (i % 25 == 24) {
            run.tick(3);
        }
        const std::string& name = names[pick() % names.size()];
        auto* button = run.screen->findChild<QAbstractButton*>(QString::fromStdString(name));
        ASSERT_NE(button, nullptr) << name;
        Controls values = shownControls(*run.screen, p.organisation);
        const bool clicked = applyClick(p.organisation, values, name);
        EXPECT_EQ(clicked, !button->isHidden()) << name;
        if (button->isHidden()) {
            ++hiddenSeen;
            continue;
        }
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        for (const std::string& other : names) {
            auto* b = run.screen->findChild<QAbstractButton*>(QString::fromStdString(other));
            EXPECT_EQ(clickableChecked(p.organisation, values, other), b->isChecked())
                << "after a click on " << name << ", " << other;
        }
    }
    EXPECT_EQ(hiddenSeen > 0, p.hasHidden);
}

INSTANTIATE_TEST_SUITE_P(Organisations, CrewClicks, testing::ValuesIn(kOrganisations),
                         [](const auto& param) { return std::string(param.param.name); });

// Stay on the halting dedicated screen shows only during a treatment: the perfect crew
// plays the real screen until it shows, then Stay, Move and Align are clicked.
TEST(CrewClick, StayAsOnTheHaltingDedicatedScreen) {
    const Organisation o = Organisation::DedicatedHalt;
    test::Run run = test::startRun(4242, {.team = "optSix", .sprayer = true, .sight = 15});
    ViewWatch watch(o);
    watch.afterLoad(run.state(), run.screen->controls());
    run.screen->reportSightings();
    std::unique_ptr<Crew> crew = makeCrew(CrewKind::Perfect, 4242);
    auto* stay = run.screen->findChild<QAbstractButton*>(QStringLiteral("optStay"));
    ClickList decided;
    for (int t = 0; t < 2000 && stay->isHidden(); ++t) {
        crew->decide(watch.current(), decided);
        for (const ControlId id : decided) {
            run.click(controlName(id));
        }
        run.tick();
        watch.afterTick(run.state(), run.screen->controls(), run.screen->seen());
    }
    ASSERT_FALSE(stay->isHidden());
    for (const char* name : {"optStay", "optStay", "optMove", "optAlign", "optStay"}) {
        Controls values = shownControls(*run.screen, o);
        ASSERT_TRUE(applyClick(o, values, name));
        run.click(name);
        for (const char* option : {"optStay", "optMove", "optAlign"}) {
            EXPECT_EQ(clickableChecked(o, values, option), test::checked(run.screen, option))
                << "after " << name << ", " << option;
        }
    }
}

// Names a screen does not have take no click and change nothing.
TEST(CrewClick, NamesAScreenDoesNotHave) {
    struct Case {
        Organisation o;
        const char* name;
    };
    const Case cases[] = {
        {Organisation::Vehicles, "chk1L"},          {Organisation::Vehicles, "chk3Spray"},
        {Organisation::Vehicles, "optAlign"},       {Organisation::AllSprayMoveOn, "optStay"},
        {Organisation::DedicatedHalt, "chkStay1"},  {Organisation::AllSprayHalt, "chk7Spray"},
        {Organisation::AllSprayHalt, "chk1Sprayx"}, {Organisation::AllSprayHalt, "chk0L"},
        {Organisation::AllSprayHalt, "cmdNext"},    {Organisation::AllSprayHalt, ""},
    };
    for (const Case& c : cases) {
        Controls values;
        values.motion = Motion::Move;
        EXPECT_FALSE(applyClick(c.o, values, c.name)) << c.name;
        EXPECT_EQ(values.motion, Motion::Move);
        EXPECT_FALSE(values.spray[1].checked);
        EXPECT_FALSE(values.steer[1][0].checked);
    }
}

}  // namespace
}  // namespace vornell
