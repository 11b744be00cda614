// The Choose tab's recommendation without any window: which runs a row counts, which row is
// the cheapest to reach the target, and what the sentence says of it.
#include <gtest/gtest.h>

#include "core/field/field_code.h"
#include "core/study/choice.h"
#include "core/study/study.h"
#include "core/study/summary.h"

namespace vornell {
namespace {

// The organisation and sight go into the key's cell, so keys made with the same first two
// arguments belong to one row of the choice, one run for each field and crew.
StudyRunKey key(const char* organisation, int sight, int field, CrewKind crew) {
    return {.cell = {organisationByKey(organisation), sight}, .field = field, .crew = crew};
}

// The other figures follow from the arguments by easy sums: run(80, 10) has a total time of 100 +
// 20 = 120 and sprays 80 / 10 = 8. Without minutes the total has no value either, so both times
// are missing together.
RunFigures run(double share, double personHours, std::optional<int> minutes = 100) {
    RunFigures r;
    r.share = share;
    r.personHoursPerSqKm = personHours;
    r.minutesPerSqKm = minutes;
    r.totalMinPerSqKm = minutes ? std::optional<int>(*minutes + 20) : std::nullopt;
    r.sprayedLPerSqKm = share / 10;
    return r;
}

TEST(ChoiceRows, CountOnlyTheFinishedRunsInScope) {
    const std::vector<StudyRunKey> keys{
        key("foot5-halt", 15, 1, CrewKind::Typical), key("foot5-halt", 15, 1, CrewKind::Perfect),
        key("foot5-halt", 15, 2, CrewKind::Typical), key("foot5-halt", 15, 3, CrewKind::Typical),
        key("foot5-halt", 15, 4, CrewKind::Typical), key("vehicle1", 30, 1, CrewKind::Typical),
        key("vehicle1", 30, 2, CrewKind::Typical)};
    // Matched to the keys by position: the third, run(90, 12), is foot5-halt on field 2 with the
    // typical crew. A key added or moved above needs its figures added or moved here.
    const std::vector<RunFigures> figures{
        run(80, 10), run(100, 9), run(90, 12), run(100, 14, std::nullopt),
        run(0, 0),   run(70, 3),  run(60, 5)};
    // One pointer for each key, null for a run without figures yet. They point into figures, which
    // must keep its elements in place while done is used.
    std::vector<const RunFigures*> done;
    for (const RunFigures& f : figures) {
        done.push_back(&f);
    }
    done[4] = nullptr;  // field 4 has not finished

    // With no sight given, runs at every sight count. The typical crew's keys fall into two cells,
    // foot5-halt at 15 m and vehicle1 at 30 m.
    const std::vector<ChoiceRow> all =
        choiceRows(keys, done, {.crew = CrewKind::Typical, .sight = std::nullopt});
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0].cell.organisation->key, std::string("foot5-halt"));
    // Five keys name foot5-halt, but one is the perfect crew's and field 4 has no figures, which
    // leaves fields 1, 2 and 3.
    EXPECT_EQ(all[0].runs, 3);
    // Shares 80, 90, 100: rank 0.2 and 1.8 of three.
    EXPECT_DOUBLE_EQ(all[0].share.mean, 90);
    // Percentiles interpolate between neighbouring shares: rank 0.2 gives 80 + 0.2 * 10 = 82, and
    // rank 1.8 gives 90 + 0.8 * 10 = 98.
    EXPECT_DOUBLE_EQ(all[0].share.p10, 82);
    EXPECT_DOUBLE_EQ(all[0].share.p90, 98);
    // (10 + 12 + 14) / 3 = 12: the run without a time still counts here.
    EXPECT_DOUBLE_EQ(all[0].personHoursPerSqKm.mean, 12);
    // The run without a time per km² leaves it out of that figure alone.
    EXPECT_EQ(all[0].minutesPerSqKm.count, 2);
    EXPECT_EQ(all[0].totalMinPerSqKm.count, 2);
    // Both timed runs have 120; a missing time taken as zero would pull the mean down to 80.
    EXPECT_DOUBLE_EQ(all[0].totalMinPerSqKm.mean, 120);
    EXPECT_DOUBLE_EQ(all[0].sprayedLPerSqKm.mean, 9);
    EXPECT_DOUBLE_EQ(all[1].share.mean, 65);

    // Only field 1 counts now, one run to a cell, and the percentiles of a single value are that
    // value. With field 2 counted as well, the 90th percentile of vehicle1 would be 60 + 0.9 * 10
    // = 69, not 70.
    const std::vector<ChoiceRow> classField = choiceRows(
        keys, done, {.crew = CrewKind::Typical, .sight = std::nullopt, .classFieldOnly = true});
    ASSERT_EQ(classField.size(), 2U);
    EXPECT_EQ(classField[0].runs, 1);
    EXPECT_DOUBLE_EQ(classField[0].share.p10, 80);
    EXPECT_DOUBLE_EQ(classField[1].share.p90, 70);

    // The one perfect run was at 15 m, so nothing passes both filters. A cell with no counted run
    // gives no row at all, rather than a row of zeros.
    const std::vector<ChoiceRow> perfect =
        choiceRows(keys, done, {.crew = CrewKind::Perfect, .sight = 30});
    EXPECT_TRUE(perfect.empty());
    const std::vector<ChoiceRow> at30 =
        choiceRows(keys, done, {.crew = CrewKind::Typical, .sight = 30});
    ASSERT_EQ(at30.size(), 1U);
    EXPECT_EQ(at30[0].cell.sight, 30);
}

// The hours come before the share's mean and 10th percentile. Hours and total time hold one value
// throughout, so rows differ just in what the choice weighs: hours, the two share figures, and the
// total time that splits ties.
ChoiceRow row(const char* organisation, int sight, double hours, double mean, double p10,
              double total = 100) {
    ChoiceRow r;
    r.cell = {organisationByKey(organisation), sight};
    r.runs = 10;
    r.personHoursPerSqKm = {.count = 10, .mean = hours, .p10 = hours, .p90 = hours};
    r.totalMinPerSqKm = {.count = 10, .mean = total, .p10 = total, .p90 = total};
    r.share = {.count = 10, .mean = mean, .p10 = p10, .p90 = 100};
    return r;
}

// byMean holds the share's mean against the target and cautious its 10th percentile. Each is an
// index into the rows given, with no value when no row reaches the target.
TEST(ChooseCheapest, FewestPersonHoursThatReachTheTargetByMeanAndBy10thPercentile) {
    const std::vector<ChoiceRow> rows{
        row("foot4-halt", 10, 10, 88, 80), row("foot5-halt", 10, 12, 92, 85, 130),
        row("foot6-halt", 10, 15, 95, 91), row("foot6-continue", 10, 12, 93, 89, 110),
        row("vehicle1", 5, 2, 100, 100),
    };
    ChoiceRow undefined = row("vehicle2", 5, 1, 0, 0);
    undefined.share.count = 0;  // no run defined its share: never chosen
    std::vector<ChoiceRow> withUndefined = rows;
    // This takes the place of vehicle1, which would win at every target, and leaves the foot rows
    // at indexes 0 to 3 to compete.
    withUndefined.back() = undefined;
    struct Case {
        double target;
        std::optional<std::size_t> byMean;
        std::optional<std::size_t> cautious;
    };
    for (const Case& c : std::vector<Case>{
             // 12 person-hours twice: the shorter total time wins the tie.
             {90, 3, 2},
             {85, 0, 3},
             {95, 2, std::nullopt},
             {95.5, std::nullopt, std::nullopt},
         }) {
        // At 85 all four foot rows reach the target by mean, so row 0 wins with 10 hours; by 10th
        // percentile rows 1, 2 and 3 do, and row 3 beats row 1 on total time, 110 against 130. At
        // 95 row 2 is chosen with a mean of exactly 95, so meeting the target is enough.
        const Choice got = chooseCheapest(withUndefined, c.target);
        EXPECT_EQ(got.byMean, c.byMean) << c.target;
        EXPECT_EQ(got.cautious, c.cautious) << c.target;
    }
    // The cheapest of all reaches every target.
    const Choice vehicle = chooseCheapest(rows, 99);
    EXPECT_EQ(vehicle.byMean, 4U);
    EXPECT_EQ(vehicle.cautious, 4U);
}

TEST(ChoiceSentence, SaysWhatItRecommendsAndWhy) {
    // The 12.25 hours show the rounding to one decimal: the sentence says 12.3.
    const std::vector<ChoiceRow> rows{row("foot5-halt", 15, 12.25, 92.5, 85),
                                      row("foot6-halt", 10, 15, 96, 91)};
    // The choice is written by hand as {byMean, cautious}, so the wording is tested apart from
    // chooseCheapest. The last argument is the number of fields.
    EXPECT_EQ(choiceSentence(rows, {0, 1}, 90, CrewKind::Typical, 30).toStdString(),
              "Typical crew: Five on foot, all spray, the line halts at 15 m, the fewest "
              "person-hours (12.3 per km²) of those that find 90.0 % or more (it finds 92.5 % on "
              "average); by the 10th percentile over the fields (the cautious choice), Six on "
              "foot, all spray, the line halts at 10 m (10th percentile 91.0 %, 15.0 person-hours "
              "per km²).");
    // One row chosen by both rules is named once, with its 10th percentile added.
    EXPECT_EQ(choiceSentence(rows, {1, 1}, 91, CrewKind::Perfect, 30).toStdString(),
              "Perfect crew: Six on foot, all spray, the line halts at 10 m, the fewest "
              "person-hours (15.0 per km²) of those that find 91.0 % or more (it finds 96.0 % on "
              "average), and reaches it by its 10th percentile over the fields as well (91.0 %).");
    EXPECT_EQ(choiceSentence(rows, {1, std::nullopt}, 95, CrewKind::Perfect, 30).toStdString(),
              "Perfect crew: Six on foot, all spray, the line halts at 10 m, the fewest "
              "person-hours (15.0 per km²) of those that find 95.0 % or more (it finds 96.0 % on "
              "average); none reaches 95.0 % by its 10th percentile over the fields.");
    // With a single field there is no spread to speak of, so "on average" and the cautious part
    // are both left out.
    EXPECT_EQ(choiceSentence(rows, {1, 1}, 95, CrewKind::Typical, 1).toStdString(),
              "Typical crew: Six on foot, all spray, the line halts at 10 m, the fewest "
              "person-hours (15.0 per km²) of those that find 95.0 % or more (it finds 96.0 %).");
    // With nothing chosen, the sentence falls back on the row with the highest mean share, 96
    // against 92.5.
    EXPECT_EQ(choiceSentence(rows, {}, 97, CrewKind::Typical, 30).toStdString(),
              "Typical crew: no organisation reaches 97.0 % of the strip's patches found; the "
              "most found is 96.0 % by Six on foot, all spray, the line halts at 10 m.");
    EXPECT_EQ(choiceSentence({}, {}, 90, CrewKind::Perfect, 30).toStdString(),
              "Perfect crew: no run of this crew has finished.");
}

// A small study played through: the rows carry the summary's own figures, and the choice
// is the row of fewest person-hours among those the summary says reach the target.
TEST(ChoiceOfAStudy, AgreesWithTheSummaryAndSaysWhenNoneReachesTheTarget) {
    StudyPlan plan;
    // The seed is dereferenced unchecked, so the code typed here must be one that decodes.
    plan.masterSeed = *decodeFieldCode("2XM1SJDC").seed;
    plan.fields = 3;
    plan.organisations = {organisationByKey("foot4-continue"), organisationByKey("foot6-halt"),
                          organisationByKey("vehicle2")};
    plan.sights = {10, 25};
    StudyRunner runner(plan, 2);
    // The figures are read after the wait, and the check on done() ends the test if a run is
    // missing, since the rows below are expected in full.
    runner.wait();
    ASSERT_EQ(runner.done(), runner.total());
    const std::vector<CellSummary> summary = summarise(runner.runs(), finishedFigures(runner));
    for (CrewKind crew : {CrewKind::Typical, CrewKind::Perfect}) {
        const std::vector<ChoiceRow> rows = choiceRows(runner.runs(), finishedFigures(runner),
                                                       {.crew = crew, .sight = std::nullopt});
        ASSERT_EQ(rows.size(), 6U);  // three organisations at 10 and 25 m
        // The summary holds the cells of both crews and choiceRows those of one, so this crew's
        // cells are picked out in their order. Position i must then mean the same cell in both
        // lists.
        std::vector<const CellSummary*> same;
        for (const CellSummary& s : summary) {
            if (s.crew == crew) {
                same.push_back(&s);
            }
        }
        ASSERT_EQ(same.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CellSummary& s = *same[i];
            EXPECT_EQ(rows[i].cell.organisation, s.cell.organisation);
            EXPECT_EQ(rows[i].cell.sight, s.cell.sight);
            EXPECT_EQ(rows[i].runs, s.runs);
            for (const auto& [mine, theirs] :
                 {std::pair{rows[i].share, s.of(SummaryFigure::Share)},
                  std::pair{rows[i].totalMinPerSqKm, s.of(SummaryFigure::TotalMinPerSqKm)},
                  std::pair{rows[i].personHoursPerSqKm, s.of(SummaryFigure::PersonHoursPerSqKm)},
                  std::pair{rows[i].sprayedLPerSqKm, s.of(SummaryFigure::SprayedLPerSqKm)}}) {
                // Compared exactly, not to within rounding: both sides must come to the very same
                // doubles.
                EXPECT_EQ(mine.count, theirs.count);
                EXPECT_EQ(mine.mean, theirs.mean);
                EXPECT_EQ(mine.p10, theirs.p10);
                EXPECT_EQ(mine.p90, theirs.p90);
            }
        }
        // A target the lowest share meets: something is chosen, and nothing cheaper reaches it.
        double lowest = 100;
        // With the lowest mean as the target, every row reaches it by mean, so the choice must be
        // the row of fewest person-hours among all six.
        for (const ChoiceRow& r : rows) {
            lowest = std::min(lowest, r.share.mean);
        }
        const Choice c = chooseCheapest(rows, lowest);
        ASSERT_TRUE(c.byMean);
        for (const CellSummary* s : same) {
            // Not less, rather than greater, because another cell may tie with the chosen one on
            // person-hours.
            EXPECT_GE(s->of(SummaryFigure::PersonHoursPerSqKm).mean,
                      rows[*c.byMean].personHoursPerSqKm.mean);
        }
        // Above 100 % nothing can reach it, and the sentence says so.
        const Choice none = chooseCheapest(rows, 100.5);
        EXPECT_FALSE(none.byMean);
        EXPECT_FALSE(none.cautious);
        EXPECT_TRUE(choiceSentence(rows, none, 100.5, crew, plan.fields)
                        .contains(QStringLiteral("no organisation reaches 100.5 %")));
    }
}

}  // namespace
}  // namespace vornell
