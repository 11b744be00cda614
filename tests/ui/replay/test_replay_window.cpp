// The Replay window: its frames are the operation screen's, a run tried again from a tick
// goes on exactly as the run it came from, and runs reach it from their files and records.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "core/replay/key_moments.h"
#include "core/replay/replay.h"
#include "core/replay/script.h"
#include "core/session/kept_runs.h"
#include "support/record_hash.h"
#include "support/run.h"
#include "support/session_play.h"
#include "ui/chain/result5.h"
#include "ui/replay/replay_window.h"
#include "ui/session/runs_model.h"
#include "ui/session/runs_window.h"

namespace vornell {
namespace {

struct Way {
    Organisation organisation;
    test::Choice choice;
};

const std::vector<Way>& ways() {
    static const std::vector<Way> all{
        {Organisation::AllSprayMoveOn, {.team = "optSix", .cont = true, .sight = 20}},
        {Organisation::AllSprayHalt, {.team = "optFive", .sight = 12}},
        {Organisation::DedicatedHalt, {.team = "optFive", .sprayer = true, .sight = 15}},
        {Organisation::DedicatedMoveOn,
         {.team = "optSix", .sprayer = true, .cont = true, .sight = 15}},
        {Organisation::Vehicles, {.vehicle = true, .team = "optTwo", .sight = 35}},
    };
    return all;
}

// The view's pixels: the operation screen's client area left of its controls.
QImage viewOf(QWidget* w) {
    return w->grab(QRect(0, 0, 650, 573)).toImage().convertToFormat(QImage::Format_RGB32);
}

// Frames: a run played on the real screen with clicks now and then, pictured at a few
// ticks; the Replay of its script shows, at each of them, the same pixels over the view.
TEST(ReplayWindow, FramesAreTheOperationScreensOwn) {
    std::mt19937 pick(515);
    for (const Way& way : ways()) {
        SCOPED_TRACE(factsOf(way.organisation).screen);
        test::Run run = test::startRun(pick(), way.choice);
        ASSERT_NE(run.screen, nullptr);
        const QList<QAbstractButton*> buttons = test::rulesButtons(run.screen);
        std::vector<std::pair<int, QImage>> frames{{0, viewOf(run.screen)}};
        for (int t = 1; t <= 400 && run.screen->running(); ++t) {
            if (pick() % 9 == 0) {
                test::clickSomeButtons(pick, buttons);
            }
            run.tick();
            if (pick() % 40 == 0) {
                frames.emplace_back(run.chain->runScript().ticks, viewOf(run.screen));
            }
        }
        ReplayWindow replay;
        ASSERT_TRUE(replay.showRun(run.chain->runScript(), "run 1"));
        // Backwards too: a seek to an earlier tick stands the view there again.
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            replay.showTick(it->first);
            EXPECT_EQ(viewOf(&replay), it->second) << "tick " << it->first;
        }
    }
}

// Plays the events of script that came before ticks first + 1 .. last + 1 on screen, with
// its ticks between them, as the trainee clicked them.
void playOn(OperationScreen& screen, const RunScript& script, int first, int last) {
    int t = first;
    for (const ScriptEvent& e : script.events) {
        if (e.beforeTick <= first || e.beforeTick > last + 1) {
            continue;
        }
        for (; t < e.beforeTick - 1; ++t) {
            screen.timerTick();
        }
        test::click(&screen, e.control);
    }
    for (; t < last; ++t) {
        screen.timerTick();
    }
}

// Try again from tick t: the operation screen of the run's organisation opens as the top
// window under its usual name, standing where the run stood. With the original's clicks
// from t on it ends in the original's record, with the original's results; with none, it
// plays as the headless run from that state does. Either way it is a run of its own.
TEST(ReplayWindow, TryAgainGoesOnAsTheRunFromThatTick) {
    std::mt19937 pick(88);
    for (const Way& way : ways()) {
        SCOPED_TRACE(factsOf(way.organisation).screen);
        QTemporaryDir dir;
        test::ScriptedDialogs answers;
        answers.recordFolder = dir.path();
        const std::uint32_t seed = pick();
        Session session(seed, answers.dialogs());
        session.start();
        test::playSessionRun(session, way.choice, 420);
        ASSERT_EQ(session.runs().size(), 1u);
        const std::uint64_t originalEnd = test::recordHash(session.chain().state());
        const ScriptReading read = scriptFromText(session.runs()[0].script);
        ASSERT_TRUE(read.script);
        const RunScript original = *read.script;
        const int from = 100 + static_cast<int>(pick() % 250);

        // The same clicks from the tick on.
        test::click(session.chain().top(), "cmdReplay");
        ASSERT_EQ(session.top(), session.replayWindow());
        session.replayWindow()->showTick(from);
        test::click(session.replayWindow(), "cmdTryAgain");
        OperationScreen* screen = session.chain().operationScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(session.top(), screen);
        EXPECT_EQ(screen->objectName().toStdString(), factsOf(way.organisation).screen);
        EXPECT_EQ(session.windows(), std::vector<QWidget*>{screen});
        playOn(*screen, original, from, original.ticks);
        ASSERT_EQ(session.runs().size(), 2u) << "the Next came with the original's clicks";
        EXPECT_EQ(test::recordHash(session.chain().state()), originalEnd);
        const RunRecord& again = session.runs()[1];
        EXPECT_EQ(again.results, session.runs()[0].results);
        ASSERT_TRUE(again.triedFrom);
        EXPECT_EQ(again.triedFrom->of, "run 1");
        EXPECT_EQ(again.triedFrom->tick, from);
        EXPECT_EQ(scriptFromText(again.script).script, original)
            << "the run tried again is the original's script again";

        // No clicks from the tick on: the headless run from that state.
        session.openReplay(0);
        session.replayWindow()->showTick(from);
        HeadlessRun headless = Replayer(original).at(from);
        test::click(session.replayWindow(), "cmdTryAgain");
        screen = session.chain().operationScreen();
        for (int t = 0; t < 200; ++t) {
            screen->timerTick();
            headless.tick();
        }
        EXPECT_EQ(test::recordHash(session.chain().state()), test::recordHash(headless.record()));
        EXPECT_TRUE(screen->controls() == headless.controls());
        EXPECT_EQ(session.chain().runLog().observations, headless.log()->observations);
    }
}

// Save run... writes a run file that Open run... shows again; a file that is refused is
// told and leaves the Replay as it was. The kept runs hold each run's script, so the
// Runs window replays a run of an earlier day too, and the table names a run tried again.
TEST(ReplayWindow, RunFilesKeptScriptsAndTheRunsTable) {
    QTemporaryDir dir;
    test::ScriptedDialogs answers;
    answers.recordFolder = dir.filePath("kept");
    const QString saved = dir.filePath("run.json");
    answers.paths = {saved};
    Session session(31337, answers.dialogs());
    session.start();
    test::playSessionRun(session, ways()[0].choice, 300);
    QWidget* results = session.chain().top();
    test::click(results, "cmdSaveRun");
    ASSERT_TRUE(QFile::exists(saved));

    answers.paths = {saved};
    test::click(session.chain().top(), "cmdRuns");
    test::click(session.runsWindow(), "cmdOpenRun");
    ASSERT_EQ(session.top(), session.replayWindow());
    EXPECT_EQ(session.replayWindow()->runName(), "run.json");

    // One click moved a tick later: its script no longer plays to what the file states.
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject script = json["script"].toObject();
    QJsonArray events = script["events"].toArray();
    ASSERT_FALSE(events.isEmpty());
    QJsonObject first = events[0].toObject();
    first["tick"] = first["tick"].toInt() + 1;
    events[0] = first;
    script["events"] = events;
    json["script"] = script;
    const QString altered = dir.filePath("altered.json");
    const QString foreign = dir.filePath("foreign.json");
    QFile out(altered);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(json).toJson());
    out.close();
    QFile other(foreign);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("{\"rows\": []}");
    other.close();
    for (const QString& refused : {altered, foreign}) {
        answers.paths = {refused};
        answers.told.clear();
        EXPECT_FALSE(session.openRunFile(session.runsWindow()));
        ASSERT_EQ(answers.told.size(), 1u);
        EXPECT_TRUE(answers.told[0].contains(QFileInfo(refused).fileName()))
            << answers.told[0].toStdString();
        EXPECT_EQ(session.replayWindow()->runName(), "run.json") << "nothing changed";
    }

    // Kept beside the kept runs, by the run's key.
    const KeptRuns kept = readKeptRuns(answers.recordFolder);
    ASSERT_EQ(kept.rows.size(), 1u);
    const std::map<QString, QByteArray> scripts = readKeptScripts(answers.recordFolder);
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts.begin()->first, runKey(kept.header, kept.rows[0]));
    EXPECT_EQ(scripts.begin()->second, session.runs()[0].script);
    EXPECT_TRUE(session.openKeptReplay(0));
    EXPECT_EQ(session.replayWindow()->runName(), "kept run 1 of " + session.runs()[0].fieldCode);

    // Tried again from 1:00 (the moving line's 150 ticks at 2.5 a second).
    session.openReplay(0);
    session.replayWindow()->showTick(150);
    test::click(session.replayWindow(), "cmdTryAgain");
    test::click(session.chain().operationScreen(), "cmdNext");
    ASSERT_EQ(session.runs().size(), 2u);
    session.openRuns();
    const QAbstractItemModel* table = session.runsWindow()->table()->model();
    const int last = table->columnCount() - 1;
    EXPECT_EQ(table->headerData(last, Qt::Horizontal).toString(), "Tried again\nfrom");
    EXPECT_EQ(table->index(0, last).data().toString(), "");
    EXPECT_EQ(table->index(1, last).data().toString(),
              session.runs()[1].triedFrom->clock + " of run 1");
}

// The perfect crew from a tick: its track starts where the line stood, the timeline
// reaches its end, and its finds stand beside the trainee's.
TEST(ReplayWindow, PerfectCrewFromHere) {
    test::Run run = test::startRun(4242, ways()[0].choice);
    run.tick(500);
    ReplayWindow replay;
    ASSERT_TRUE(replay.showRun(run.chain->runScript(), "run 1"));
    replay.showTick(200);
    test::click(&replay, "cmdCrewFromHere");
    ASSERT_TRUE(replay.crew());
    EXPECT_EQ(replay.crew()->fromTick, 200);
    auto* slider = replay.findChild<QScrollBar*>("hsbTick");
    EXPECT_EQ(slider->maximum(), std::max(500, 200 + replay.crew()->ticks));
    const std::string said = test::text(&replay, "lblCrew");
    EXPECT_NE(said.find("you found"), std::string::npos) << said;
    EXPECT_NE(said.find("the perfect crew"), std::string::npos) << said;
    test::drag(&replay, "hsbTick", slider->maximum());
    EXPECT_EQ(replay.tick(), slider->maximum());
}

QStringList rowsOf(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        rows.push_back(list->item(i)->text());
    }
    return rows;
}

QStringList textsOf(const std::vector<KeyMoment>& moments) {
    QStringList texts;
    for (const KeyMoment& m : moments) {
        texts.push_back(m.text);
    }
    return texts;
}

// Key moments: the list holds the run's moments in their order, Misses only keeps the
// misses alone, and a click or Return on a row shows that moment's tick as a replay stood
// there shows it.
TEST(ReplayWindow, KeyMomentsAreListedFilteredAndAClickAway) {
    // A halting line sprayed now and then: finds and halts beside the misses.
    test::Run run = test::startRun(2718, ways()[1].choice);
    for (int t = 0; t < 900 && run.screen->running(); t += 150) {
        run.click("chk" + std::to_string(1 + t / 150 % 5) + "Spray");
        run.tick(150);
    }
    const RunScript script = run.chain->runScript();
    const ReplayedRun replayed = replayScript(script);
    ASSERT_TRUE(replayed.run);
    const std::vector<KeyMoment> moments = keyMoments(*replayed.run->log());
    const std::vector<KeyMoment> misses = missesOnly(moments);
    ASSERT_FALSE(misses.empty()) << textsOf(moments).join(u'\n').toStdString();
    ASSERT_GT(moments.size(), misses.size() + 1);
    ASSERT_NE(moments.front().tick, misses.back().tick);

    ReplayWindow replay;
    ASSERT_TRUE(replay.showRun(script, "run 1"));
    replay.show();
    auto* list = replay.findChild<QListWidget*>("lstMoments");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rowsOf(list), textsOf(moments));
    test::click(&replay, "chkMissesOnly");
    EXPECT_EQ(rowsOf(list), textsOf(misses));

    ReplayWindow stood;
    ASSERT_TRUE(stood.showRun(script, "run 1"));
    const auto showsAsStood = [&](int t) {
        EXPECT_EQ(replay.tick(), t);
        stood.showTick(t);
        EXPECT_EQ(viewOf(&replay), viewOf(&stood)) << "tick " << t;
        EXPECT_EQ(test::text(&replay, "lblTick"), test::text(&stood, "lblTick"));
    };
    // A click on the last miss's row.
    QListWidgetItem* last = list->item(list->count() - 1);
    list->scrollToItem(last);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(last).center());
    showsAsStood(misses.back().tick);
    // Return on the first row of the whole list, the filter off again.
    test::click(&replay, "chkMissesOnly");
    ASSERT_EQ(list->count(), static_cast<int>(moments.size()));
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    showsAsStood(moments.front().tick);
}

}  // namespace
}  // namespace vornell
