#include <gtest/gtest.h>

#include "core/operation/phases.h"
#include "core/operation/run_observation.h"
#include "support/fixture.h"

namespace vornell {
namespace {

// Three searchers at 15 m: sight squares of half-width 30 px around x 60, 120 and 180 on
// the line (y 200); the inner square's half-width is 10, the middle one's 20.
TEST(PatchSighting, EveryPatchInASightSquareWithWhoSeesItAndItsCluster) {
    test::Fixture f(3, 15);
    const int inner = f.patchAt(62, 205);    // searcher 1, inner square
    const int middle = f.patchAt(135, 185);  // searcher 2, 15 px away: middle square
    const int outer = f.patchAt(205, 229);   // searcher 3, 25 and 29 px away: outer
    const int shared = f.patchAt(90, 200);   // the edge of searchers 1 and 2 alike
    f.patchAt(60, 231);                      // 1 px below every square
    f.patchAt(300, 200);                     // right of the strip
    const int sprayed = f.patchAt(kSprayedX, 200);
    (void)sprayed;
    SeenPatches seen{{.patch = 99}};  // left over from an earlier tick
    patchSightingPhase(f.s, 3, seen);
    EXPECT_EQ(seen, (SeenPatches{{inner, 1, Cluster::Nine},
                                 {middle, 2, Cluster::Five},
                                 {outer, 3, Cluster::Single},
                                 {shared, 1, Cluster::Single},
                                 {shared, 2, Cluster::Single}}));
}

TEST(PatchSighting, OnlyTheMembersGivenLook) {
    test::Fixture f(3, 15);
    f.patchAt(180, 200);
    SeenPatches seen;
    patchSightingPhase(f.s, 2, seen);
    EXPECT_TRUE(seen.empty());
    patchSightingPhase(f.s, 0, seen);
    EXPECT_TRUE(seen.empty());
}

// A searcher fallen far behind the line still sees round itself (at 10 m the sight square
// has half-width 20 and the inner one 6).
TEST(PatchSighting, ASearcherBehindTheLineSeesRoundItself) {
    test::Fixture f(2, 10);
    f.searcherAt(2, 100, 450);
    const int behind = f.patchAt(103, 446);
    SeenPatches seen;
    patchSightingPhase(f.s, 2, seen);
    EXPECT_EQ(seen, (SeenPatches{{behind, 2, Cluster::Nine}}));
}

// Patches numbered out of the order of their rows, two on one row, one off every square's
// rows and one sprayed on them: taken by row, the sighting still gives them by number, and
// rows that no longer fit the record (a patch added since) are not read.
TEST(PatchSighting, TheFieldsRowsGiveTheSameSightingsInPatchOrder) {
    test::Fixture f(3, 15);
    const int below = f.patchAt(180, 225);  // searcher 3, 25 px below: outer
    const int above = f.patchAt(62, 175);   // searcher 1, 25 px above: outer
    const int centre = f.patchAt(120, 200);
    const int edge = f.patchAt(150, 200);  // the edge of searchers 2 and 3
    f.patchAt(60, 400);
    f.patchAt(kSprayedX, 200);
    const SeenPatches expected{{below, 3, Cluster::Single},
                               {above, 1, Cluster::Single},
                               {centre, 2, Cluster::Nine},
                               {edge, 2, Cluster::Single},
                               {edge, 3, Cluster::Single}};
    PatchRows rows;
    takePatchRows(rows, f.s);
    SeenPatches seen;
    patchSightingPhase(f.s, 3, seen, &rows);
    EXPECT_EQ(seen, expected);
    patchSightingPhase(f.s, 3, seen);
    EXPECT_EQ(seen, expected);

    const int late = f.patchAt(90, 190);  // the edge of searchers 1 and 2
    SeenPatches withLate = expected;
    withLate.push_back({late, 1, Cluster::Single});
    withLate.push_back({late, 2, Cluster::Single});
    patchSightingPhase(f.s, 3, seen, &rows);
    EXPECT_EQ(seen, withLate);
}

// Searcher 2 fallen 100 px behind searchers 1 and 3: the squares cover two stretches of
// rows (170..230 and 270..330) with the rows between left alone. The tick's sighting,
// with the field's rows and without, and the log's first observation see the same.
TEST(PatchSighting, ATeamSpreadOverTwoStretchesOfRows) {
    test::Fixture f(3, 15);
    f.searcherAt(2, 120, 300);
    const int inner1 = f.patchAt(62, 205);   // searcher 1, inner square
    f.patchAt(120, 250);                     // between the stretches, in nobody's square
    const int inner2 = f.patchAt(125, 310);  // searcher 2, inner square
    f.patchAt(180, 231);                     // 1 px below searcher 3's square
    const int corner = f.patchAt(150, 270);  // the top right corner of searcher 2's square
    const SeenPatches expected{
        {inner1, 1, Cluster::Nine}, {inner2, 2, Cluster::Nine}, {corner, 2, Cluster::Single}};
    PatchRows rows;
    takePatchRows(rows, f.s);
    SeenPatches seen;
    patchSightingPhase(f.s, 3, seen, &rows);
    EXPECT_EQ(seen, expected);
    patchSightingPhase(f.s, 3, seen);
    EXPECT_EQ(seen, expected);

    RunLog log;
    startRunLog(log, footLogTeam(f.s, false), f.s);
    std::vector<unsigned> seers;
    for (std::size_t i = 1; i < log.patches.size(); ++i) {
        seers.push_back(log.patches[i].seers);
    }
    EXPECT_EQ(seers, (std::vector<unsigned>{0b10, 0, 0b100, 0, 0b100}));
}

}  // namespace
}  // namespace vornell
