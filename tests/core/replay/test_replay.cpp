#include <gtest/gtest.h>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/crews/click.h"
#include "core/replay/record_digest.h"
#include "core/replay/replay.h"
#include "core/replay/script.h"
#include "support/record_hash.h"
#include "support/script.h"

namespace vornell {
namespace {

// A selection for each organisation, the team varied by the pick.
Selection selectionFor(Organisation o, std::mt19937& pick) {
    const int sight = 5 + static_cast<int>(pick() % 40);
    switch (o) {
        case Organisation::Vehicles:
            return {.vehicle = true, .team = 1 + static_cast<int>(pick() % 2), .sight = sight};
        case Organisation::AllSprayMoveOn:
            return {.team = 4 + static_cast<int>(pick() % 3), .cont = true, .sight = sight};
        case Organisation::AllSprayHalt:
            return {.team = 4 + static_cast<int>(pick() % 3), .sight = sight};
        case Organisation::DedicatedHalt:
        case Organisation::DedicatedMoveOn:
            break;
    }
    Selection s{.team = 4 + static_cast<int>(pick() % 3),
                .sprayer = true,
                .cont = o == Organisation::DedicatedMoveOn,
                .sight = sight};
    // Now and then the team chosen after the box was checked: all of it searches.
    if (pick() % 4 == 0) {
        s.searchers = s.team;
    }
    return s;
}

// What a tick's state is compared by: the record, the controls, the patches in sight.
struct TickState {
    std::uint64_t record = 0;
    Controls controls;
    SeenPatches seen;

    friend bool operator==(const TickState&, const TickState&) = default;
};

TickState stateOf(const HeadlessRun& run) {
    return {test::recordHash(run.record()), run.controls(), run.seen()};
}

// A random run of organisation o played headless as a person might play it: between ticks
// no click most of the time, else a few, on any box or option, now and then Next or an aid
// (a pause, a speed, the sight squares). Returns its script and the state after each tick
// (and, last, as it ended).
RunScript randomRun(Organisation o, std::mt19937& pick, std::vector<TickState>& states) {
    RunScript script{.seed = static_cast<std::uint32_t>(pick()),
                     .selection = selectionFor(o, pick)};
    const int ticks = pick() % 8 == 0 ? 2400 : 1 + static_cast<int>(pick() % 400);
    HeadlessRun run(script.seed, script.selection);
    const std::vector<std::string> names = clickableNames(o);
    const std::vector<std::string> aids{"chkSight", "cmdPause", "optSpeed2", "optSpeed4"};
    const std::string next = o == Organisation::AllSprayMoveOn || o == Organisation::Vehicles
                                 ? "cmdNext"
                                 : "cmdContinue";
    states.clear();
    states.push_back(stateOf(run));
    const auto events = [&](int beforeTick) {
        if (pick() % 6 != 0) {
            return;
        }
        for (int n = 1 + static_cast<int>(pick() % 3); n > 0; --n) {
            const unsigned kind = pick() % 40;
            std::string name;
            if (kind == 0) {
                name = next;
                run.next();
            } else if (kind < 4) {
                name = aids[pick() % aids.size()];
            } else {
                name = names[pick() % names.size()];
                if (!applyClick(o, run.controls(), name)) {
                    continue;
                }
            }
            script.events.push_back(
                {.beforeTick = beforeTick, .control = name, .aid = isAidControl(name)});
        }
    };
    for (int t = 1; t <= ticks; ++t) {
        events(t);
        if (!run.tick()) {
            break;
        }
        script.ticks = t;
        states.push_back(stateOf(run));
    }
    events(script.ticks + 1);
    states.push_back(stateOf(run));
    return script;
}

// Replay identity: for every organisation, seeded random runs replayed from their scripts,
// through the script's text, give the original record, controls and sightings at every
// tick, and at the end.
TEST(Replay, RandomRunsPlayAgainFromTheirScripts) {
    constexpr int kRunsPerOrganisation = 200;
    for (const OrganisationFacts& facts : organisationTable()) {
        const Organisation o = facts.organisation;
        std::mt19937 pick(static_cast<std::uint32_t>(o) + 17);
        for (int r = 0; r < kRunsPerOrganisation; ++r) {
            std::vector<TickState> states;
            const RunScript original = randomRun(o, pick, states);
            const ScriptReading read = scriptFromText(scriptText(original));
            ASSERT_TRUE(read.script) << read.problem.toStdString();
            ASSERT_EQ(*read.script, original);
            ScriptPlayer player(std::make_shared<const RunScript>(*read.script),
                                {.keepLog = false});
            SCOPED_TRACE(std::string(facts.screen) + " run " + std::to_string(r));
            ASSERT_TRUE(stateOf(player.run()) == states[0]);
            while (player.step()) {
                ASSERT_TRUE(stateOf(player.run()) == states[player.tick()])
                    << "tick " << player.tick();
            }
            ASSERT_TRUE(player.problem().isEmpty()) << player.problem().toStdString();
            ASSERT_EQ(player.tick(), original.ticks);
            ASSERT_TRUE(player.finish());
            EXPECT_TRUE(stateOf(player.run()) == states.back());
        }
    }
}

// The golden runs, played from scripts, end in their golden records: the digest a run file
// states is the golden tests' hash.
TEST(Replay, GoldenScriptsEndInTheGoldenRecords) {
    for (const test::GoldenRun& golden : test::goldenRuns()) {
        RunScript script{.seed = golden.script.seed,
                         .selection = golden.script.selection,
                         .ticks = golden.script.ticks};
        for (const test::ScriptedClick& c : golden.script.clicks) {
            script.events.push_back({.beforeTick = c.at + 1, .control = c.name});
        }
        const ReplayedRun replayed = replayScript(script);
        ASSERT_TRUE(replayed.run) << replayed.problem.toStdString();
        EXPECT_EQ(recordDigest(replayed.run->record()), golden.hash) << golden.script.name;
    }
}

// A script that cannot play says where and why; the run up to there is the script's.
TEST(Replay, ScriptsThatDoNotPlaySayWhy) {
    const Selection sixMoving{.team = 6, .cont = true, .sight = 15};
    struct Case {
        const char* name;
        RunScript script;
        const char* problem;
    };
    const Case cases[] = {
        {"a box of a searcher the team lacks",
         {.seed = 3,
          .selection = {.team = 4, .cont = true, .sight = 15},
          .events = {{.beforeTick = 5, .control = "chk6Spray"}},
          .ticks = 10},
         "before tick 5 it clicks chk6Spray, which the screen does not show"},
        {"ticks past the halting line's end",
         {.seed = 3, .selection = {.team = 6, .sight = 15}, .ticks = 30000},
         "the run stops at tick"},
        {"a whole script", {.seed = 3, .selection = sixMoving, .ticks = 10}, ""},
    };
    for (const Case& c : cases) {
        const ReplayedRun replayed = replayScript(c.script);
        EXPECT_EQ(replayed.run.has_value(), c.problem[0] == '\0') << c.name;
        EXPECT_TRUE(c.problem[0] == '\0'
                        ? replayed.problem.isEmpty()
                        : replayed.problem.startsWith(QString::fromLatin1(c.problem)))
            << c.name << ": " << replayed.problem.toStdString();
    }
}

// The selection as the record holds it: the order of the choices shows only where the
// team was chosen after the sprayer box was checked.
TEST(Replay, SelectionLeftInTheRecord) {
    SimulationState s;
    s.teamSize = 5;
    s.sightDistance = 12;
    s.searcherCount = 4;
    Selection left = selectionLeft(Organisation::DedicatedHalt, s);
    EXPECT_EQ(left.team, 5);
    EXPECT_TRUE(left.sprayer);
    EXPECT_FALSE(left.cont);
    EXPECT_EQ(left.sight, 12);
    EXPECT_FALSE(left.searchers);
    s.searcherCount = 5;
    EXPECT_EQ(selectionLeft(Organisation::DedicatedMoveOn, s).searchers, 5);
    EXPECT_FALSE(selectionLeft(Organisation::AllSprayHalt, s).searchers);
    s.searcherCount = 4;  // the box checked, then unchecked: four search, none sprays
    EXPECT_EQ(selectionLeft(Organisation::AllSprayHalt, s).searchers, 4);
}

// The aids a script notes, as the screen notes them.
TEST(Replay, AidsOfAScript) {
    RunScript script;
    EXPECT_EQ(aidsOf(script), RunAids{});
    for (const char* name :
         {"cmdPause", "cmdPause", "optSpeed4", "optSpeed2", "cmdPause", "chkSight", "chkSight"}) {
        script.events.push_back({.beforeTick = 1, .control = name, .aid = true});
    }
    EXPECT_EQ(aidsOf(script), (RunAids{.sightSquares = true, .pauses = 2, .fastestSpeed = 4}));
}

// The detection goes with the script; a script from before the choice played the rules.
TEST(Replay, DetectionGoesWithTheScript) {
    const RunScript hard{
        .seed = 7, .selection = {.team = 5, .sight = 15, .detection = Detection::Hard}, .ticks = 9};
    const QByteArray text = scriptText(hard);
    EXPECT_TRUE(text.contains(R"("detection":"hard")")) << text.toStdString();
    EXPECT_TRUE(scriptFromText(text).script == hard);
    QByteArray older = text;
    older.replace(R"(,"detection":"hard")", "");
    ASSERT_NE(older, text);
    const ScriptReading read = scriptFromText(older);
    ASSERT_TRUE(read.script) << read.problem.toStdString();
    EXPECT_EQ(read.script->selection.detection, Detection::Sure);
}

// Scripts whose text is wrong are refused with the reason.
TEST(Replay, ScriptTextsRefused) {
    const RunScript good{.seed = 7,
                         .selection = {.team = 5, .sight = 15},
                         .events = {{.beforeTick = 3, .control = "chk2Spray"},
                                    {.beforeTick = 3, .control = "cmdPause", .aid = true}},
                         .ticks = 9};
    const QByteArray text = scriptText(good);
    ASSERT_TRUE(scriptFromText(text).script == good);
    struct Case {
        const char* from;
        const char* to;
        const char* problem;
    };
    const Case cases[] = {
        {R"("chk2Spray","tick":3)", R"("chk2Spray","tick":11)", "event 1 has no tick from 1 to 10"},
        {R"("cmdPause","tick":3)", R"("cmdPause","tick":2)",
         "event 2 comes before the event ahead of it"},
        {"chk2Spray", "chkStay2", "event 1 clicks \"chkStay2\", which operate4AllSpHalt's"},
        {R"("aid":true,)", "", "event 2 is an aid but not marked as one"},
        {R"("seed":7)", R"("seed":8)", "its field code does not match its seed"},
        {R"("team":5)", R"("team":7)", "its selection's team or sight is out of range"},
        {R"("organisation":"operate4AllSpHalt")", R"("organisation":"Vehicle4")",
         "its organisation does not match its selection"},
        {R"("ticks":9)", R"("ticks":-1)", "its count of ticks is not a whole number"},
        {R"("detection":"sure")", R"("detection":"often")",
         "its selection's detection is not sure, easy, average or hard"},
        {R"("detection":"sure")", R"("detection":2)",
         "its selection's detection is not sure, easy, average or hard"},
    };
    for (const Case& c : cases) {
        QByteArray changed = text;
        ASSERT_TRUE(changed.contains(c.from)) << c.from << " in " << text.toStdString();
        changed.replace(c.from, c.to);
        const ScriptReading read = scriptFromText(changed);
        EXPECT_FALSE(read.script) << c.from;
        EXPECT_TRUE(read.problem.startsWith(QString::fromLatin1(c.problem)))
            << c.from << ": " << read.problem.toStdString();
    }
}

// Seeking: the state at any tick, in any order, is the state a straight play reaches, the
// drawn view included, for every organisation (halts among them): the first seek after
// opening goes to the last tick, far from any view drawn yet, and later ones land before,
// on and after the snapshots, near and far from the last.
TEST(Replay, SeekingGivesEveryTickAsAStraightPlay) {
    for (const OrganisationFacts& facts : organisationTable()) {
        SCOPED_TRACE(facts.screen);
        std::mt19937 pick(99 + static_cast<std::uint32_t>(facts.organisation));
        std::vector<TickState> states;
        RunScript script;
        do {
            script = randomRun(facts.organisation, pick, states);
        } while (script.ticks < 600);
        constexpr int kEvery = Replayer::kSnapshotEvery;
        std::vector<int> ticks{script.ticks, 0,          kEvery,          kEvery - 1, 1,
                               kEvery + 1,   5 * kEvery, script.ticks - 1};
        for (int i = 0; i < 60; ++i) {
            ticks.push_back(static_cast<int>(pick() % static_cast<unsigned>(script.ticks + 1)));
        }
        // The straight play, with the views of the ticks to be sought.
        ScriptPlayer straight(std::make_shared<const RunScript>(script), {.draw = true});
        std::map<int, QImage> views{{0, straight.run().canvas()->image().copy()}};
        while (straight.step()) {
            if (std::find(ticks.begin(), ticks.end(), straight.tick()) != ticks.end()) {
                views[straight.tick()] = straight.run().canvas()->image().copy();
            }
        }
        Replayer replayer(script, {.draw = true});
        ASSERT_TRUE(replayer.problem().isEmpty());
        ASSERT_EQ(replayer.lastTick(), script.ticks);
        for (const int t : ticks) {
            const HeadlessRun& run = replayer.at(t);
            EXPECT_TRUE(stateOf(run) == states[t]) << "tick " << t;
            EXPECT_TRUE(run.canvas()->image() == views[t]) << "tick " << t;
        }
        EXPECT_TRUE(stateOf(replayer.end()) == states.back());
    }
}

}  // namespace
}  // namespace vornell
