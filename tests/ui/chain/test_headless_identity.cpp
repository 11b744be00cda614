#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLineEdit>
#include <array>
#include <string>

#include "core/engine/headless_run.h"
#include "core/engine/result_texts.h"
#include "support/record_hash.h"
#include "support/run.h"
#include "support/script.h"

namespace vornell {
namespace {

std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        out += ' ' + name;
    }
    return out;
}

// Next on the operation screen, whatever its name there.
void clickNext(test::Run& run) {
    for (const char* name : {"cmdNext", "cmdContinue"}) {
        if (run.screen->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr) {
            run.click(name);
            return;
        }
    }
    ADD_FAILURE() << "no Next";
}

// Every organisation, on several seeds, played through the real screens and without any
// window from the same clicks: the record, the controls and the patches reported in sight
// agree at every tick, the drawn views agree at the end, and so do the results.
TEST(HeadlessRun, PlaysAsTheScreensPlay) {
    for (const test::GoldenRun& golden : test::goldenRuns()) {
        for (std::uint32_t k = 0; k < 4; ++k) {
            test::Script script = golden.script;
            script.seed += 7919 * k;
            if (k == 3) {
                // On to the end of the strip, where the tick itself asks for the results.
                script.ticks = 2400;
            }
            SCOPED_TRACE(script.name + " seed " + std::to_string(script.seed));
            test::Run screens = test::startRun(script.seed, test::choiceFor(script.selection));
            ASSERT_NE(screens.screen, nullptr);
            screens.screen->reportSightings();
            HeadlessRun headless(script.seed, script.selection, true);
            ASSERT_EQ(test::differingFields(screens.state(), headless.record()),
                      std::vector<std::string>{});
            bool same = true;
            test::playScript(
                script,
                [&](int tick) {
                    // The screens' run is over once its results open; the headless run
                    // (which the crews play on to a tick of their own) is left there too.
                    if (screens.screen->over()) {
                        return;
                    }
                    screens.tick();
                    headless.tick();
                    if (!same) {
                        return;
                    }
                    const auto fields = test::differingFields(screens.state(), headless.record());
                    same = fields.empty() && screens.screen->controls() == headless.controls() &&
                           screens.screen->seen() == headless.seen();
                    EXPECT_TRUE(fields.empty()) << "tick " << tick << ":" << join(fields);
                    EXPECT_TRUE(screens.screen->controls() == headless.controls())
                        << "tick " << tick;
                    EXPECT_TRUE(screens.screen->seen() == headless.seen()) << "tick " << tick;
                },
                [&](const std::string& name) {
                    // A click the screen refuses (a hidden box) is refused headless too.
                    auto* w = screens.screen->findChild<QWidget*>(QString::fromStdString(name));
                    ASSERT_NE(w, nullptr) << name;
                    const bool shown = !w->isHidden();
                    if (shown) {
                        screens.click(name);
                    }
                    EXPECT_EQ(test::clickNamed(headless.controls(), name), shown) << name;
                });
            EXPECT_TRUE(screens.screen->canvas().image() == headless.canvas()->image());
            EXPECT_EQ(headless.resultsRequested(), screens.chain->top()->objectName() == "Result5");
            const Organisation o = headless.organisation();
            if (k == 3 && o != Organisation::Vehicles && o != Organisation::AllSprayMoveOn) {
                EXPECT_TRUE(headless.resultsRequested());
            }
            clickNext(screens);
            const ResultTexts r = resultTexts(headless.next());
            QWidget* results = screens.chain->top();
            ASSERT_EQ(results->objectName(), "Result5");
            EXPECT_EQ(test::text(results, "txtArea"), r.area.toStdString());
            EXPECT_EQ(test::text(results, "txtCont"), r.cont.toStdString());
            EXPECT_EQ(test::text(results, "txtPerc"), r.perc.toStdString());
            EXPECT_EQ(test::text(results, "txtTime"), r.time.toStdString());
            EXPECT_EQ(test::text(results, "txtTotTime"), r.total.toStdString());
            EXPECT_EQ(test::differingFields(screens.state(), headless.record()),
                      std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace vornell

namespace vornell {
namespace {

// The L/A/R rule on the values is the rule of the boxes on the screen: from each state of
// a row (clear, or one box checked), a click on each box leaves the same row.
TEST(HeadlessRun, SteeringClicksActAsTheBoxesDo) {
    test::Run run = test::startRun(5, {.team = "optfour", .cont = true, .sight = 15});
    ASSERT_NE(run.screen, nullptr);
    const std::array<std::string, 3> names{"chk2L", "chk2A", "chk2R"};
    for (int before = -1; before < 3; ++before) {
        for (int which = 0; which < 3; ++which) {
            // Bring the screen's row to the state before, then click.
            for (const std::string& name : names) {
                test::control<QAbstractButton>(run.screen, name)->setChecked(false);
            }
            if (before >= 0) {
                test::control<QAbstractButton>(run.screen, names[before])->setChecked(true);
            }
            Controls c;
            for (int b = 0; b < 3; ++b) {
                c.steer[2][b].checked = b == before;
            }
            run.click(names[which]);
            clickSteer(c, 2, which);
            for (int b = 0; b < 3; ++b) {
                EXPECT_EQ(test::checked(run.screen, names[b]), c.steer[2][b].checked)
                    << "row " << before << ", click " << names[which] << ", box " << names[b];
            }
        }
    }
}

}  // namespace
}  // namespace vornell
