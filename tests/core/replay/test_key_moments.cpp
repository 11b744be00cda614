#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/debrief/figures.h"
#include "core/engine/headless_run.h"
#include "core/operation/run_observation.h"
#include "core/operation/sight.h"
#include "core/replay/key_moments.h"
#include "tests/support/fixture.h"

namespace vornell {
namespace {

using test::Fixture;

// A hand-driven line of two searchers, sight 10 m (squares of half-width 20 at x 60 and
// 100), whose log is kept tick by tick. Each tick scrolls the field a pixel and the
// searchers with it, so the patches stay where the case puts them in the squares.
struct Line {
    Fixture f{2, 10, 2050};  // the line behind the section: no strip ground behind it
    RunLog log;
    SprayAsked asked{};
    bool halt = false;  // the coming tick leaves the field where it stands

    explicit Line(bool sprayer = false, int clock = 0) {
        f.patchAt(300, 200);  // patch 1, out of every square
        f.patchAt(300, 190);  // patch 2
        f.s.tickCount = static_cast<i16>(clock);
        startRunLog(log, footLogTeam(f.s, sprayer), f.s);
    }

    // Patch i to x: 60 shows it to searcher 1, 100 to searcher 2, 300 to nobody.
    void put(int i, int x) { f.s.patchX[i] = static_cast<i16>(x); }

    void tick() {
        if (!halt) {
            f.s.scrollY = static_cast<i16>(f.s.scrollY - 1);
            for (int k = 1; k <= 2; ++k) {
                f.s.searcherY[k] = static_cast<i16>(f.s.searcherY[k] + 1);
            }
        }
        f.s.tickCount = static_cast<i16>(f.s.tickCount + 1);
        observeRun(log, f.s, asked);
        asked = {};
        halt = false;
    }
};

// A moment as the table writes it: kind, tick, end tick, patch, member, cause.
using Row = std::tuple<MomentKind, int, int, int, int, std::optional<MissCause>>;

std::vector<Row> rowsOf(const std::vector<KeyMoment>& moments) {
    std::vector<Row> rows;
    for (const KeyMoment& m : moments) {
        rows.emplace_back(m.kind, m.tick, m.endTick, m.patch, m.member, m.cause);
    }
    return rows;
}

struct Case {
    const char* name;
    bool sprayer = false;
    // Drives the line through its ticks; tick t of the table is the line after t ticks.
    std::function<void(Line&)> play;
    std::vector<Row> expected;
};

constexpr auto kFound = MomentKind::Found;
constexpr auto kMissed = MomentKind::Missed;
constexpr auto kEnd = MomentKind::End;

// Shows patch 1 to searcher 1 on ticks 2 and 3 (it leaves every square on tick 4), then
// plays on to tick `last`, calling at(line, t) before each tick t.
void showPatchOne(Line& line, int last, const std::function<void(Line&, int)>& at) {
    for (int t = 1; t <= last; ++t) {
        line.put(1, t == 2 || t == 3 ? 60 : 300);
        at(line, t);
        line.tick();
    }
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"a patch nobody checks Spray for",
         false,
         [](Line& l) { showPatchOne(l, 6, [](Line&, int) {}); },
         {{kMissed, 2, 4, 1, 1, MissCause::NeverChecked}, {kEnd, 6, 6, 0, 0, {}}}},
        {"Spray checked as the patch showed, the searcher busy with another",
         false,
         [](Line& l) {
             showPatchOne(l, 6, [](Line& line, int t) {
                 line.f.s.sprayBusy[1] = t >= 2 ? 1 : 0;  // busy from the tick before
                 line.asked[1] = t == 4;                  // the box, as tick 4 began
             });
         },
         {{kMissed, 2, 4, 1, 1, MissCause::CheckedWhileBusy}, {kEnd, 6, 6, 0, 0, {}}}},
        {"Spray checked, the dedicated sprayer at searcher 2's patch",
         true,
         [](Line& l) {
             showPatchOne(l, 6, [](Line& line, int t) {
                 line.f.s.sprayCheckTicks[2] = static_cast<i16>(t >= 2 ? 5 : 0);
                 line.asked[1] = t == 4;
             });
         },
         {{kMissed, 2, 4, 1, 1, MissCause::CheckedWhileBusy}, {kEnd, 6, 6, 0, 0, {}}}},
        {"Spray checked a tick after the patch left every square",
         false,
         [](Line& l) { showPatchOne(l, 6, [](Line& line, int t) { line.asked[1] = t == 5; }); },
         {{kMissed, 2, 4, 1, 1, MissCause::CheckedTooLate}, {kEnd, 6, 6, 0, 0, {}}}},
        {"Spray checked the look-out's 15 s after it left: still too late",
         false,
         [](Line& l) { showPatchOne(l, 40, [](Line& line, int t) { line.asked[1] = t == 34; }); },
         {{kMissed, 2, 4, 1, 1, MissCause::CheckedTooLate}, {kEnd, 40, 40, 0, 0, {}}}},
        {"Spray checked a tick later than that: never checked for it",
         false,
         [](Line& l) { showPatchOne(l, 40, [](Line& line, int t) { line.asked[1] = t == 35; }); },
         {{kMissed, 2, 4, 1, 1, MissCause::NeverChecked}, {kEnd, 40, 40, 0, 0, {}}}},
        {"another searcher's Spray box checked while it showed",
         false,
         [](Line& l) { showPatchOne(l, 6, [](Line& line, int t) { line.asked[2] = t == 3; }); },
         {{kMissed, 2, 4, 1, 1, MissCause::NeverChecked}, {kEnd, 6, 6, 0, 0, {}}}},
        {"the look-out of searcher 1 opens as the patch has passed on to searcher 2",
         false,
         [](Line& l) {
             for (int t = 1; t <= 6; ++t) {
                 l.put(1, t == 1 ? 60 : t == 2 || t == 3 ? 100 : 300);
                 l.asked[1] = t == 3;
                 l.tick();
             }
         },
         {{kMissed, 1, 4, 1, 1, MissCause::LeftDuringLookOut}, {kEnd, 6, 6, 0, 0, {}}}},
        {"checked while busy and again too late: busy comes first",
         false,
         [](Line& l) {
             showPatchOne(l, 6, [](Line& line, int t) {
                 line.f.s.sprayBusy[1] = t >= 2 && t <= 4 ? 1 : 0;
                 line.asked[1] = t == 4 || t == 5;
             });
         },
         {{kMissed, 2, 4, 1, 1, MissCause::CheckedWhileBusy}, {kEnd, 6, 6, 0, 0, {}}}},
        {"a patch seen by both searchers, sprayed by searcher 2; one seen again later",
         false,
         [](Line& l) {
             for (int t = 1; t <= 8; ++t) {
                 l.put(1, t == 1 ? 60 : t == 2 ? 100 : 300);
                 l.put(2, t == 2 || t == 6 ? 60 : 300);
                 l.asked[2] = t == 3;
                 if (t == 3) {
                     l.put(1, kSprayedX);  // the tick sprays it where it lay
                     l.f.s.sprayBusy[2] = 1;
                 }
                 l.tick();
             }
         },
         {{kMissed, 2, 7, 2, 1, MissCause::NeverChecked},
          {kFound, 3, 3, 1, 2, {}},
          {kEnd, 8, 8, 0, 0, {}}}},
        {"a patch still in sight at the end",
         false,
         [](Line& l) {
             for (int t = 1; t <= 3; ++t) {
                 l.put(1, t >= 2 ? 100 : 300);
                 l.tick();
             }
         },
         {{kMissed, 2, 3, 1, 2, MissCause::NeverChecked}, {kEnd, 3, 3, 0, 0, {}}}},
        {"the field standing still for ticks 3 to 5, a realignment on tick 6",
         false,
         [](Line& l) {
             for (int t = 1; t <= 7; ++t) {
                 l.halt = t >= 3 && t <= 5;
                 if (t == 6) {
                     l.f.s.tickCount = static_cast<i16>(l.f.s.tickCount + 240);
                 }
                 l.tick();
             }
         },
         {{MomentKind::Halt, 3, 5, 0, 0, {}},
          {MomentKind::Realign, 6, 6, 0, 0, {}},
          {kEnd, 7, 7, 0, 0, {}}}},
    };
    return table;
}

TEST(KeyMoments, ConstructedRunsGiveTheHandMadeTable) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Line line(c.sprayer);
        c.play(line);
        EXPECT_EQ(rowsOf(keyMoments(line.log)), c.expected);
    }
}

TEST(KeyMoments, TextsTellTheClockWhoAndWhy) {
    Line line(false, 518);  // 4:19 on a foot clock
    showPatchOne(line, 6, [](Line&, int) {});
    const std::vector<KeyMoment> moments = keyMoments(line.log);
    ASSERT_EQ(moments.size(), 2U);
    // Tick 2 is clock tick 520 (4:20), tick 4 clock tick 522 (4:21).
    EXPECT_EQ(moments[0].text,
              "4:20 searcher 1 saw patch 1, in sight to 4:21; Spray never checked");
    EXPECT_EQ(moments[0].seconds, 260);
    EXPECT_EQ(moments[1].text, "4:22 end of the run");
    EXPECT_EQ(clockText(0), "0:00");
    EXPECT_EQ(clockText(3599), "59:59");
    EXPECT_EQ(secondsAt(line.log, 7), std::nullopt);
    EXPECT_EQ(missesOnly(moments).size(), 1U);
}

// Strip x 40..120; searcher 2 steps out of it (to x 200) for ticks 80 to 139, so that its
// half of the strip is never seen from the back of its square before (field y 2171 - 20)
// to the front of its square after (2110 + 20): rows 2131 to 2150, 10 m.
TEST(KeyMoments, AGapOpensAndClosesAsTheReachPassesIt) {
    Fixture f(2, 10, 2050);
    RunLog log;
    startRunLog(log, footLogTeam(f.s, false), f.s);
    for (int t = 1; t <= 199; ++t) {
        f.s.scrollY = static_cast<i16>(f.s.scrollY - 1);
        f.s.tickCount = static_cast<i16>(f.s.tickCount + 1);
        f.s.searcherX[2] = static_cast<i16>(t >= 80 && t < 140 ? 200 : 100);
        observeRun(log, f.s);
    }
    const std::vector<KeyMoment> moments = keyMoments(log);
    ASSERT_EQ(moments.size(), 2U);
    const KeyMoment& gap = moments[0];
    EXPECT_EQ(gap.kind, MomentKind::Gap);
    EXPECT_EQ(gap.gapTop, 2131);
    EXPECT_EQ(gap.gapBottom, 2150);
    // The squares' front (field y 2230 - t) reaches row 2150 on tick 80, row 2130 on 100.
    EXPECT_EQ(gap.tick, 80);
    EXPECT_EQ(gap.endTick, 100);
    EXPECT_EQ(gap.text, "0:40 a gap opened in the strip, 10 m nobody saw; closed at 0:50");
}

// Ticks of a whole headless run as it played them: the tick of each find, the ticks on
// which the field stood, the ticks that realigned.
struct Observed {
    std::map<int, int> finds;  // patch -> tick
    std::vector<int> standing;
    std::vector<int> realigned;
};

// A trainee who checks a Spray box a few ticks after a patch shows in its square, but never
// for a third of the patches, toggles a box now and then, and realigns twice.
Observed playTrainee(HeadlessRun& run, std::uint32_t seed) {
    std::mt19937 pick(seed);
    Observed seen;
    const RunLog& log = *run.log();
    for (int t = 1; run.running() && !run.stripEnded() && t <= 6000; ++t) {
        const SimulationState& s = run.record();
        Controls& c = run.controls();
        for (int k = 1; k <= log.team.members; ++k) {
            const int patch = firstPatchInSight(s, k);
            const bool ignored = (patch + static_cast<int>(seed)) % 3 == 0;
            if (patch != 0 && !ignored && pick() % 6 == 0 && c.spray[k].visible) {
                c.spray[k].checked = true;
            }
            if (pick() % 400 == 0 && c.spray[k].visible) {
                c.spray[k].checked = !c.spray[k].checked;
            }
        }
        if (t == 300 || t == 900) {
            c.motion = Motion::Align;
        }
        const bool aligning = c.motion == Motion::Align;
        const int scrollY = s.scrollY;
        const int clock = s.tickCount;
        std::vector<int> lying(s.patchX.begin(), s.patchX.end());
        if (!run.tick()) {
            break;
        }
        for (int i = 1; i < static_cast<int>(lying.size()); ++i) {
            if (lying[i] != kSprayedX && run.record().patchX[i] == kSprayedX) {
                seen.finds[i] = t;
            }
        }
        if (run.record().scrollY == scrollY) {
            seen.standing.push_back(t);
        }
        if (aligning && run.record().tickCount - clock >= 240) {
            seen.realigned.push_back(t);
        }
    }
    return seen;
}

TEST(KeyMoments, WholeRunsOfEveryOrganisationAgreeWithTheirTicks) {
    const std::vector<Selection> selections = {
        {.team = 5, .cont = true, .sight = 15},
        {.team = 5, .sight = 15},
        {.team = 6, .sprayer = true, .sight = 20},
        {.team = 6, .sprayer = true, .cont = true, .sight = 20},
        {.vehicle = true, .team = 2, .sight = 25},
    };
    for (std::size_t i = 0; i < selections.size(); ++i) {
        SCOPED_TRACE(i);
        HeadlessRun run(4242 + static_cast<std::uint32_t>(i), selections[i]);
        run.keepLog();
        const Observed played = playTrainee(run, 7 + static_cast<std::uint32_t>(i));
        const RunLog& log = *run.log();
        const std::vector<KeyMoment> moments = keyMoments(log);

        std::map<int, int> finds;
        std::map<int, int> misses;
        std::vector<int> standing;
        std::vector<int> realigned;
        int lastTick = 0;
        for (const KeyMoment& m : moments) {
            EXPECT_GE(m.tick, lastTick);
            lastTick = m.tick;
            EXPECT_EQ(m.cause.has_value(), m.kind == MomentKind::Missed);
            if (m.kind == MomentKind::Found) {
                finds[m.patch] = m.tick;
            } else if (m.kind == MomentKind::Missed) {
                ++misses[m.patch];
                EXPECT_NE(m.seers & (1U << static_cast<unsigned>(m.member)), 0U);
                EXPECT_LE(m.tick, m.endTick);
            } else if (m.kind == MomentKind::Halt) {
                for (int t = m.tick; t <= m.endTick; ++t) {
                    standing.push_back(t);
                }
            } else if (m.kind == MomentKind::Realign) {
                realigned.push_back(m.tick);
            }
        }
        EXPECT_EQ(finds, played.finds);
        EXPECT_EQ(standing, played.standing);
        EXPECT_EQ(realigned, played.realigned);
        ASSERT_FALSE(moments.empty());
        EXPECT_EQ(moments.back().kind, MomentKind::End);
        EXPECT_EQ(moments.back().tick, log.observations - 1);
        EXPECT_EQ(moments.back().seconds, run.record().elapsedSeconds);

        // Every miss the debrief counts is one moment, with one cause.
        int debriefMisses = 0;
        for (std::size_t p = 1; p < log.patches.size(); ++p) {
            const std::optional<PatchFate> fate = patchFate(log, log.patches[p]);
            if (fate == PatchFate::MissedSeen || fate == PatchFate::MissedSeenAsked) {
                ++debriefMisses;
                EXPECT_EQ(misses[static_cast<int>(p)], 1) << "patch " << p;
            }
        }
        EXPECT_EQ(static_cast<int>(missesOnly(moments).size()), debriefMisses);
        EXPECT_GT(debriefMisses, 0);
        EXPECT_FALSE(finds.empty());
    }
}

}  // namespace
}  // namespace vornell
