#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "core/replay/replay.h"
#include "core/replay/run_file.h"
#include "support/record_hash.h"
#include "support/run.h"
#include "ui/chain/result5.h"

namespace vornell {
namespace {

struct Way {
    Organisation organisation;
    test::Choice choice;
};

// The selection screen walked with detours: the team chosen twice, the sight dragged
// twice, and for a dedicated sprayer now and then the box checked before the last team
// choice (all of that team searches then).
test::Run startWithDetours(std::uint32_t seed, const Way& way, std::mt19937& pick) {
    test::Run run;
    run.chain = std::make_unique<ScreenChain>(seed);
    run.chain->start();
    test::click(run.chain->top(), "cmdNext");
    test::click(run.chain->top(), "cmdNext");
    QWidget* select = run.chain->top();
    const test::Choice& c = way.choice;
    test::click(select, c.vehicle ? "cmdVehicle" : "cmdFoot");
    const std::vector<std::string> teams =
        c.vehicle ? std::vector<std::string>{"optOne", "optTwo"}
                  : std::vector<std::string>{"optfour", "optFive", "optSix"};
    test::click(select, teams[pick() % teams.size()]);
    const bool sprayerFirst = c.sprayer && pick() % 2 == 0;
    if (sprayerFirst) {
        test::click(select, "chkSprayer");
    }
    test::click(select, c.team);
    if (c.sprayer && !sprayerFirst) {
        test::click(select, "chkSprayer");
    }
    if (c.cont) {
        test::click(select, "chkContinue");
    }
    const char* slider = c.vehicle ? "hsbVDist" : "hsbDist";
    test::drag(select, slider, 5 + static_cast<int>(pick() % 30));
    test::drag(select, slider, c.sight);
    test::click(select, c.vehicle ? "cmdNextV" : "cmdNext");
    run.screen = run.chain->operationScreen();
    return run;
}

void press(QWidget* window, Qt::Key key) {
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, key);
}

// Replay identity through the real screens: runs played on the operation screen with
// mouse clicks on any button (Next too), the keys of play, the sight squares, the speeds
// and pauses between ticks are written into the chain's script as they happen; played
// again headless from the script's text, the script gives the screen's record and
// controls at every tick, and its results.
TEST(ScriptRecording, ScreenRunsPlayAgainHeadless) {
    const std::vector<Way> ways{
        {Organisation::AllSprayMoveOn, {.team = "optSix", .cont = true, .sight = 20}},
        {Organisation::AllSprayHalt, {.team = "optFive", .sight = 12}},
        {Organisation::DedicatedHalt, {.team = "optFive", .sprayer = true, .sight = 15}},
        {Organisation::DedicatedMoveOn,
         {.team = "optSix", .sprayer = true, .cont = true, .sight = 15}},
        {Organisation::Vehicles, {.vehicle = true, .team = "optTwo", .sight = 35}},
    };
    // Twenty runs an organisation, about a second in all: each drives the real screens, which
    // costs many times a headless run (the headless test plays 200 an organisation).
    constexpr int kRunsPerOrganisation = 20;
    std::mt19937 pick(2029);
    for (const Way& way : ways) {
        for (int r = 0; r < kRunsPerOrganisation; ++r) {
            const std::uint32_t seed = pick();
            SCOPED_TRACE(std::string(factsOf(way.organisation).screen) + " seed " +
                         std::to_string(seed));
            test::Run run = startWithDetours(seed, way, pick);
            ASSERT_NE(run.screen, nullptr);
            ASSERT_EQ(run.screen->organisation(), way.organisation);
            QList<QAbstractButton*> buttons = run.screen->findChildren<QAbstractButton*>();
            std::vector<std::uint64_t> records{test::recordHash(run.state())};
            std::vector<Controls> controls{run.screen->controls()};
            const int calls = 200 + static_cast<int>(pick() % 700);
            for (int i = 0; i < calls; ++i) {
                const unsigned act = pick() % 12;
                if (act == 0) {
                    QAbstractButton* b = buttons[static_cast<qsizetype>(pick() % buttons.size())];
                    // Next now and then only, so that most runs go on a while first.
                    const bool next =
                        b->objectName().startsWith("cmdNext") || b->objectName() == "cmdContinue";
                    if (!b->isHidden() && b->isEnabled() && (!next || pick() % 8 == 0)) {
                        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                    }
                } else if (act == 1) {
                    press(run.screen, static_cast<Qt::Key>(Qt::Key_1 + pick() % 6));
                }
                const int before = run.chain->runScript().ticks;
                run.tick();
                if (run.chain->runScript().ticks > before) {
                    records.push_back(test::recordHash(run.state()));
                    controls.push_back(run.screen->controls());
                }
            }
            const RunScript& kept = run.chain->runScript();
            ASSERT_EQ(static_cast<int>(records.size()), kept.ticks + 1);
            const ScriptReading read = scriptFromText(scriptText(kept));
            ASSERT_TRUE(read.script) << read.problem.toStdString();
            ScriptPlayer player(std::make_shared<const RunScript>(*read.script), {});
            EXPECT_EQ(test::recordHash(player.run().record()), records[0]);
            while (player.step()) {
                const int t = player.tick();
                ASSERT_EQ(test::recordHash(player.run().record()), records[t]) << "tick " << t;
                ASSERT_TRUE(player.run().controls() == controls[t]) << "tick " << t;
            }
            ASSERT_TRUE(player.finish()) << player.problem().toStdString();
            EXPECT_EQ(player.tick(), kept.ticks);
            EXPECT_EQ(test::recordHash(player.run().record()), test::recordHash(run.state()));
            EXPECT_EQ(aidsOf(kept), run.chain->runAids());
            if (auto* results = qobject_cast<Result5*>(run.chain->top())) {
                ASSERT_TRUE(player.run().results());
                EXPECT_EQ(*player.run().results(), results->shownResults());
            }
        }
    }
}

}  // namespace
}  // namespace vornell
