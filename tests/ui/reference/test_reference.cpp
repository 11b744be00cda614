// The Reference window: the trainee's run beside the reference crews' runs of its field.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QStandardItemModel>

#include "core/engine/result_texts.h"
#include "support/run.h"
#include "ui/chain/result5.h"
#include "ui/reference/reference.h"

namespace vornell {
namespace {

// A run left to tick with nobody clicking, then its results and the comparison.
struct Compared {
    test::Run run;
    // Both pointers are borrowed from windows reached through run's chain. Nothing here deletes
    // them, so use them only while run is alive.
    QWidget* results = nullptr;
    Reference* reference = nullptr;
};

// Plays a run without a click for the given ticks, ends it, and opens the comparison from the
// results screen, so a test starts with all three at hand.
Compared compare(std::uint32_t seed, const test::Choice& choice, int ticks) {
    Compared c{test::startRun(seed, choice)};
    c.run.tick(ticks);
    // The button that ends the run is not named alike on every operation screen, so cmdNext is
    // taken where the screen has it and cmdContinue otherwise.
    test::click(c.run.screen, c.run.screen->findChild<QWidget*>(QStringLiteral("cmdNext"))
                                  ? "cmdNext"
                                  : "cmdContinue");
    // Read before cmdCompare is clicked, because the Reference window is on top after that.
    c.results = c.run.chain->top();
    test::click(c.results, "cmdCompare");
    c.reference = c.run.chain->reference();
    return c;
}

// The cell must have been filled: item() gives null for one that was never set, and it is used
// here unchecked.
QString cell(const Reference& r, int row, int column) {
    return r.table().item(row, column)->text();
}

TEST(Reference, YouAreTheResultsScreenAndTheCrewsPlayYourChoicesToYourEnd) {
    Compared c = compare(31337, {.team = "optFive", .cont = true, .sight = 15}, 900);
    ASSERT_NE(c.reference, nullptr);
    EXPECT_EQ(c.run.chain->top(), c.reference);
    EXPECT_EQ(c.reference->windowTitle(), QStringLiteral("Reference crews"));
    // The order is the table's row order. The crews' checks below lean on it too: row 0 is txtPerc
    // and row 3 is txtTime.
    const std::array<const char*, 6> boxes{"txtPerc", "txtCont",     "txtOutside",
                                           "txtTime", "txtTimesqkm", "txtTotTime"};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(cell(*c.reference, row, 0).toStdString(), test::text(c.results, boxes[row]))
            << boxes[row];
    }
    // This restates the choice clicked above, optFive as team 5. Seed, selection and the 900 ticks
    // must all stay in step with compare(), or the crews played here are not the window's.
    const Selection played{.team = 5, .cont = true, .sight = 15};
    const CrewRun perfect = playCrewRun(31337, played, CrewKind::Perfect, 900);
    const CrewRun typical = playCrewRun(31337, played, CrewKind::Typical, 900);
    // Column 0 holds the trainee, column 1 the typical crew and column 2 the perfect one.
    EXPECT_EQ(cell(*c.reference, 0, 2), resultTexts(perfect.results).perc);
    EXPECT_EQ(cell(*c.reference, 3, 2), resultTexts(perfect.results).time);
    EXPECT_EQ(cell(*c.reference, 0, 1), resultTexts(typical.results).perc);
    EXPECT_EQ(c.reference->foundPercent(CrewKind::Perfect), perfect.results.foundPercent);
    EXPECT_EQ(c.reference->foundPercent(CrewKind::Typical), typical.results.foundPercent);
    // The trainee stopped at tick 900, long before the strip's end: the crews play on to it.
    EXPECT_GT(perfect.ticks, 900);
}

TEST(Reference, OpensOnceAndClosingItClosesOnlyIt) {
    Compared c = compare(5, {.vehicle = true, .team = "optTwo", .sight = 25}, 400);
    ASSERT_NE(c.reference, nullptr);
    // Counted with the Reference already open, so an equal count later means that the second click
    // added no window.
    const std::size_t windows = c.run.chain->windows().size();
    test::click(c.results, "cmdCompare");
    EXPECT_EQ(c.run.chain->reference(), c.reference);
    EXPECT_EQ(c.run.chain->windows().size(), windows);
    // Closing only hides the window: the same pointer is asked for its visibility below and is on
    // top again after the next click.
    c.reference->close();
    EXPECT_FALSE(c.run.chain->ended());
    EXPECT_TRUE(c.results->isVisible());
    EXPECT_FALSE(c.reference->isVisible());
    test::click(c.results, "cmdCompare");
    EXPECT_TRUE(c.reference->isVisible());
    EXPECT_EQ(c.run.chain->top(), c.reference);
    EXPECT_EQ(c.run.chain->windows().size(), windows);
}

TEST(Reference, TellsWhenTheCrewsHavePlayed) {
    TraineeRun trainee;
    trainee.seed = 77;
    trainee.selection = {.team = 4, .sight = 10};
    Reference reference(trainee);
    // The spy has to listen before load(). The test runs no event loop afterwards, so the signal
    // must have come by the time load() returns.
    QSignalSpy played(&reference, &Reference::crewsPlayed);
    EXPECT_FALSE(reference.foundPercent(CrewKind::Perfect));
    reference.load();
    EXPECT_EQ(played.count(), 1);
    EXPECT_TRUE(reference.foundPercent(CrewKind::Perfect));
    EXPECT_TRUE(reference.crewRun(CrewKind::Typical));
}

TEST(Reference, TheSelectionPlayedAgainIsTheTrainees) {
    SimulationState s;
    s.teamSize = 6;
    s.sightDistance = 20;
    const Selection dedicated = selectionPlayed(Organisation::DedicatedMoveOn, s);
    EXPECT_EQ(organisationFor(dedicated), Organisation::DedicatedMoveOn);
    EXPECT_EQ(dedicated.team, 6);
    EXPECT_EQ(dedicated.sight, 20);
    // The same state serves the other four, and only the way back to the organisation is checked
    // for them.
    for (const Organisation o : {Organisation::AllSprayMoveOn, Organisation::AllSprayHalt,
                                 Organisation::DedicatedHalt, Organisation::Vehicles}) {
        EXPECT_EQ(organisationFor(selectionPlayed(o, s)), o);
    }
}

}  // namespace
}  // namespace vornell
