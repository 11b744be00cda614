// The run's log: what it observes of the record after each tick, and that it only watches.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/debrief/swept.h"
#include "core/operation/run_observation.h"
#include "support/fixture.h"
#include "support/organisations.h"
#include "support/run.h"
#include "support/trainee.h"
#include "ui/chain/screen_chain.h"
#include "ui/debrief/debrief_map.h"

namespace vornell {
namespace {

using test::Choice;
using test::Fixture;
using test::startRun;

// Two searchers of sight 10 m (sightPx 20) at x 60 and 100, view at 1000: the strip is
// x 40..120.
struct LoggedLine {
    Fixture f{2, 10, 1000};
    RunLog log;

    void start(bool sprayer = false) { startRunLog(log, footLogTeam(f.s, sprayer), f.s); }
    // A tick as far as the log can tell: the view moves on and the log looks.
    void tick() {
        f.s.scrollY = static_cast<i16>(f.s.scrollY - 1);
        observeRun(log, f.s);
    }
};

TEST(RunLog, FollowsTheTeamOnTheGroundAndTheSprayerOnlyWhereThereIsOne) {
    Fixture f(3, 10, 1000);
    f.s.sprayerX = 150;
    f.s.sprayerY = 240;
    RunLog log;
    startRunLog(log, footLogTeam(f.s, true), f.s);
    f.searcherAt(2, 97, 230);  // drifted 3 px and 30 px behind
    f.s.scrollY = 990;
    observeRun(log, f.s);
    EXPECT_EQ(log.team.members, 3);
    EXPECT_EQ(log.team.strip.left, 40);
    EXPECT_EQ(log.team.strip.right, 160);
    EXPECT_EQ(log.tracks[2], (std::vector<FieldPoint>{{100, 1200}, {97, 1220}}));
    EXPECT_EQ(log.tracks[3], (std::vector<FieldPoint>{{140, 1200}, {140, 1190}}));
    EXPECT_TRUE(log.tracks[4].empty());  // parked: not in the team
    EXPECT_EQ(log.sprayerTrack, (std::vector<FieldPoint>{{150, 1240}, {150, 1230}}));
    EXPECT_EQ(log.observations, 2);

    RunLog noSprayer;
    startRunLog(noSprayer, footLogTeam(f.s, false), f.s);
    EXPECT_TRUE(noSprayer.sprayerTrack.empty());
}

// The four fates, each observed as a run would make it.
// The chain's log follows the search team on every organisation, and the dedicated
// sprayer on the two that have one; the vehicles in use on the vehicle screen.
TEST(RunLog, FollowsWhoWalksOnEachOrganisation) {
    Fixture f(5, 15);
    for (const auto& [organisation, sprayer] : {std::pair{FootOrganisation::AllSprayMoveOn, false},
                                                std::pair{FootOrganisation::AllSprayHalt, false},
                                                std::pair{FootOrganisation::DedicatedMoveOn, true},
                                                std::pair{FootOrganisation::DedicatedHalt, true}}) {
        const LogTeam team = footLogTeamFor(organisation, f.s);
        EXPECT_EQ(team.members, 5);
        EXPECT_EQ(team.sprayer, sprayer);
        EXPECT_FALSE(team.vehicles);
        EXPECT_EQ(team.strip.left, 30);
        EXPECT_EQ(team.strip.right, 330);
    }
    f.s.sightPx = 60;
    for (const auto& [count, members, right] :
         {std::tuple{0, 0, -1}, std::tuple{1, 1, 210}, std::tuple{2, 2, 330}}) {
        f.s.searcherCount = static_cast<i16>(count);
        const LogTeam team = vehicleLogTeam(f.s);
        EXPECT_EQ(team.members, members);
        EXPECT_TRUE(team.vehicles);
        EXPECT_FALSE(team.sprayer);
        EXPECT_EQ(team.strip.right, right);
        EXPECT_EQ(team.strip.empty(), count == 0);
    }
}

TEST(RunLog, ObservesTheFourKindsOfPatch) {
    LoggedLine line;
    Fixture& f = line.f;
    const int inSightAtStart = f.patchAt(70, 190);   // in searcher 1's square, in the strip
    const int offTheStrip = f.patchAt(25, 200);      // left of the strip's x 40
    const int seenNotSprayed = f.patchAt(110, 215);  // in searcher 2's square
    const int farAhead = f.patchAt(90, -300);        // in the strip, never near anyone
    const int unplaced = f.patchAt(0, -1000);        // at field (0, 0)
    line.start();
    EXPECT_TRUE(line.log.patches[inSightAtStart].seen);
    EXPECT_FALSE(line.log.patches[offTheStrip].seen);
    EXPECT_FALSE(line.log.patches[unplaced].placed);

    // Searcher 1 sprays the first; then it drifts far left, sees the second and sprays it.
    f.s.patchX[inSightAtStart] = kSprayedX;
    line.tick();
    f.searcherAt(1, 30, 200);
    line.tick();
    EXPECT_TRUE(line.log.patches[offTheStrip].seen);
    f.s.patchX[offTheStrip] = kSprayedX;
    line.tick();

    const LoggedPatch& first = line.log.patches[inSightAtStart];
    EXPECT_TRUE(first.found);
    EXPECT_EQ(first.foundAt, (FieldPoint{70, 1190}));
    EXPECT_EQ(line.log.patches[offTheStrip].foundAt, (FieldPoint{25, 1200}));
    const LoggedPatch& missed = line.log.patches[seenNotSprayed];
    EXPECT_TRUE(missed.seen);
    EXPECT_FALSE(missed.found);
    EXPECT_FALSE(line.log.patches[farAhead].seen);
    EXPECT_FALSE(line.log.patches[farAhead].found);
    EXPECT_EQ(line.log.observations, 4);
}

// Seeing is the sight square at the places after the tick, both bounds included. The
// field moves 1 px down the view in a tick, bringing the patches ahead closer.
TEST(RunLog, SeesExactlyToTheEdgeOfTheSightSquare) {
    LoggedLine line;
    const int corner = line.f.patchAt(40, 179);  // 20 px left, 20 px ahead after a tick
    const int beyond = line.f.patchAt(39, 179);  // 21 px left
    const int ahead = line.f.patchAt(60, 178);   // 21 px ahead after a tick
    line.start();
    EXPECT_FALSE(line.log.patches[corner].seen);  // 21 px ahead before the tick
    line.tick();
    EXPECT_TRUE(line.log.patches[corner].seen);
    EXPECT_FALSE(line.log.patches[beyond].seen);
    EXPECT_FALSE(line.log.patches[ahead].seen);
}

// Which patches in sight the log notes as asked for: a checked Spray box that took nothing
// (its member neither was nor became busy) counts for every patch showing; a busy member's
// checked box counts for the patches in its own square only; no box, no note.
TEST(RunLog, NotesAPatchAsAskedForWhenACheckedSprayBoxCouldNotTakeIt) {
    struct Row {
        const char* why;
        int box;  // whose Spray box is checked as the tick begins; 0 for none
        bool busyBefore;
        bool busyAfter;
        bool nearAsked;  // note for the patch in searcher 1's square
        bool farAsked;   // note for the patch in searcher 2's square
    };
    for (const Row& row : {
             Row{"no box checked", 0, false, false, false, false},
             Row{"looking out in vain", 1, false, false, true, true},
             Row{"took another patch this tick", 1, false, true, true, false},
             Row{"busy, box still checked", 1, true, true, true, false},
             Row{"busy until this tick", 1, true, false, true, false},
             Row{"busy searcher 2 sees the far patch", 2, true, true, false, true},
         }) {
        LoggedLine line;
        const int near = line.f.patchAt(70, 190);  // in searcher 1's square only
        const int far = line.f.patchAt(110, 215);  // in searcher 2's square only
        line.start();
        line.log.busy[row.box] = row.busyBefore;
        line.log.busy[0] = false;
        line.f.s.sprayBusy[row.box] = static_cast<i16>(row.busyAfter ? 1 : 0);
        line.f.s.sprayBusy[0] = 0;
        SprayAsked asked{};
        asked[row.box] = row.box != 0;
        line.f.s.scrollY = static_cast<i16>(line.f.s.scrollY - 1);
        observeRun(line.log, line.f.s, asked);
        EXPECT_TRUE(line.log.patches[near].seen) << row.why;
        EXPECT_EQ(line.log.patches[near].sprayAsked, row.nearAsked) << row.why;
        EXPECT_EQ(line.log.patches[far].sprayAsked, row.farAsked) << row.why;
        EXPECT_EQ(line.log.busy[row.box], row.box != 0 && row.busyAfter) << row.why;
    }
}

// A patch out of every sight is never noted, however the boxes stand; a note once made
// stays when the patch goes out of sight again.
TEST(RunLog, AsksForAPatchOnlyWhileItShows) {
    LoggedLine line;
    const int ahead = line.f.patchAt(90, -300);
    const int near = line.f.patchAt(70, 190);
    line.start();
    SprayAsked asked{};
    asked[1] = true;
    observeRun(line.log, line.f.s, asked);
    EXPECT_FALSE(line.log.patches[ahead].sprayAsked);
    EXPECT_TRUE(line.log.patches[near].sprayAsked);
    line.f.searcherAt(1, 300, 200);
    line.f.searcherAt(2, 340, 200);
    line.tick();
    EXPECT_TRUE(line.log.patches[near].sprayAsked);
}

// A run with the log and the same run without it: the same record and the same view after
// every step, ticks and clicks alike. The log of the second run holds only its start.
using Organisation = test::OrganisationCase;

class LogOnlyWatches : public ::testing::TestWithParam<Organisation> {};

// What the operation screen's named controls show, as the runner's trace reports them.
std::map<std::string, std::string> shownControls(QWidget* screen) {
    std::map<std::string, std::string> shown;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        std::string state = w->isHidden() ? "hidden" : "shown";
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            state += b->isChecked() ? " checked" : "";
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            state += " " + l->text().toStdString();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            state += " " + e->text().toStdString();
        }
        shown[w->objectName().toStdString()] = state;
    }
    return shown;
}

TEST_P(LogOnlyWatches, SameRecordAndViewWithAndWithoutTheLog) {
    const Organisation& o = GetParam();
    auto kept = startRun(31, o.choice);
    auto bare = startRun(31, o.choice);
    bare.screen->keepLog(nullptr);
    const std::vector<std::pair<int, std::string>> script{
        {150, "chkShow"}, {40, "chkShow"}, {300, ""}, {400, ""}, {900, ""}};
    int ticks = 0;
    for (const auto& [n, name] : script) {
        for (int i = 0; i < n; ++i) {
            test::playWithTrainee(kept, 1, o.members);
            test::playWithTrainee(bare, 1, o.members);
            ASSERT_EQ(test::recordHash(kept.state()), test::recordHash(bare.state()))
                << o.name << " after tick " << ticks + i + 1;
        }
        ticks += n;
        if (!name.empty()) {
            kept.click(name);
            bare.click(name);
        }
        EXPECT_EQ(kept.screen->canvas().image(), bare.screen->canvas().image()) << o.name;
        EXPECT_EQ(shownControls(kept.screen), shownControls(bare.screen)) << o.name;
    }
    EXPECT_GT(kept.state().patchesSprayed, 0) << o.name;
    EXPECT_EQ(kept.chain->runLog().observations, 1 + ticks) << o.name;
    EXPECT_EQ(bare.chain->runLog().observations, 1) << o.name;
}

INSTANTIATE_TEST_SUITE_P(OnMain, LogOnlyWatches, ::testing::ValuesIn(test::organisationCases()),
                         test::caseName);

TEST(RunLog, StopsWhenTheResultsOpen) {
    auto run = startRun(31, Choice{.team = "optFive", .cont = true, .sight = 15});
    run.tick(100);
    run.click("cmdNext");
    run.tick(10);  // the run is over beneath the results, and so is the log
    test::click(run.chain->top(), "cmdDebrief");
    ASSERT_EQ(run.chain->top()->objectName(), "Debrief");
    run.tick(50);
    EXPECT_EQ(run.chain->runLog().observations, 101);
    EXPECT_EQ(run.chain->runLog().tracks[1].size(), 101u);
}

// Every place after every tick, as a log that stores all of them would hold it; the
// patches are left to the real log.
void followEveryTick(RunLog& all, const SimulationState& s) {
    for (int k = 1; k <= all.team.members; ++k) {
        all.tracks[k].push_back({s.searcherX[k], s.scrollY + s.searcherY[k]});
    }
    if (all.team.sprayer) {
        all.sprayerTrack.push_back({s.sprayerX, s.scrollY + s.sprayerY});
    }
}

std::vector<std::size_t> trackSizes(const RunLog& log) {
    std::vector<std::size_t> sizes{log.sprayerTrack.size()};
    for (const auto& track : log.tracks) {
        sizes.push_back(track.size());
    }
    return sizes;
}

// A run frozen by hand: Spray unchecked during the look-out on the halting line, or during
// the request on the dedicated sprayer's halting screen. The clock stands still and so does
// everyone; the log keeps one size for a million ticks, and its map is the one a log of
// every place after every tick draws, stands and swept ground included.
TEST(RunLog, AFrozenRunKeepsAFixedSizeAndDrawsTheSameMap) {
    for (const auto& [name, choice] :
         {std::pair{"halting line", Choice{.team = "optfour", .sight = 20}},
          std::pair{"dedicated halt", Choice{.team = "optFive", .sprayer = true, .sight = 15}}}) {
        auto run = startRun(77, choice);
        RunLog all = run.chain->runLog();
        const auto tick = [&](int n) {
            for (int i = 0; i < n; ++i) {
                run.tick();
                followEveryTick(all, run.state());
            }
        };
        tick(300);
        run.click("chk1Spray");
        tick(5);
        run.click("chk1Spray");
        tick(1);
        const std::uint64_t frozen = test::recordHash(run.state());
        tick(3000);
        ASSERT_EQ(test::recordHash(run.state()), frozen) << name << ": the run was not frozen";
        const RunLog& log = run.chain->runLog();
        all.patches = log.patches;  // what became of the patches is observed alike
        EXPECT_LT(log.tracks[1].size() + 2900, all.tracks[1].size()) << name;
        EXPECT_EQ(sweptRects(log), sweptRects(all)) << name;
        EXPECT_EQ(debriefPicture(log, sweptRects(log)), debriefPicture(all, sweptRects(all)))
            << name;

        const std::vector<std::size_t> sizes = trackSizes(log);
        run.tick(1'000'000);
        EXPECT_TRUE(run.screen->running()) << name << ": a frozen run is not held";
        EXPECT_EQ(trackSizes(log), sizes) << name;
        EXPECT_EQ(log.observations, 1 + 300 + 5 + 1 + 3000 + 1'000'000) << name;
    }
}

}  // namespace
}  // namespace vornell
