// The trainee's aids: sight squares, Pause and speed, the keys of play, and what the run
// notes of them. The rules must never feel an aid: a run that uses one plays the record
// of a run that does not, and shows its picture once the aid is off.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/operation/view.h"
#include "support/captions.h"
#include "support/run.h"
#include "support/trace.h"
#include "ui/chain/title1.h"
#include "ui/operation/sight_outline.h"

namespace vornell {
namespace {

using test::Choice;

struct Organisation {
    const char* name = nullptr;
    Choice choice;
    int intervalMs = 0;  // TimeMove's own
};

const std::array<Organisation, 6> kOrganisations{{
    {"moving line", {.team = "optFive", .cont = true, .sight = 15}, 440},
    {"halting line", {.team = "optFive", .sight = 15}, 440},
    {"dedicated sprayer, halting", {.team = "optSix", .sprayer = true, .sight = 15}, 440},
    {"dedicated sprayer, moving on",
     {.team = "optSix", .sprayer = true, .cont = true, .sight = 15},
     440},
    {"one vehicle", {.vehicle = true, .team = "optOne", .sight = 30}, 140},
    {"two vehicles", {.vehicle = true, .team = "optTwo", .sight = 30}, 140},
}};

constexpr std::array<const char*, 6> kAidNames{"chkSight",  "cmdPause",  "optSpeedHalf",
                                               "optSpeed1", "optSpeed2", "optSpeed4"};

std::uint64_t fullHash(const SimulationState& s) {
    test::RecordHasher hasher;
    visitFields(s, FieldSet::RunAndField, [&hasher](const char*, const auto& v) { hasher(v); });
    return hasher.value();
}

QRect aidsRow(QWidget* screen) {
    QRect row;
    for (const char* name : kAidNames) {
        row |= test::control(screen, name)->geometry();
    }
    return row;
}

// The points of the window that no visible control covers: where the view shows.
bool viewShowsAt(QWidget* screen, const QPoint& p) {
    for (QWidget* w : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isHidden() && w->geometry().contains(p)) {
            return false;
        }
    }
    return true;
}

// The pixels in which two pictures of the window differ, the aids' own row left out.
std::set<std::pair<int, int>> differences(const QImage& a, const QImage& b, const QRect& aids) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!aids.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) {
                out.emplace(x, y);
            }
        }
    }
    return out;
}

QImage picture(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// --- Where the aids stand ----------------------------------------------------------

// The aids stand in a band of their own beneath the view: mid-run, with ShowAll so that
// patches lie everywhere, every pixel of the view that no control of the screen's own
// covers is the view's, and nothing Vornell adds reaches into it.
TEST(Aids, StandBeneathTheViewAndCoverNoneOfIt) {
    const QRect view(0, 0, 650, 573);
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto run = test::startRun(1, o.choice);
        run.click("chkShow");
        run.tick(300);
        EXPECT_EQ(run.screen->size(), QSize(792, 606));
        QRect aids;
        for (const char* name : kAidNames) {
            const QRect place = test::control(run.screen, name)->geometry();
            EXPECT_FALSE(place.intersects(view)) << name;
            EXPECT_TRUE(QRect(QPoint(0, 0), run.screen->size()).contains(place)) << name;
            aids |= place;
        }
        const QImage window = picture(run.screen);
        const QImage& canvas = run.screen->canvas().image();
        int covered = 0;
        for (int y = view.top(); y <= view.bottom(); ++y) {
            for (int x = view.left(); x <= view.right(); ++x) {
                if (!viewShowsAt(run.screen, {x, y})) {
                    ++covered;
                } else if (window.pixel(x, y) != canvas.pixel(x, y)) {
                    ADD_FAILURE() << "the view is not shown at " << x << ", " << y;
                    return;
                }
            }
        }
        // The scale bar at least is the screen's own, over the view.
        EXPECT_GT(covered, 0);
    }
}

// --- Sight squares -------------------------------------------------------------------

TEST(SightOutline, RingOfEverySquareOfTheTeamWhereTheViewShowsBackground) {
    SimulationState s;
    s.searcherCount = 2;
    s.sightPx = 2;
    s.searcherX[1] = 10;
    s.searcherY[1] = 10;
    s.searcherX[2] = 1;  // its square reaches past the view's left edge
    s.searcherY[2] = 30;
    s.searcherX[3] = 30;  // parked: not of the team
    s.searcherY[3] = 10;
    const QRgb back = kViewBackground;
    QImage view(40, 40, QImage::Format_RGB32);
    view.fill(back);
    view.setPixel(12, 8, qRgb(0, 255, 0));  // a clump on square 1's corner
    view.setPixel(9, 12, qRgb(0, 0, 0));    // a patch on its bottom edge

    const std::vector<QPoint> ring = sightOutlinePixels(s, view, back);
    const std::set<std::pair<int, int>> got = [&] {
        std::set<std::pair<int, int>> g;
        for (const QPoint& p : ring) {
            g.emplace(p.x(), p.y());
        }
        return g;
    }();
    // Square 1: x 8..12, y 8..12, a ring of 16 pixels less the two drawn on. Square 2:
    // x -1..3, y 28..32: its 16 less the 5 of column -1.
    EXPECT_EQ(ring.size(), 14u + 11u);
    EXPECT_EQ(got.size(), ring.size()) << "each pixel once";
    for (const auto& p : std::vector<std::pair<int, int>>{
             {8, 8}, {10, 8}, {8, 12}, {12, 12}, {12, 10}, {0, 28}, {3, 32}}) {
        EXPECT_TRUE(got.count(p)) << p.first << ", " << p.second;
    }
    for (const auto& p : std::vector<std::pair<int, int>>{
             {12, 8}, {9, 12}, {10, 10}, {11, 9}, {7, 8}, {13, 12}, {30, 8}, {28, 10}}) {
        EXPECT_FALSE(got.count(p)) << p.first << ", " << p.second;
    }

    s.sightPx = 0;  // the sight never set: nothing to outline
    EXPECT_TRUE(sightOutlinePixels(s, view, back).empty());
    s.sightPx = 2;
    s.searcherCount = 0;
    EXPECT_TRUE(sightOutlinePixels(s, view, back).empty());
}

// One run untouched and one that turns Sight squares on and off, halts and sprays
// included, compared step by step: the record and the rules' picture are the same
// throughout; the window's picture differs exactly by the outline while the box is on
// and not at all once it is off, also on ticks that leave the last picture standing.
TEST(SightSquares, NeverChangeTheRulesRunOnlyTheWindowWhileOn) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto plain = test::startRun(99, o.choice);
        auto aided = test::startRun(99, o.choice);
        const QRect aids = aidsRow(aided.screen);
        // (ticks, rules' click, aid click): the halting screens halt at tick 101.
        const std::vector<std::tuple<int, const char*, bool>> script{
            {60, nullptr, true},   {40, "chk1Spray", false}, {1, nullptr, true},
            {5, nullptr, true},    {5, nullptr, true},       {40, "chk1Spray", false},
            {120, nullptr, false}, {1, nullptr, true}};
        int shown = 0;
        for (const auto& [ticks, rulesClick, aidClick] : script) {
            plain.tick(ticks);
            aided.tick(ticks);
            if (rulesClick != nullptr) {
                plain.click(rulesClick);
                aided.click(rulesClick);
            }
            if (aidClick) {
                aided.click("chkSight");
            }
            ASSERT_EQ(fullHash(plain.state()), fullHash(aided.state()));
            ASSERT_EQ(plain.screen->canvas().image(), aided.screen->canvas().image());

            const bool on = test::checked(aided.screen, "chkSight");
            std::set<std::pair<int, int>> outline;
            if (on) {
                for (const QPoint& p : sightOutlinePixels(
                         aided.state(), aided.screen->canvas().image(), kViewBackground)) {
                    if (viewShowsAt(aided.screen, p)) {
                        outline.emplace(p.x(), p.y());
                    }
                }
                EXPECT_FALSE(outline.empty());
                ++shown;
            }
            const QImage a = picture(plain.screen);
            const QImage b = picture(aided.screen);
            ASSERT_EQ(differences(a, b, aids), outline) << "sight squares " << on;
            for (const auto& [x, y] : outline) {
                ASSERT_EQ(b.pixel(x, y), kSightOutlineColour);
            }
        }
        EXPECT_EQ(shown, 4);
        EXPECT_TRUE(aided.chain->runAids().sightSquares);
        EXPECT_FALSE(anyAidUsed(plain.chain->runAids()));
    }
}

// What the window shows on screen, where a tick repaints only what changed, against a full
// repaint of it: the outline is not in the canvas, so its own moves must be repainted.
TEST(SightSquares, TheWindowShowsTheOutlineAsAFullRepaintWould) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto run = test::startRun(11, o.choice);
        // Only the test ticks: the real timer, still running, must not slip a tick in
        // between a repaint asked for and the look at the screen.
        run.screen->timeMove().setInterval(24 * 3600 * 1000);
        const auto expectShownAsFull = [&run](int when) {
            QApplication::processEvents();
            const QImage shown =
                QGuiApplication::primaryScreen()->grabWindow(run.screen->winId()).toImage();
            ASSERT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == picture(run.screen))
                << "at " << when;
        };
        for (int i = 1; i <= 90; ++i) {
            run.tick();
            if (i == 10 || i == 70) {
                run.click("chkSight");
            }
            if (i == 30) {
                run.click("chk1Spray");  // a searcher or vehicle that stands leaves its place
            }
            if (i % 5 == 0) {
                expectShownAsFull(i);
            }
        }
    }
}

// --- Pause and speed ------------------------------------------------------------------

// The steps from the title screen to the operation screen of a choice, and how many.
std::pair<std::string, std::size_t> selectionSteps(const Choice& c) {
    std::vector<std::string> steps{R"({"click": "cmdNext"})", R"({"click": "cmdNext"})"};
    steps.emplace_back(c.vehicle ? R"({"click": "cmdVehicle"})" : R"({"click": "cmdFoot"})");
    steps.push_back(R"({"click": ")" + c.team + R"("})");
    if (c.sprayer) {
        steps.emplace_back(R"({"click": "chkSprayer"})");
    }
    if (c.cont) {
        steps.emplace_back(R"({"click": "chkContinue"})");
    }
    steps.push_back(std::string(c.vehicle ? R"({"drag": "hsbVDist", "value": )"
                                          : R"({"drag": "hsbDist", "value": )") +
                    std::to_string(c.sight) + "}");
    steps.emplace_back(c.vehicle ? R"({"click": "cmdNextV"})" : R"({"click": "cmdNext"})");
    std::string joined;
    for (const std::string& step : steps) {
        joined += (joined.empty() ? "" : ", ") + step;
    }
    return {joined, steps.size()};
}

// Through the scenario runner: ticks of a paused screen print their lines and change
// nothing; after Resume the run goes on exactly where the run that never paused is.
TEST(Pause, ThroughTheRunnerPausedTicksChangeNothingAndTheClockGoesOnAfterResume) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        const auto [selection, chosen] = selectionSteps(o.choice);
        const std::string start = R"({"seed": 4242, "steps": [)" + selection;
        const auto plain =
            test::play(QByteArray::fromStdString(start + R"(, {"tick": 60}, {"tick": 40}]})"));
        const auto paused = test::play(QByteArray::fromStdString(
            start + R"(, {"tick": 60}, {"click": "cmdPause"}, {"tick": 5}, {"click": "optSpeed4"},
                {"tick": 2}, {"click": "cmdPause"}, {"tick": 40}]})"));
        ASSERT_EQ(plain.exitCode, 0) << plain.messages;
        ASSERT_EQ(paused.exitCode, 0) << paused.messages;
        // Lines: one per step of the selection, one per tick; before is the first after
        // the 60 ticks, then Pause, 5 ticks, a speed, 2 ticks and Resume: 10 paused lines.
        const std::size_t before = chosen + 60;
        ASSERT_EQ(plain.lines.size(), before + 40);
        ASSERT_EQ(paused.lines.size(), before + 10 + 40);

        const QJsonObject& atPause = paused.lines[before - 1];
        const int pausedAt = test::at(atPause, "state.tickCount").toInt();
        EXPECT_EQ(pausedAt, test::at(plain.lines[before - 1], "state.tickCount").toInt());
        for (std::size_t i = before; i < before + 10; ++i) {
            const QJsonObject& line = paused.lines[i];
            EXPECT_EQ(line.value("state"), atPause.value("state")) << "line " << i;
            const QString screen = test::at(line, "top").toString();
            QJsonObject controls = test::at(line, "controls." + screen).toObject();
            QJsonObject pauseControls = test::at(atPause, "controls." + screen).toObject();
            for (const char* aid : kAidNames) {
                controls.remove(QLatin1String(aid));
                pauseControls.remove(QLatin1String(aid));
            }
            EXPECT_EQ(controls, pauseControls) << "line " << i;
        }
        EXPECT_EQ(test::at(paused.lines[before + 8], "tick").toInt(), 2);
        EXPECT_TRUE(
            test::at(paused.lines[before + 8],
                     "controls." + test::at(atPause, "top").toString() + ".optSpeed4.checked")
                .toBool());
        for (std::size_t i = 0; i < 40; ++i) {
            const QJsonObject& a = plain.lines[before + i];
            const QJsonObject& b = paused.lines[before + 10 + i];
            ASSERT_EQ(test::at(b, "tick").toInt(), static_cast<int>(i) + 1);
            ASSERT_EQ(a.value("state"), b.value("state")) << "tick " << i + 1 << " after Resume";
        }
        EXPECT_GT(test::at(paused.last(), "state.tickCount").toInt(), pausedAt);
    }
}

// The runner shows the clock of the operation screen on every line once it is open: its
// interval, which the speed sets, and whether it runs, which Pause stops.
TEST(Speed, ThroughTheRunnerTheClocksIntervalFollowsTheSpeedAndPause) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        const auto [selection, chosen] = selectionSteps(o.choice);
        const auto run = test::play(QByteArray::fromStdString(
            R"({"seed": 4242, "steps": [)" + selection +
            R"(, {"tick": 1}, {"click": "optSpeedHalf"}, {"tick": 2}, {"click": "cmdPause"},
                {"click": "optSpeed4"}, {"click": "cmdPause"}, {"click": "optSpeed1"}]})"));
        ASSERT_EQ(run.exitCode, 0) << run.messages;
        ASSERT_EQ(run.lines.size(), chosen + 8);
        EXPECT_FALSE(run.lines[chosen - 2].contains("timeMove")) << "before the screen opens";
        const auto clock = [&run](std::size_t line) {
            return std::pair{test::at(run.lines[line], "timeMove.intervalMs").toInt(-1),
                             test::at(run.lines[line], "timeMove.enabled").toBool()};
        };
        const int own = o.intervalMs;
        EXPECT_EQ(clock(chosen - 1), std::pair(own, true));  // the screen just opened
        EXPECT_EQ(clock(chosen), std::pair(own, true));
        EXPECT_EQ(clock(chosen + 1), std::pair(2 * own, true));  // x0.5: 880 or 280 ms
        EXPECT_EQ(clock(chosen + 3), std::pair(2 * own, true));
        EXPECT_EQ(clock(chosen + 4), std::pair(2 * own, false));
        EXPECT_EQ(clock(chosen + 5), std::pair(own / 4, false));
        EXPECT_EQ(clock(chosen + 6), std::pair(own / 4, true));
        EXPECT_EQ(clock(chosen + 7), std::pair(own, true));
        EXPECT_EQ(test::at(run.lines[chosen + 3], "state.tickCount").toInt(),
                  test::at(run.lines[chosen], "state.tickCount").toInt() + 2);
    }
}

TEST(Pause, StopsAndStartsTimeMoveAndSaysWhichItWillDo) {
    auto run = test::startRun(7, kOrganisations[0].choice);
    auto* pause = test::control<QPushButton>(run.screen, "cmdPause");
    EXPECT_EQ(pause->text(), "Pause");
    run.tick(3);
    run.click("cmdPause");
    EXPECT_TRUE(run.screen->paused());
    EXPECT_FALSE(run.screen->running());
    EXPECT_EQ(pause->text(), "Resume");
    EXPECT_TRUE(test::captionsCutOff(run.screen).empty());
    const int ticks = run.state().tickCount;
    run.tick(10);
    EXPECT_EQ(run.state().tickCount, ticks);
    run.click("cmdPause");
    EXPECT_FALSE(run.screen->paused());
    EXPECT_TRUE(run.screen->running());
    EXPECT_EQ(pause->text(), "Pause");
    run.tick();
    EXPECT_EQ(run.state().tickCount, ticks + 1);
    run.click("cmdPause");
    run.click("cmdPause");
    EXPECT_EQ(run.chain->runAids().pauses, 2);
}

// A run held at a counter's limit, or ended by its own tick, has stopped for good: Pause
// has nothing to stop, and no Resume may start it again.
TEST(Pause, NothingToPauseOnceTheRunHasStoppedByItself) {
    {
        SCOPED_TRACE("held");
        auto run = test::startRun(7, kOrganisations[0].choice);
        run.state().tickCount = 32767;
        run.tick();
        ASSERT_FALSE(run.screen->running());
        EXPECT_FALSE(test::control(run.screen, "cmdPause")->isEnabled());
    }
    {
        SCOPED_TRACE("paused, then held on the tick after Resume");
        auto run = test::startRun(7, kOrganisations[4].choice);
        run.tick();
        run.click("cmdPause");
        run.state().tickCount = 32767;
        run.click("cmdPause");
        run.tick();
        ASSERT_FALSE(run.screen->running());
        EXPECT_FALSE(run.screen->paused());
        EXPECT_FALSE(test::control(run.screen, "cmdPause")->isEnabled());
    }
    {
        SCOPED_TRACE("ended by the halting line at the end of the strip");
        auto run = test::startRun(7, kOrganisations[1].choice);
        for (int i = 0; i < 4000 && run.screen->running(); ++i) {
            run.tick();
        }
        ASSERT_FALSE(run.screen->running());
        EXPECT_EQ(run.chain->top()->objectName(), "Result5");
        EXPECT_FALSE(test::control(run.screen, "cmdPause")->isEnabled());
    }
}

TEST(Speed, SetsTimeMovesIntervalAndLeavesMoveAndAlignAlone) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto run = test::startRun(7, o.choice);
        QTimer& timer = run.screen->timeMove();
        EXPECT_TRUE(test::checked(run.screen, "optSpeed1"));
        EXPECT_EQ(timer.interval(), o.intervalMs);
        run.click("optSpeed2");
        EXPECT_EQ(timer.interval(), o.intervalMs / 2);
        EXPECT_TRUE(test::checked(run.screen, "optMove"));
        EXPECT_FALSE(test::checked(run.screen, "optSpeed1"));
        run.click("cmdPause");
        run.click("optSpeed4");  // chosen while paused: the clock stays stopped
        EXPECT_EQ(timer.interval(), o.intervalMs / 4);
        EXPECT_FALSE(timer.isActive());
        run.click("cmdPause");
        EXPECT_TRUE(timer.isActive());
        EXPECT_EQ(timer.interval(), o.intervalMs / 4);
        run.click("optSpeed1");
        EXPECT_EQ(timer.interval(), o.intervalMs);
        EXPECT_FALSE(run.chain->runAids().slowed);
        run.click("optSpeedHalf");
        EXPECT_EQ(timer.interval(), o.intervalMs * 2);
        EXPECT_TRUE(test::checked(run.screen, "optSpeedHalf"));
        EXPECT_FALSE(test::checked(run.screen, "optSpeed1"));
        run.click("optSpeed1");
        EXPECT_EQ(timer.interval(), o.intervalMs);
        if (!o.choice.vehicle) {
            run.click("optAlign");
            EXPECT_TRUE(test::checked(run.screen, "optSpeed1"));
            EXPECT_TRUE(test::checked(run.screen, "optAlign"));
        }
        EXPECT_EQ(run.chain->runAids().fastestSpeed, 4);
        EXPECT_TRUE(run.chain->runAids().slowed);
    }
}

// --- Keys of play ---------------------------------------------------------------------

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QApplication::setActiveWindow(window);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == window ? focus : window, key, modifiers);
}

TEST(Keys, DigitsClickTheSprayBoxesOfTheTeamAndReturnPressesNext) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto run = test::startRun(7, o.choice);
        run.tick(2);
        const int team = run.state().searcherCount;
        for (int k = 1; k <= (o.choice.vehicle ? 2 : kSearchers); ++k) {
            const std::string box = "chk" + std::to_string(k) + "Spray";
            const bool shown = test::shown(run.screen, box);
            EXPECT_EQ(test::control(run.screen, box)->toolTip(),
                      QString::fromStdString(test::control<QAbstractButton>(run.screen, box)
                                                 ->text()
                                                 .trimmed()
                                                 .toStdString() +
                                             ": key " + std::to_string(k)));
            press(run.screen, static_cast<Qt::Key>(Qt::Key_0 + k));
            EXPECT_EQ(test::checked(run.screen, box), shown) << box;
            EXPECT_EQ(shown, k <= team) << box;
        }
        // The keypad's digits too, and a second press unchecks, as a second click does.
        press(run.screen, Qt::Key_1, Qt::KeypadModifier);
        EXPECT_FALSE(test::checked(run.screen, "chk1Spray"));
        EXPECT_EQ(run.chain->top(), run.screen);
        press(run.screen, Qt::Key_Return);
        EXPECT_EQ(run.chain->top()->objectName(), "Result5");
    }
}

// Every key of play against every operation screen: a fresh run each time, the key pressed
// once, and then exactly its control has been clicked, where the screen has that control
// and shows it; elsewhere nothing at all is clicked.
TEST(Keys, EveryKeyOfPlayClicksItsControlOnEveryScreen) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string control;
    };
    std::vector<Key> keys{{Qt::Key_P, {}, "cmdPause"}, {Qt::Key_S, {}, "chkShow"},
                          {Qt::Key_M, {}, "optMove"},  {Qt::Key_A, {}, "optAlign"},
                          {Qt::Key_T, {}, "optStay"},  {Qt::Key_Return, {}, "Next"}};
    for (int k = 1; k <= kSearchers; ++k) {
        const auto digit = static_cast<Qt::Key>(Qt::Key_0 + k);
        const std::string n = std::to_string(k);
        keys.push_back({digit, {}, "chk" + n + "Spray"});
        keys.push_back({digit, Qt::ShiftModifier, "chk" + n + "L"});
        keys.push_back({digit, Qt::AltModifier, "chk" + n + "A"});
        keys.push_back({digit, Qt::ControlModifier, "chk" + n + "R"});
        keys.push_back({digit, Qt::ControlModifier | Qt::ShiftModifier, "chkStay" + n});
    }
    // The halting screens' Stay option shows only while the sprayer is busy; row 5 of a
    // team of four is hidden, and so is every row past the vehicles on the vehicle screen.
    const std::array<Organisation, 6> screens{{
        {"moving line, four", {.team = "optfour", .cont = true, .sight = 15}, 440},
        {"halting line", {.team = "optFive", .sight = 15}, 440},
        {"dedicated sprayer, halting", {.team = "optFive", .sprayer = true, .sight = 15}, 440},
        {"dedicated sprayer, moving on",
         {.team = "optFive", .sprayer = true, .cont = true, .sight = 15},
         440},
        {"one vehicle", {.vehicle = true, .team = "optOne", .sight = 30}, 140},
        {"two vehicles", {.vehicle = true, .team = "optTwo", .sight = 30}, 140},
    }};
    std::map<std::string, int> clicked;  // keys that clicked a control, by screen
    for (const Organisation& o : screens) {
        for (const Key& key : keys) {
            SCOPED_TRACE(
                std::string(o.name) + ", " + key.control + " " +
                QKeySequence(QKeyCombination(key.modifiers, key.key)).toString().toStdString());
            auto run = test::startRun(7, o.choice);
            run.tick(2);
            std::map<std::string, int> clicks;
            for (QAbstractButton* b : run.screen->findChildren<QAbstractButton*>()) {
                QObject::connect(
                    b, &QAbstractButton::clicked,
                    [&clicks, name = b->objectName().toStdString()] { ++clicks[name]; });
            }
            // Next is cmdNext or cmdContinue, as the screen names it.
            QAbstractButton* target = nullptr;
            for (const char* name : {"cmdNext", "cmdContinue"}) {
                if (key.control == "Next" && target == nullptr) {
                    target = run.screen->findChild<QAbstractButton*>(QLatin1String(name));
                }
            }
            if (key.control != "Next") {
                target =
                    run.screen->findChild<QAbstractButton*>(QString::fromStdString(key.control));
            }
            const bool pressable = target != nullptr && !target->isHidden() && target->isEnabled();
            press(run.screen, key.key, key.modifiers);
            using Clicks = std::map<std::string, int>;
            const Clicks expected =
                pressable ? Clicks{{target->objectName().toStdString(), 1}} : Clicks{};
            EXPECT_EQ(clicks, expected);
            clicked[o.name] += pressable ? 1 : 0;
            const QString name = QKeySequence(QKeyCombination(key.modifiers, key.key)).toString();
            if (target != nullptr && key.key != Qt::Key_Return && key.control != "cmdPause") {
                EXPECT_TRUE(target->toolTip().endsWith(": key " + name))
                    << target->toolTip().toStdString();
            }
        }
    }
    // Pause, Show All and Next, Move and Align on foot (Move by vehicle shows only later, and
    // so does Stay on the dedicated halting screen), and per member Spray, and L, A and R on
    // foot, Stay too on the dedicated moving-on screen. A team of five with a dedicated
    // sprayer has four searchers.
    EXPECT_EQ(clicked, (std::map<std::string, int>{{"moving line, four", 5 + 4 * 4},
                                                   {"halting line", 5 + 5 * 4},
                                                   {"dedicated sprayer, halting", 5 + 4 * 4},
                                                   {"dedicated sprayer, moving on", 5 + 4 * 5},
                                                   {"one vehicle", 3 + 1},
                                                   {"two vehicles", 3 + 2}}));
}

// The space bar clicks Pause while the window itself holds the focus, as it does when the
// screen opens; a button with the focus takes the space bar for itself.
TEST(Keys, TheSpaceBarPausesUnlessAButtonHasTheFocus) {
    auto run = test::startRun(7, kOrganisations[1].choice);
    QApplication::setActiveWindow(run.screen);
    EXPECT_EQ(QApplication::focusWidget(), run.screen);
    EXPECT_EQ(test::control(run.screen, "cmdPause")->toolTip(),
              "Stops the clock until Resume: key P or the space bar");
    press(run.screen, Qt::Key_Space);
    EXPECT_TRUE(run.screen->paused());
    press(run.screen, Qt::Key_Space);
    EXPECT_FALSE(run.screen->paused());
    test::control(run.screen, "chkShow")->setFocus(Qt::TabFocusReason);
    press(run.screen, Qt::Key_Space);
    EXPECT_FALSE(run.screen->paused());
    EXPECT_TRUE(test::checked(run.screen, "chkShow"));
    press(run.screen, Qt::Key_P);  // P pauses wherever the focus is
    EXPECT_TRUE(run.screen->paused());
    EXPECT_EQ(run.chain->runAids().pauses, 2);
}

TEST(Keys, ReturnGoesOnOnEveryWindowOfTheChainAndEndsOnTheResults) {
    ScreenChain chain(7);
    chain.start();
    EXPECT_EQ(test::control(chain.top(), "cmdNext")->toolTip(), "Next: key Return");
    press(chain.top(), Qt::Key_Return);
    ASSERT_EQ(chain.top()->objectName(), "Expl2");
    press(chain.top(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(chain.top()->objectName(), "Select3");
    QWidget* select = chain.top();
    press(select, Qt::Key_Return);  // neither way chosen: no Next shows, nothing happens
    EXPECT_EQ(chain.top(), select);
    test::click(select, "cmdVehicle");
    test::click(select, "optTwo");
    test::drag(select, "hsbVDist", 20);
    press(select, Qt::Key_Return);
    ASSERT_EQ(chain.top()->objectName(), "Vehicle4");
    press(chain.top(), Qt::Key_Return);
    ASSERT_EQ(chain.top()->objectName(), "Result5");
    EXPECT_EQ(test::control(chain.top(), "cmdEnd")->toolTip(), "End: key Return");
    press(chain.top(), Qt::Key_Return);
    EXPECT_TRUE(chain.ended());
}

TEST(Keys, ReturnInTheFieldCodeBoxGoesOnOnceAndDigitsTypeThere) {
    ScreenChain chain(7);
    chain.start();
    QWidget* title = chain.top();
    auto* code = test::control<QLineEdit>(title, "txtCode");
    QApplication::setActiveWindow(title);
    code->setFocus();
    code->clear();
    QTest::keyClicks(code, "0000C1S4");
    EXPECT_EQ(code->text(), "0000C1S4");
    int presses = 0;
    QObject::connect(qobject_cast<Title1*>(title), &Title1::nextClicked, [&presses] { ++presses; });
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(chain.top()->objectName(), "Expl2");
    EXPECT_EQ(presses, 1);
}

// --- Noted with the run ---------------------------------------------------------------

TEST(RunAids, NoteNamesEachAidUsed) {
    struct Row {
        RunAids aids;
        const char* note = "";
    };
    for (const Row& r : std::vector<Row>{
             {{}, ""},
             {{.sightSquares = true}, "Aids: sight squares"},
             {{.pauses = 1}, "Aids: paused once"},
             {{.pauses = 3, .fastestSpeed = 2}, "Aids: paused 3 times, speed up to x2"},
             {{.slowed = true}, "Aids: speed down to x0.5"},
             {{.pauses = 1, .slowed = true, .fastestSpeed = 2},
              "Aids: paused once, speed x0.5 to x2"},
             {{.sightSquares = true, .pauses = 2, .fastestSpeed = 4},
              "Aids: sight squares, paused 2 times, speed up to x4"},
         }) {
        EXPECT_EQ(aidsNote(r.aids), r.note);
        EXPECT_EQ(anyAidUsed(r.aids), *r.note != '\0');
    }
}

TEST(RunAids, ResultsAndDebriefSayWhichAidsTheRunUsed) {
    {
        SCOPED_TRACE("no aid");
        auto run = test::startRun(7, kOrganisations[0].choice);
        run.tick(5);
        run.click("cmdNext");
        EXPECT_FALSE(test::shown(run.chain->top(), "lblAids"));
        test::click(run.chain->top(), "cmdDebrief");
        EXPECT_FALSE(test::shown(run.chain->top(), "lblAids"));
    }
    {
        SCOPED_TRACE("every aid");
        auto run = test::startRun(7, kOrganisations[3].choice);
        run.click("chkSight");
        run.click("chkSight");  // once on is used, though it was turned off again
        run.click("optSpeed4");
        run.click("optSpeed1");
        run.click("cmdPause");
        run.click("cmdPause");
        run.tick(5);
        const RunAids expected{.sightSquares = true, .pauses = 1, .fastestSpeed = 4};
        EXPECT_EQ(run.chain->runAids(), expected);
        run.click("cmdContinue");
        QWidget* results = run.chain->top();
        const std::string note = "Aids: sight squares, paused once, speed up to x4";
        EXPECT_TRUE(test::shown(results, "lblAids"));
        EXPECT_EQ(test::text(results, "lblAids"), note);
        EXPECT_TRUE(test::captionsCutOff(results).empty());
        test::click(results, "cmdDebrief");
        EXPECT_EQ(test::text(run.chain->top(), "lblAids"), note);
        EXPECT_TRUE(test::captionsCutOff(run.chain->top()).empty());
        // The longest a note grows still fits the two lines the debrief gives it.
        const RunAids most{.sightSquares = true, .pauses = 999, .slowed = true, .fastestSpeed = 4};
        for (QWidget* w : {results, run.chain->top()}) {
            test::control<QLabel>(w, "lblAids")->setText(QString::fromStdString(aidsNote(most)));
            EXPECT_TRUE(test::captionsCutOff(w).empty()) << w->objectName().toStdString();
        }
    }
}

// --- Places ---------------------------------------------------------------------------

// The aids stand inside the window, clear of every other control of the screen (hidden
// ones included, which a later tick may show) and of each other, and their captions fit.
TEST(AidPlaces, ClearOfEveryOtherControlOnEveryScreen) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto run = test::startRun(7, o.choice);
        const QRect window(0, 0, run.screen->width(), run.screen->height());
        const auto children =
            run.screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (const char* name : kAidNames) {
            QWidget* aid = test::control(run.screen, name);
            EXPECT_TRUE(window.contains(aid->geometry())) << name;
            EXPECT_TRUE(aid->isVisible()) << name;
            for (QWidget* other : children) {
                if (other != aid && !other->objectName().isEmpty()) {
                    EXPECT_FALSE(aid->geometry().intersects(other->geometry()))
                        << name << " overlaps " << other->objectName().toStdString();
                }
            }
        }
        EXPECT_TRUE(test::captionsCutOff(run.screen).empty());
    }
}

}  // namespace
}  // namespace vornell
