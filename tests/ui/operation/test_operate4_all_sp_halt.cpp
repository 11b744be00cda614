#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>
#include <string>
#include <vector>

#include "support/captions.h"
#include "support/run.h"
#include "support/trace.h"
#include "support/ui.h"
#include "ui/operation/operate4_all_sp_halt.h"

namespace vornell {
namespace {

using test::checked;
using test::Choice;
using test::shown;
using test::startRun;
using test::text;

const QRgb kGrey = qRgb(128, 128, 128);

std::string sprayBox(int k) {
    return "chk" + std::to_string(k) + "Spray";
}

// The screen on a hand-made record: three searchers 40 px apart (sightPx 20), no clumps,
// and four patches that lie off the field until a test puts them on the view.
class HaltingLine : public ::testing::Test {
  protected:
    HaltingLine() {
        s.lineLeftX = 60;
        s.searcherCount = 3;
        s.sightDistance = 10;
        s.sightPx = 20;
        s.patchCount = 4;
        screen.load();
        screen.show();
        screen.start();
    }

    // Puts patch i at screen point (x, y) of the view as it stands now.
    void placeOnView(int i, int x, int y) {
        s.patchX[i] = static_cast<i16>(x);
        s.patchY[i] = static_cast<i16>(y + s.scrollY);
    }
    // Puts patch i in the middle of searcher k's sight square.
    void placeBefore(int i, int k) { placeOnView(i, s.searcherX[k], s.searcherY[k] - 5); }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            screen.timerTick();
        }
    }
    void clickSpray(int k) { test::click(&screen, sprayBox(k)); }
    bool haltShown() { return shown(&screen, "lblHalt") && shown(&screen, "txthalt"); }
    std::string haltText() { return text(&screen, "txthalt"); }

    SimulationState s;
    Rng rng{7};
    operate4AllSpHalt screen{s, rng};
    QSignalSpy results{&screen, &OperationScreen::resultsRequested};
};

TEST_F(HaltingLine, NobodySprayingTheLineMovesEveryTick) {
    tick(3);
    EXPECT_EQ(s.scrollY, 2047);
    EXPECT_EQ(s.tickCount, 3);
    EXPECT_EQ(s.sprayTicksTotal, -1);
    EXPECT_FALSE(shown(&screen, "lblHalt"));
    EXPECT_FALSE(shown(&screen, "txthalt"));
    EXPECT_EQ(haltText(), "Halt");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(s.searcherY[k], 200) << k;  // nobody ever falls behind
    }
}

// A fruitless look-out stands the line for 28 ticks and releases it on the 29th; the clock
// gains the 29 spray-phase ticks and the release tick's own. The leftover countdown of 1
// then sends every tick through the release, and the next check of the box, with nothing
// in sight, ends after that one tick.
TEST_F(HaltingLine, FruitlessLookOutStandsTwentyEightTicks) {
    tick(2);
    clickSpray(1);
    tick();
    EXPECT_EQ(s.sprayTicksTotal, 28);
    EXPECT_TRUE(haltShown());
    EXPECT_EQ(haltText(), "28");
    tick(27);
    EXPECT_EQ(s.scrollY, 2048);
    EXPECT_EQ(haltText(), "1");
    EXPECT_EQ(s.tickCount, 2 + 28);

    tick();
    EXPECT_EQ(s.scrollY, 2047);
    EXPECT_EQ(s.tickCount, 2 + 30);
    EXPECT_EQ(s.elapsedSeconds, 16);
    EXPECT_EQ(s.sprayTicksTotal, 0);
    EXPECT_FALSE(shown(&screen, "lblHalt"));
    EXPECT_FALSE(shown(&screen, "txthalt"));
    EXPECT_EQ(haltText(), "0");
    EXPECT_FALSE(checked(&screen, sprayBox(1)));
    EXPECT_EQ(s.sprayTicks[1], 1);
    EXPECT_EQ(s.sprayCheckTicks[1], 29);

    tick();
    EXPECT_EQ(s.sprayTicksTotal, 0);
    EXPECT_EQ(s.scrollY, 2046);

    clickSpray(1);
    tick();
    EXPECT_EQ(s.tickCount, 2 + 30 + 1 + 2);
    EXPECT_EQ(s.scrollY, 2045);
    EXPECT_FALSE(checked(&screen, sprayBox(1)));
    EXPECT_EQ(s.sprayTicks[1], 0);
    EXPECT_EQ(s.sprayCheckTicks[1], 0);
    EXPECT_EQ(s.sprayTicksTotal, -1);
}

// After a fruitless look-out the leftover countdown takes a patch at once on the next
// check, without opening a new window.
TEST_F(HaltingLine, LeftoverLookOutFindsAtOnce) {
    clickSpray(2);
    tick(29);
    ASSERT_EQ(s.sprayTicks[2], 1);
    placeBefore(1, 2);
    clickSpray(2);
    tick();
    EXPECT_EQ(s.patchesSprayed, 1);
    EXPECT_EQ(s.sprayCheckTicks[2], 30);
    EXPECT_EQ(s.sprayTicks[2], 119);
    EXPECT_EQ(s.sprayTicksTotal, 118);
}

// A find stands the line for 118 ticks and moves it on the 119th, the clock gaining 120.
// The searcher keeps a countdown of 1 and stays busy, so the next check of its box finds
// nothing even with a patch in sight, does not halt the line, and unchecks the box at the
// end of that tick with 2 ticks on the clock. A further check starts a normal look-out.
TEST_F(HaltingLine, FindStandsOneHundredAndEighteenTicks) {
    tick(4);
    placeBefore(1, 3);
    const int patchAt = s.searcherX[3];
    clickSpray(3);
    tick();
    EXPECT_EQ(s.patchesSprayed, 1);
    EXPECT_EQ(s.foundPatchX, patchAt);
    EXPECT_EQ(s.foundPatchY, 195);
    EXPECT_EQ(haltText(), "118");
    tick(117);
    EXPECT_EQ(s.scrollY, 2046);
    EXPECT_TRUE(haltShown());
    tick();
    EXPECT_EQ(s.scrollY, 2045);
    EXPECT_EQ(s.tickCount, 4 + 120);
    EXPECT_FALSE(haltShown());
    EXPECT_EQ(s.sprayTicks[3], 1);
    EXPECT_EQ(s.sprayBusy[3], 1);
    EXPECT_EQ(s.sprayCheckTicks[3], 119);

    placeBefore(2, 3);
    clickSpray(3);
    tick();
    EXPECT_EQ(s.patchesSprayed, 1);
    EXPECT_FALSE(checked(&screen, sprayBox(3)));
    EXPECT_EQ(s.scrollY, 2044);
    EXPECT_EQ(s.tickCount, 4 + 120 + 2);
    EXPECT_EQ(s.sprayBusy[3], 0);
    EXPECT_EQ(s.sprayCheckTicks[3], 0);

    placeBefore(2, 3);
    clickSpray(3);
    tick();
    EXPECT_EQ(s.patchesSprayed, 2);
    EXPECT_EQ(s.sprayCheckTicks[3], 1);
    EXPECT_EQ(s.sprayTicksTotal, 118);
}

// Two finds on one tick halt the line for 2 x 119 - 1 = 237, falling by 2. Both end through
// their own countdowns on the same tick: the count drops to -1 with no release, nothing is
// left over, and the halt display is hidden although its text still reads "1".
TEST_F(HaltingLine, TwoFindsOnOneTickHaltForTheirSum) {
    tick(2);
    placeBefore(1, 1);
    placeBefore(2, 3);
    clickSpray(1);
    clickSpray(3);
    tick();
    EXPECT_EQ(s.patchesSprayed, 2);
    EXPECT_EQ(haltText(), "237");
    tick();
    EXPECT_EQ(haltText(), "235");
    tick();
    EXPECT_EQ(haltText(), "233");
    tick(116);
    EXPECT_EQ(haltText(), "1");
    EXPECT_TRUE(haltShown());
    EXPECT_EQ(s.scrollY, 2048);

    tick();
    EXPECT_EQ(s.scrollY, 2047);
    EXPECT_EQ(s.sprayTicksTotal, -1);
    EXPECT_FALSE(shown(&screen, "lblHalt"));
    EXPECT_FALSE(shown(&screen, "txthalt"));
    EXPECT_EQ(haltText(), "1");
    EXPECT_EQ(s.sprayTicks, (SearcherArray{}));
    EXPECT_EQ(s.sprayBusy, (SearcherArray{}));
    EXPECT_FALSE(checked(&screen, sprayBox(1)));
    EXPECT_FALSE(checked(&screen, sprayBox(3)));
    EXPECT_EQ(s.tickCount, 2 + 240 + 1);
}

// Searcher 1 treating, at 100, when searcher 2 starts a look-out: the halt count follows
// searcher 1 (its new 99, minus 1) and the clock runs at 2 ticks per tick until searcher
// 2's window runs out and its box unchecks itself.
TEST_F(HaltingLine, LookOutDuringATreatmentFollowsTheLongerCountdown) {
    placeBefore(1, 1);
    clickSpray(1);
    tick(20);
    ASSERT_EQ(s.sprayTicks[1], 100);
    const int clock = s.tickCount;
    clickSpray(2);
    tick();
    EXPECT_EQ(s.sprayTicksTotal, 98);
    EXPECT_EQ(s.tickCount, clock + 2);
    tick(28);
    EXPECT_EQ(s.sprayTicksTotal, 70);
    EXPECT_TRUE(checked(&screen, sprayBox(2)));
    tick();
    EXPECT_FALSE(checked(&screen, sprayBox(2)));
    EXPECT_TRUE(checked(&screen, sprayBox(1)));
    EXPECT_EQ(s.sprayTicks[2], 0);
    EXPECT_EQ(s.sprayCheckTicks[2], 0);
    EXPECT_EQ(s.sprayTicksTotal, 69);
    EXPECT_EQ(s.tickCount, clock + 60);
    tick();
    EXPECT_EQ(s.tickCount, clock + 61);
}

// Unchecking a Spray box by hand during a treatment stops its countdown and the clock with
// it; the line keeps standing for the searcher still at its patch, and checking the box
// again resumes where it stopped. Nothing counted is lost.
TEST_F(HaltingLine, UncheckingByHandPausesTheTreatment) {
    tick(3);
    placeBefore(1, 2);
    clickSpray(2);
    tick(10);
    ASSERT_EQ(s.sprayTicks[2], 110);
    clickSpray(2);
    const int clock = s.tickCount;
    tick(5);
    EXPECT_EQ(s.sprayTicks[2], 110);
    EXPECT_EQ(s.tickCount, clock);
    EXPECT_EQ(s.scrollY, 2047);
    EXPECT_EQ(haltText(), "109");
    clickSpray(2);
    tick();
    EXPECT_EQ(s.sprayTicks[2], 109);
    EXPECT_EQ(s.sprayCheckTicks[2], 11);
    EXPECT_EQ(s.patchesSprayed, 1);
    tick(108);
    EXPECT_EQ(s.scrollY, 2046);
    EXPECT_EQ(s.tickCount, 3 + 120);
}

// The halted view is the last picture drawn plus a grey marker for each find made during
// the halt; the next moving tick clears them.
TEST_F(HaltingLine, HaltedViewKeepsItsPictureAndAddsTheMarkers) {
    tick(3);
    const QImage before = screen.canvas().image().copy();
    placeOnView(1, s.searcherX[1] + 6, 190);
    placeOnView(2, s.searcherX[3] - 7, 212);
    const std::vector<QPoint> markers{{s.searcherX[1] + 6, 190}, {s.searcherX[3] - 7, 212}};
    clickSpray(1);
    tick();
    clickSpray(3);
    tick();
    ASSERT_EQ(s.patchesSprayed, 2);

    const QImage after = screen.canvas().image();
    int greyPixels = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const bool onMarker = std::any_of(markers.begin(), markers.end(), [&](QPoint m) {
                const int dx = x - m.x();
                const int dy = y - m.y();
                return dx * dx + dy * dy <= 20;  // a disc of radius 4
            });
            const QRgb pixel = after.pixel(x, y) | 0xff000000u;
            if (onMarker) {
                greyPixels += pixel == kGrey ? 1 : 0;
            } else {
                ASSERT_EQ(pixel, before.pixel(x, y) | 0xff000000u) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(greyPixels, 2 * 69);

    tick(118);  // searcher 3's treatment, to its release
    EXPECT_EQ(s.scrollY, 2046);
    for (QPoint m : markers) {
        EXPECT_NE(screen.canvas().pixel(m.x(), m.y()), kGrey);
    }
}

struct EndRow {
    std::string name;
    int scrollY;
    bool leftover;  // a countdown of 1 left after a release sends each tick through it
    bool notice;
    bool results;
};

class HaltingLineEnd : public HaltingLine, public ::testing::WithParamInterface<EndRow> {};

TEST_P(HaltingLineEnd, ChecksShowTheNoticeAndTheResults) {
    const EndRow& row = GetParam();
    s.scrollY = static_cast<i16>(row.scrollY);
    if (row.leftover) {
        s.sprayTicks[2] = 1;
        s.sprayCheckTicks[2] = 30;
    }
    tick();
    EXPECT_EQ(shown(&screen, "lblOver"), row.notice);
    EXPECT_EQ(results.count() > 0, row.results);
    EXPECT_EQ(s.scrollY, row.scrollY - 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, HaltingLineEnd,
                         ::testing::Values(EndRow{"Moving20", 20, false, false, false},
                                           EndRow{"Moving15", 15, false, true, false},
                                           EndRow{"Moving10", 10, false, true, false},
                                           EndRow{"Moving9", 9, false, true, true},
                                           EndRow{"Release15", 15, true, false, false},
                                           EndRow{"Release9", 9, true, true, false},
                                           EndRow{"Release0", 0, true, true, false},
                                           EndRow{"ReleaseBelow0", -1, true, true, true}),
                         [](const auto& row) { return row.param.name; });

// Once the tick has shown the results the run is over: TimeMove stops, and later ticks
// change nothing on the screen or in the record.
TEST_F(HaltingLine, TimerStopsOnceTheTickHasShownTheResults) {
    s.scrollY = 10;
    tick(2);
    EXPECT_EQ(results.count(), 1);
    EXPECT_FALSE(screen.running());
    const std::uint64_t hash = test::recordHash(s);
    const QImage picture = screen.canvas().image().copy();
    clickSpray(1);
    tick(50);
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(test::recordHash(s), hash);
    EXPECT_EQ(screen.canvas().image(), picture);
}

TEST(Operate4AllSpHalt, ControlsStandWhereTheScreenPlacesThem) {
    auto run = startRun(12345, Choice{.team = "optSix", .sight = 15});
    ASSERT_NE(run.screen, nullptr);
    QWidget* w = run.screen;
    EXPECT_EQ(w->objectName(), "operate4AllSpHalt");
    EXPECT_EQ(w->windowTitle(), "Operate All spray Halt while spraying");
    EXPECT_EQ(run.screen->timeMove().interval(), 440);
    struct Place {
        const char* name;
        QRect rect;
    };
    for (const Place& p :
         std::vector<Place>{{"lblsec", {648, 8, 57, 25}},        {"txtSec", {720, 8, 49, 25}},
                            {"lblMin", {648, 40, 57, 25}},       {"txtMin", {720, 40, 49, 25}},
                            {"chkShow", {680, 80, 81, 33}},      {"optMove", {656, 120, 57, 33}},
                            {"optAlign", {720, 120, 49, 33}},    {"chk1Spray", {656, 168, 49, 25}},
                            {"chk2Spray", {720, 168, 49, 25}},   {"chk5Spray", {656, 232, 49, 25}},
                            {"chk6Spray", {720, 232, 49, 25}},   {"chk1L", {656, 264, 33, 25}},
                            {"chk1A", {696, 264, 33, 25}},       {"chk1R", {736, 264, 33, 25}},
                            {"chk6R", {736, 424, 33, 25}},       {"lblHalt", {656, 464, 65, 41}},
                            {"txthalt", {728, 472, 41, 25}},     {"lblOver", {584, 520, 81, 33}},
                            {"cmdContinue", {680, 520, 81, 33}}, {"Label1", {32, 536, 200, 17}}}) {
        auto* c = test::control(w, p.name);
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_EQ(c->geometry(), p.rect) << p.name;
    }
    EXPECT_EQ(test::control<QAbstractButton>(w, "chkShow")->text(), "Show All");
    EXPECT_EQ(test::control<QAbstractButton>(w, "chk1A")->text(), "A ");
    EXPECT_EQ(text(w, "lblOver"), "Search Ended");
    EXPECT_EQ(text(w, "lblHalt"), "Spray Move");
    EXPECT_EQ(text(w, "txthalt"), "Halt");
    EXPECT_EQ(test::control(w, "cmdContinue")->font(), uiFont(12, true));
    EXPECT_EQ(test::control(w, "lblHalt")->font(), uiFont(12, true));
    // Bound to a number, the box lays its text out without shaping, in the screen's face.
    QFont haltFont = uiFont(9.75);
    haltFont.setStyleStrategy(QFont::PreferNoShaping);
    EXPECT_EQ(test::control(w, "txthalt")->font(), haltFont);
    EXPECT_EQ(test::control(w, "lblOver")->font(), uiFont(9.75, true));
    EXPECT_TRUE(checked(w, "optMove"));
    for (const char* hidden : {"lblHalt", "txthalt", "lblOver"}) {
        EXPECT_FALSE(shown(w, hidden)) << hidden;
    }
    EXPECT_EQ(test::captionsCutOff(w), std::vector<std::string>{});
    test::control<QLabel>(w, "lblHalt")->show();
    test::control<QLineEdit>(w, "txthalt")->show();
    test::control<QLabel>(w, "lblOver")->show();
    EXPECT_EQ(test::captionsCutOff(w), std::vector<std::string>{});
}

TEST(Operate4AllSpHalt, OpensOnlyForAllSprayWithTheLineHalting) {
    auto halt = startRun(5, Choice{.team = "optFive", .sight = 10});
    EXPECT_EQ(halt.screen->objectName(), "operate4AllSpHalt");
    EXPECT_EQ(halt.chain->top(), halt.screen);
    EXPECT_TRUE(halt.screen->running());
    EXPECT_FALSE(shown(halt.screen, "chk6Spray"));
    EXPECT_EQ(halt.state().searcherY[6], -10);
    auto moveOn = startRun(5, Choice{.team = "optFive", .cont = true, .sight = 10});
    EXPECT_EQ(moveOn.screen->objectName(), "Operate4AllSpSch");
}

std::vector<std::string> resultTexts(QWidget* results) {
    std::vector<std::string> out;
    for (const char* box : {"txtArea", "txtPatches", "txtTime", "txtCont", "txtOutside", "txtPerc",
                            "txtTimesqkm", "txtRepos", "txtTotTime", "txtDensity2", "txtPest"}) {
        out.push_back(text(results, box));
    }
    return out;
}

// Next shows the results at once and the run is over: the screen's timer stops, its ticks
// do nothing more, and the results keep the figures of their load.
TEST(Operate4AllSpHalt, ResultsLoadOnceAndKeepTheirFigures) {
    auto run = startRun(12345, Choice{.team = "optFive", .sight = 15});
    run.tick(150);
    run.click("cmdContinue");
    QWidget* results = run.chain->top();
    ASSERT_EQ(results->objectName(), "Result5");
    const std::vector<std::string> figures = resultTexts(results);
    EXPECT_EQ(figures[2], "1");  // 150 ticks: 1 minute
    EXPECT_FALSE(run.screen->running());
    const int scroll = run.state().scrollY;

    test::click(run.chain->windows()[2], "cmdNext");  // the selection screen's Next again
    ASSERT_EQ(run.chain->top(), run.screen);
    run.tick(2050);
    EXPECT_EQ(run.state().scrollY, scroll);
    EXPECT_EQ(run.state().elapsedMinutes, 1);
    EXPECT_EQ(run.chain->top(), run.screen);
    run.click("cmdContinue");
    EXPECT_EQ(run.chain->top(), results);
    EXPECT_EQ(run.chain->windows().size(), 5u);
    EXPECT_EQ(resultTexts(results), figures);
    EXPECT_FALSE(run.screen->running());
}

// Without a team or a sight the run still plays to its end: the line is empty, nothing
// halts it, and the tick shows the results, undefined figures as "-".
TEST(Operate4AllSpHalt, DegenerateChoicesPlayASoundRun) {
    auto empty = startRun(77, Choice{});
    ASSERT_EQ(empty.screen->objectName(), "operate4AllSpHalt");
    empty.tick(2100);
    ASSERT_EQ(empty.chain->top()->objectName(), "Result5");
    EXPECT_EQ(empty.state().scrollY, 8);
    EXPECT_EQ(text(empty.chain->top(), "txtArea"), "0");
    EXPECT_EQ(text(empty.chain->top(), "txtTimesqkm"), "-");

    auto blind = startRun(77, Choice{.team = "optfour"});
    for (int k = 1; k <= 4; ++k) {
        blind.click(sprayBox(k));
    }
    // Four equal look-outs halt the line together and end together, on their 30th tick.
    blind.tick(30);
    EXPECT_EQ(blind.state().sprayTicks, (SearcherArray{}));
    EXPECT_EQ(blind.state().tickCount, 30 * 4 + 1);
    EXPECT_EQ(blind.state().scrollY, 2049);
    blind.tick(2100);
    EXPECT_EQ(blind.chain->top()->objectName(), "Result5");
}

// The whole seeded run of the scenario file, played in process: the halt display shows
// exactly while the halt count is above 0, on every line of the trace.
TEST(Operate4AllSpHalt, HaltDisplayShowsExactlyWhileTheLineIsHalted) {
    QFile file(QStringLiteral(VORNELL_SCENARIO_DIR "/halting-line-run.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray scenario = file.readAll();
    // Every tick on its own line.
    scenario.replace(", \"quiet\": true", "");
    const test::ScenarioTrace trace = test::play(scenario);
    ASSERT_EQ(trace.exitCode, 0) << trace.messages;
    int halted = 0;
    for (const QJsonObject& line : trace.lines) {
        if (!line.contains(QLatin1String("tick"))) {
            continue;
        }
        const bool halt = test::at(line, "state.sprayTicksTotal").toInt() > 0;
        halted += halt ? 1 : 0;
        for (const char* name : {"lblHalt", "txthalt"}) {
            ASSERT_EQ(test::at(line, QStringLiteral("controls.operate4AllSpHalt.%1.visible")
                                         .arg(QLatin1String(name)))
                          .toBool(),
                      halt)
                << name << " at step " << test::at(line, "step").toInt() << " tick "
                << test::at(line, "tick").toInt();
        }
    }
    EXPECT_EQ(halted, 118 + 119 + 28 + 118);
}

}  // namespace
}  // namespace vornell
