/*
 * Drives the program's windows with synthetic key presses and checks which controls Tab stops at,
 * in what order, and what Space and the arrow keys do to the run's state. Tests reach a window
 * either by clicking through a ScreenChain or by letting startRun open the operation screen, then
 * hand it to tabRound, whose list of names is compared whole or searched. Keyboard focus belongs
 * to the application, not to one window, so a window must be made active and a control focused
 * before a key is sent to the focus widget.
 */
#include <gtest/gtest.h>
#include <QApplication>

#include "support/run.h"

namespace vornell {
namespace {

using test::Choice;

// The controls that Tab visits, starting from first, once round the window.
std::vector<std::string> tabRound(QWidget* window, const std::string& first) {
    QApplication::setActiveWindow(window);
    test::control(window, first)->setFocus(Qt::TabFocusReason);
    std::vector<std::string> seen;
    // The bound ends the walk when Tab never comes back to first, as when it circles among other
    // controls; the list then holds repeated names. The longest round spelled out in these tests
    // has 26 stops, well within 80.
    for (int i = 0; i < 80; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            break;
        }
        const std::string name = focus->objectName().toStdString();
        // Only a return to the first name closes the round, and it is not added again, so a full
        // round lists its starting control once.
        if (!seen.empty() && name == seen.front()) {
            break;
        }
        seen.push_back(name);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return seen;
}

TEST(Keyboard, SelectionScreenTabOrderAndSpaceBar) {
    ScreenChain chain(5);
    chain.start();
    test::click(chain.top(), "cmdNext");
    test::click(chain.top(), "cmdNext");
    QWidget* select = chain.top();
    QApplication::setActiveWindow(select);
    test::control(select, "cmdFoot")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // An assertion that stops the test: the tab order below is the one the window has after Space
    // has pressed cmdFoot and cmdVehicle is hidden.
    ASSERT_FALSE(test::shown(select, "cmdVehicle"));
    // Each option group is one stop of the round; arrow keys move within it.
    EXPECT_EQ(tabRound(select, "cmdFoot"),
              (std::vector<std::string>{"cmdFoot", "optfour", "chkHalt", "chkContinue", "hsbDist",
                                        "optDetectSure", "cmdNext"}));

    // Focus alone is not a choice here: the team size is read after Space, first 4 for optfour,
    // then 5 once Right has moved the focus to optFive and Space has pressed it.
    test::control(select, "optfour")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(chain.state().teamSize, 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "optFive");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(chain.state().teamSize, 5);

    // The arrow keys move the slider without choosing; the space bar chooses.
    auto* slider = test::control<QScrollBar>(select, "hsbDist");
    slider->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 7);
    EXPECT_EQ(chain.state().sightDistance, 0);
    // The slider already stands at 7 while the state still holds 0; Space carries the value over,
    // and sightPx becomes 14, two for each unit of distance.
    QTest::keyClick(slider, Qt::Key_Space);
    EXPECT_EQ(chain.state().sightDistance, 7);
    EXPECT_EQ(chain.state().sightPx, 14);
    EXPECT_EQ(test::text(select, "txtDist"), "7");
}

TEST(Keyboard, DragEndingWhereItStartedStillChooses) {
    ScreenChain chain(5);
    chain.start();
    test::click(chain.top(), "cmdNext");
    test::click(chain.top(), "cmdNext");
    test::click(chain.top(), "cmdFoot");
    // With single steps of one, the two Right presses that reach 7 in the test above put the
    // slider's start at 5. This drag therefore ends with no change of value, and a choice that
    // hung on a value change alone would leave sightDistance at 0.
    test::drag(chain.top(), "hsbDist", 5);
    EXPECT_EQ(chain.state().sightDistance, 5);
}

TEST(Keyboard, OperationScreenReachesEveryBoxOfTheTeam) {
    auto run = test::startRun(5, Choice{.team = "optfour", .cont = true, .sight = 10});
    const auto round = tabRound(run.screen, "chkShow");
    std::vector<std::string> expected{"chkShow", "optMove"};
    for (int k = 1; k <= 4; ++k) {
        for (const char* box : {"Spray", "L", "A", "R"}) {
            expected.push_back("chk" + std::to_string(k) + box);
        }
    }
    // The aids come last; the speeds are one stop, as every group of options is.
    for (const char* aid : {"cmdNext", "chkSight", "cmdPause", "optSpeedHalf"}) {
        expected.push_back(aid);
    }
    // Equality of the whole lists checks order as well as presence: 2 stops, 4 rows of 4 boxes and
    // 4 aids make 22, and an extra or doubled stop fails too.
    EXPECT_EQ(round, expected);
    test::control(run.screen, "chk2L")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(test::checked(run.screen, "chk2L"));
    EXPECT_EQ(test::control(run.screen, "chk2Spray")->accessibleName(), "Spray");
    EXPECT_EQ(test::control(run.screen, "txtSec")->accessibleName(), "Seconds");
    run.click("cmdNext");
    EXPECT_EQ(test::control(run.chain->top(), "txtTimesqkm")->accessibleName(),
              "Time to search/spray 1 sq km - min");
}

}  // namespace
}  // namespace vornell

namespace vornell {
namespace {

// On every window of every organisation, Tab reaches each visible, enabled button, check
// box and slider, and each group of option buttons.
TEST(Keyboard, TabReachesEveryControlOfEveryWindow) {
    for (const Choice& choice :
         {Choice{.team = "optFive", .cont = true, .sight = 15},
          Choice{.team = "optFive", .sight = 15},
          Choice{.team = "optFive", .sprayer = true, .sight = 15},
          Choice{.team = "optFive", .sprayer = true, .cont = true, .sight = 15},
          Choice{.vehicle = true, .team = "optTwo", .sight = 30}}) {
        auto run = test::startRun(5, choice);
        if (run.screen == nullptr) {
            continue;  // an organisation not on this build
        }
        run.tick(3);
        // The button that leads on to the results is cmdContinue on some operation screens and
        // cmdNext on others, so the one present is looked up first.
        test::click(run.screen, run.screen->findChild<QWidget*>(QStringLiteral("cmdContinue"))
                                    ? "cmdContinue"
                                    : "cmdNext");
        for (QWidget* window : run.chain->windows()) {
            // Windows earlier in the chain may be hidden by now, and a control takes keyboard
            // focus only while its window is visible.
            window->show();
            std::vector<std::string> wanted;
            bool optionsSeen = false;
            std::string start;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (w->isHidden() || !w->isEnabled() || w->objectName().isEmpty()) {
                    continue;
                }
                const bool option = qobject_cast<QRadioButton*>(w) != nullptr;
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w)) {
                    if (start.empty()) {
                        start = w->objectName().toStdString();
                    }
                    // Option buttons are not wanted by name, since Tab stops at one button of a
                    // group and which one depends on the group's state. They are only noted in
                    // optionsSeen, which is held against the round below.
                    if (!option) {
                        wanted.push_back(w->objectName().toStdString());
                    }
                    optionsSeen = optionsSeen || option;
                }
            }
            // A window with no usable button or slider gives Tab nowhere to start.
            if (start.empty()) {
                continue;
            }
            const auto round = tabRound(window, start);
            for (const std::string& name : wanted) {
                EXPECT_NE(std::find(round.begin(), round.end(), name), round.end())
                    << window->objectName().toStdString() << ": Tab never reaches " << name;
            }
            const bool optionReached = std::any_of(round.begin(), round.end(), [&](const auto& n) {
                return qobject_cast<QRadioButton*>(
                           window->findChild<QWidget*>(QString::fromStdString(n))) != nullptr;
            });
            EXPECT_EQ(optionReached, optionsSeen) << window->objectName().toStdString();
        }
    }
}

TEST(Keyboard, EachRowsStayBoxComesRightAfterItsSprayBox) {
    auto run =
        test::startRun(5, Choice{.team = "optFive", .sprayer = true, .cont = true, .sight = 10});
    std::vector<std::string> expected{"chkShow", "optMove"};
    // A team of optFive has four rows of boxes here, as optfour has above. The row number sits
    // inside most names but ends the stay box's, so row 2 runs chk2Spray, chkStay2, chk2L, chk2A,
    // chk2R.
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        for (const std::string& box : {"chk" + n + "Spray", "chkStay" + n, "chk" + n + "L",
                                       "chk" + n + "A", "chk" + n + "R"}) {
            expected.push_back(box);
        }
    }
    for (const char* aid : {"cmdContinue", "chkSight", "cmdPause", "optSpeedHalf"}) {
        expected.push_back(aid);
    }
    EXPECT_EQ(tabRound(run.screen, "chkShow"), expected);
}

}  // namespace
}  // namespace vornell
