#include <gtest/gtest.h>
#include <QSignalSpy>

#include "support/ui.h"
#include "ui/chain/screen_chain.h"

namespace vornell {
namespace {

using test::click;

std::vector<std::string> names(const ScreenChain& chain) {
    std::vector<std::string> out;
    for (QWidget* w : chain.windows()) {
        out.push_back(w->objectName().toStdString());
    }
    return out;
}

TEST(ScreenChain, WindowsStackInOrderAndStayOpen) {
    ScreenChain chain(11);
    chain.start();
    EXPECT_EQ(chain.top()->objectName(), "Title1");
    EXPECT_EQ(chain.top()->windowTitle(), "Title");
    EXPECT_EQ(chain.state().lineLeftX, 60);
    click(chain.top(), "cmdNext");
    EXPECT_EQ(chain.top()->objectName(), "Expl2");
    EXPECT_EQ(chain.top()->windowTitle(), "Explanation");
    click(chain.top(), "cmdNext");
    EXPECT_EQ(chain.top()->objectName(), "Select3");
    EXPECT_EQ(names(chain), (std::vector<std::string>{"Title1", "Expl2", "Select3"}));
    for (QWidget* w : chain.windows()) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(w->size(), QSize(792, 573));
    }
}

// A second Next on an earlier window only brings up the window it opened: the field is
// generated once and the generator is not drawn from again.
TEST(ScreenChain, SecondNextBringsTheOpenWindowForward) {
    ScreenChain chain(11);
    chain.start();
    QWidget* title = chain.top();
    click(title, "cmdNext");
    const ClumpArray clumps = chain.state().clumpX;
    click(chain.top(), "cmdNext");
    QWidget* select = chain.top();
    const auto dots = chain.state().scatterDotX;

    click(title, "cmdNext");
    EXPECT_EQ(chain.top()->objectName(), "Expl2");
    click(chain.top(), "cmdNext");
    EXPECT_EQ(chain.top(), select);
    EXPECT_EQ(chain.windows().size(), 3u);
    EXPECT_EQ(chain.state().clumpX, clumps);
    EXPECT_EQ(chain.state().scatterDotX, dots);

    ScreenChain fresh(11);
    fresh.start();
    click(fresh.top(), "cmdNext");
    click(fresh.top(), "cmdNext");
    EXPECT_EQ(fresh.state().clumpCount, chain.state().clumpCount);
}

TEST(ScreenChain, SameSeedSameFieldThroughTheScreens) {
    ScreenChain a(99);
    ScreenChain b(99);
    for (ScreenChain* c : {&a, &b}) {
        c->start();
        click(c->top(), "cmdNext");
        click(c->top(), "cmdNext");
    }
    EXPECT_EQ(a.state().clumpX, b.state().clumpX);
    EXPECT_EQ(a.state().scatterDotY, b.state().scatterDotY);
    EXPECT_EQ(a.state().patchCount, b.state().patchCount);
}

// Before any operation screen: closing a window beneath the newest only hides it, and the
// Next that opened it shows it again; closing the newest ends the program, once.
TEST(ScreenChain, ClosingAWindowBeneathHidesItClosingTheNewestEnds) {
    ScreenChain chain(3);
    QSignalSpy ended(&chain, &ScreenChain::programEnded);
    chain.start();
    click(chain.top(), "cmdNext");
    click(chain.top(), "cmdNext");
    QWidget* expl = chain.windows()[1];
    expl->close();
    EXPECT_FALSE(chain.ended());
    EXPECT_FALSE(expl->isVisible());
    EXPECT_TRUE(chain.windows()[2]->isVisible());
    click(chain.windows()[0], "cmdNext");
    EXPECT_TRUE(expl->isVisible());
    EXPECT_EQ(chain.top(), expl);
    EXPECT_EQ(chain.windows().size(), 3u);

    chain.windows()[2]->close();
    EXPECT_TRUE(chain.ended());
    EXPECT_EQ(ended.count(), 1);
    for (QWidget* w : chain.windows()) {
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
}

}  // namespace
}  // namespace vornell

#include "support/captions.h"

namespace vornell {
namespace {

TEST(ScreenChain, EveryCaptionFitsOnTheFirstThreeScreens) {
    for (const char* path : {"", "cmdFoot", "cmdVehicle"}) {
        ScreenChain chain(5);
        chain.start();
        EXPECT_EQ(test::captionsCutOff(chain.top()), std::vector<std::string>{});
        click(chain.top(), "cmdNext");
        EXPECT_EQ(test::captionsCutOff(chain.top()), std::vector<std::string>{});
        click(chain.top(), "cmdNext");
        if (*path != '\0') {
            click(chain.top(), path);
            click(chain.top(), std::string(path) == "cmdFoot" ? "optfour" : "optOne");
        }
        EXPECT_EQ(test::captionsCutOff(chain.top()), std::vector<std::string>{}) << path;
    }
}

}  // namespace
}  // namespace vornell

#include "support/run.h"

namespace vornell {
namespace {

// The frame's close button on each window of a whole run, the debrief and the reference
// crews open beside the results: the results (the window the trainee works in) end the
// program and stop the run; a window beneath them only goes, the run ticking on; the
// debrief and the reference close alone and their buttons open them again.
TEST(ScreenChain, CloseButtonOnEveryKindOfWindow) {
    struct Row {
        const char* window;
        bool ends;
        const char* opener = nullptr;  // the results' button that opens it again
    };
    for (const Row& row :
         {Row{"Title1", false}, Row{"Expl2", false}, Row{"Select3", false},
          Row{"Operate4AllSpSch", false}, Row{"Result5", true}, Row{"Debrief", false, "cmdDebrief"},
          Row{"Reference", false, "cmdCompare"}}) {
        auto run = test::startRun(8, test::Choice{.team = "optfour", .cont = true, .sight = 10});
        run.tick(10);
        run.click("cmdNext");
        QWidget* results = run.chain->top();
        test::click(results, "cmdDebrief");
        test::click(results, "cmdCompare");
        ASSERT_EQ(run.chain->windows().size(), 7u);
        QWidget* closed = nullptr;
        for (QWidget* w : run.chain->windows()) {
            if (w->objectName() == QLatin1String(row.window)) {
                closed = w;
            }
        }
        ASSERT_NE(closed, nullptr) << row.window;
        QSignalSpy ended(run.chain.get(), &ScreenChain::programEnded);
        const int ticks = run.state().tickCount;
        closed->close();
        EXPECT_EQ(run.chain->ended(), row.ends) << row.window;
        EXPECT_EQ(ended.count(), row.ends ? 1 : 0) << row.window;
        EXPECT_FALSE(run.screen->running()) << row.window;  // over since the results opened
        for (QWidget* w : run.chain->windows()) {
            EXPECT_EQ(w->isVisible(), !row.ends && w != closed)
                << row.window << ": " << w->objectName().toStdString();
        }
        if (row.ends) {
            continue;
        }
        run.tick(3);
        EXPECT_EQ(run.state().tickCount, ticks) << row.window;
        if (row.opener != nullptr) {
            test::click(results, row.opener);
            EXPECT_TRUE(closed->isVisible());
            EXPECT_EQ(run.chain->top(), closed);
            EXPECT_EQ(run.chain->windows().size(), 7u);
        }
    }
}

// While the operation screen is the newest window, its close button ends the program, as
// End does; the windows beneath it only go.
TEST(ScreenChain, CloseButtonOnTheOperationScreenEndsWhileItIsTheNewest) {
    for (const test::Choice& choice :
         {test::Choice{.team = "optfour", .cont = true, .sight = 10},
          test::Choice{.vehicle = true, .team = "optOne", .sight = 20}}) {
        auto run = test::startRun(8, choice);
        run.tick(5);
        run.chain->windows()[2]->close();
        EXPECT_FALSE(run.chain->ended());
        EXPECT_TRUE(run.screen->isVisible());
        run.screen->close();
        EXPECT_TRUE(run.chain->ended());
        EXPECT_FALSE(run.screen->running());
        for (QWidget* w : run.chain->windows()) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
}

// Next on every earlier window, again and in any order, only brings forward what it opened.
TEST(ScreenChain, SecondPassThroughEarlierWindowsOpensNothingNew) {
    auto run = test::startRun(8, test::Choice{.team = "optfour", .cont = true, .sight = 10});
    run.tick(20);
    const auto before = test::recordHash(run.state());
    const auto& windows = run.chain->windows();
    test::click(windows[2], "cmdNext");
    EXPECT_EQ(run.chain->top(), run.screen);
    test::click(windows[0], "cmdNext");
    EXPECT_EQ(run.chain->top(), windows[1]);
    test::click(windows[1], "cmdNext");
    EXPECT_EQ(run.chain->top(), windows[2]);
    EXPECT_EQ(test::recordHash(run.state()), before);
    EXPECT_EQ(windows.size(), 4u);
    run.click("cmdNext");
    QWidget* results = run.chain->top();
    test::click(windows[2], "cmdNext");
    run.click("cmdNext");
    EXPECT_EQ(run.chain->top(), results);
    EXPECT_EQ(windows.size(), 5u);
}

}  // namespace
}  // namespace vornell

namespace vornell {
namespace {

// No control of any window of any organisation reaches past its window's edges.
TEST(ScreenChain, EveryControlLiesInsideItsWindow) {
    for (const test::Choice& choice :
         {test::Choice{.team = "optFive", .cont = true, .sight = 15},
          test::Choice{.team = "optFive", .sight = 15},
          test::Choice{.team = "optFive", .sprayer = true, .sight = 15},
          test::Choice{.team = "optFive", .sprayer = true, .cont = true, .sight = 15},
          test::Choice{.vehicle = true, .team = "optTwo", .sight = 30}}) {
        auto run = test::startRun(5, choice);
        ASSERT_NE(run.screen, nullptr);
        test::click(run.screen, run.screen->findChild<QWidget*>(QStringLiteral("cmdContinue"))
                                    ? "cmdContinue"
                                    : "cmdNext");
        test::click(run.chain->top(), "cmdDebrief");
        for (QWidget* window : run.chain->windows()) {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (w->isHidden() || w->objectName().isEmpty() || w->parentWidget() != window) {
                    continue;
                }
                EXPECT_TRUE(window->rect().contains(w->geometry()))
                    << window->objectName().toStdString() << ": " << w->objectName().toStdString()
                    << " reaches past the window";
            }
        }
    }
}

}  // namespace
}  // namespace vornell
