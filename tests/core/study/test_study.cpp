// The planner's study without any window: its runs, its threads, its summary, the field's
// curves and the command line.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cmath>
#include <map>
#include <set>

#include "core/base/csv.h"
#include "core/field/field_code.h"
#include "core/study/field_curves.h"
#include "core/study/plan_arguments.h"
#include "core/study/study.h"
#include "core/study/study_csv.h"
#include "core/study/summary.h"

#include "support/plan_process.h"

namespace vornell {
namespace {

using test::Output;
using test::plan;

// Lines of a CSV, the header first, each without its CR LF.
QList<QByteArray> lines(const QByteArray& csv) {
    // A CSV that ends in a line break splits into one extra, empty piece: "a\r\nb\r\n" gives
    // "a\r", "b\r" and "". That piece goes, so the size of the list is the number of rows, header
    // included. The split knows nothing of quotes, so it suits only files whose fields hold no
    // line break.
    QList<QByteArray> out = csv.split('\n');
    if (!out.isEmpty() && out.back().isEmpty()) {
        out.pop_back();
    }
    // The check does not stop the test, and the last byte is cut whether or not it was a CR.
    for (QByteArray& l : out) {
        EXPECT_TRUE(l.endsWith('\r')) << "every row ends in CR LF";
        l.chop(1);
    }
    return out;
}

// Names and values alternate, so the number of fields sits at index 3, where the first test below
// overwrites it. No crew is named, so both play, and tests append whatever else they need. The 40
// m sight fits only vehicle2.
const QStringList kSmallStudy{
    QStringLiteral("--code"),          QStringLiteral("2XM1SJDC"),
    QStringLiteral("--fields"),        QStringLiteral("6"),
    QStringLiteral("--organisations"), QStringLiteral("foot4-continue,foot5-sprayer-halt,vehicle2"),
    QStringLiteral("--sights"),        QStringLiteral("10,25,40")};

TEST(StudyCommandLine, SameCsvWithOneAndEightThreadsAndAPartEqualsTheSameRowsOfTheWhole) {
    const Output one = plan(kSmallStudy + QStringList{QStringLiteral("--threads"), "1"});
    const Output eight = plan(kSmallStudy + QStringList{QStringLiteral("--threads"), "8"});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    ASSERT_EQ(eight.exitCode, 0) << eight.err.toStdString();
    // Equal bytes mean equal order too: the rows must not come out in the order in which threads
    // happen to finish.
    EXPECT_EQ(one.out, eight.out);

    const QList<QByteArray> whole = lines(one.out);
    // foot4-continue 10, 25; foot5-sprayer-halt 10, 25; vehicle2 10, 25, 40: 7 cells, each
    // with 6 fields and 2 crews.
    ASSERT_EQ(whole.size(), 1 + 7 * 6 * 2);
    // A byte-order mark first, and the class file's names for what the two share.
    EXPECT_TRUE(
        whole[0].startsWith("\xEF\xBB\xBFOrganisation,Organisation key,Team,"
                            "Dedicated sprayer,Sight - m,Field,Field code,Crew,"));
    // The organisation by the name the class file gives it, its key beside it.
    const std::vector<QStringList> rows = csvRecords(one.out);
    // The organisation's name holds commas, so only parsed records have dependable columns;
    // splitting a line at its commas would cut the name in pieces.
    EXPECT_EQ(rows[1].mid(0, 5), (QStringList{"Four on foot, all spray, the line moves on",
                                              "foot4-continue", "4", "no", "10"}));
    EXPECT_EQ(rows.back().mid(0, 5), (QStringList{"Two vehicles", "vehicle2", "2", "no", "40"}));

    // The part plays two fields starting at field 4, so it must reproduce fields 4 and 5 of the
    // six, under the same field numbers and codes and not renumbered from 1.
    QStringList part = kSmallStudy;
    part[3] = QStringLiteral("2");
    const Output fields4and5 = plan(part + QStringList{QStringLiteral("--first-field"), "4"});
    ASSERT_EQ(fields4and5.exitCode, 0) << fields4and5.err.toStdString();
    QList<QByteArray> expected{whole[0]};
    const qsizetype field = rows[0].indexOf(QStringLiteral("Field"));
    // Record i and line i are the same row, since each record takes exactly one line. The record
    // tells which field the row is of, and the raw line is what gets compared.
    for (qsizetype i = 1; i < whole.size(); ++i) {
        if (rows[static_cast<std::size_t>(i)][field] == "4" ||
            rows[static_cast<std::size_t>(i)][field] == "5") {
            expected.push_back(whole[i]);
        }
    }
    EXPECT_EQ(lines(fields4and5.out), expected);
}

// Recomputes mean, p10 and p90 from the printed per-run rows and compares them with what --summary
// prints for the same study. The two outputs come from separate processes, so this also needs both
// to play the same runs.
TEST(StudyCommandLine, SummaryRowsAreTheMeansAndBandsOfThePerRunRows) {
    const Output runs = plan(kSmallStudy);
    const Output summary = plan(kSmallStudy + QStringList{QStringLiteral("--summary")});
    ASSERT_EQ(runs.exitCode, 0);
    ASSERT_EQ(summary.exitCode, 0);
    const std::vector<QStringList> r = csvRecords(runs.out);
    const QStringList& header = r[0];
    const auto columnOf = [&header](const char* name) {
        return header.indexOf(QString::fromLatin1(name));
    };
    const qsizetype share = columnOf("Share found %");
    const qsizetype total = columnOf("Total time - min");
    // A missing column gives -1. Neither of these is the first column, so 0 would be wrong as
    // well.
    ASSERT_GT(share, 0);
    ASSERT_GT(total, 0);
    // The test's own sums: each cell's values sorted, p10 and p90 at ranks 0.5 and 4.5 of
    // six, halfway between two neighbours. The summary names a cell by its key, sight, crew.
    std::map<QByteArray, std::vector<std::pair<double, double>>> cells;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const QStringList& f = r[i];
        // The key is spelled as the first three summary columns joined by commas, so that a
        // summary row can look up its own runs. An empty figure would read as 0 here, so the
        // comparison needs a study in which every run has a share.
        cells[(f[columnOf("Organisation key")] + ',' + f[columnOf("Sight - m")] + ',' +
               f[columnOf("Crew")])
                  .toUtf8()]
            .push_back({f[share].toDouble(), f[total].toDouble()});
    }
    const QList<QByteArray> s = lines(summary.out);
    ASSERT_EQ(s.size(), 1 + static_cast<int>(cells.size()));
    // A plain split is enough here, because the summary names organisations by their keys, which
    // hold no commas. The byte-order mark stays attached to the first name.
    const QList<QByteArray> sh = s[0].split(',');
    EXPECT_EQ(sh.mid(0, 4),
              (QList<QByteArray>{"\xEF\xBB\xBForganisation", "sight_m", "crew", "runs"}));
    for (const QByteArray& row : s.mid(1)) {
        const QList<QByteArray> f = row.split(',');
        // A summary row for a cell without per-run rows makes at() throw, which fails the test.
        // Together with the equal counts above, this pairs the cells one to one.
        const auto& values = cells.at(f[0] + ',' + f[1] + ',' + f[2]);
        // Six fields give six values for each cell and crew. The sums below index 0 to 5, so any
        // other size has to stop the test here.
        ASSERT_EQ(values.size(), 6U);
        EXPECT_EQ(f[3], "6");
        std::vector<double> shares;
        std::vector<double> totals;
        for (const auto& [a, b] : values) {
            shares.push_back(a);
            totals.push_back(b);
        }
        std::sort(shares.begin(), shares.end());
        std::sort(totals.begin(), totals.end());
        const auto at = [&](const char* column) {
            return f[static_cast<int>(sh.indexOf(column))].toDouble();
        };
        const double meanShare =
            (shares[0] + shares[1] + shares[2] + shares[3] + shares[4] + shares[5]) / 6;
        // The summary prints three decimals, so rounding alone can move a value by up to 0.0005.
        // The tolerance of 0.001 leaves room for that.
        EXPECT_NEAR(at("share_percent_mean"), meanShare, 0.001) << row.toStdString();
        EXPECT_NEAR(at("share_percent_p10"), (shares[0] + shares[1]) / 2, 0.001);
        EXPECT_NEAR(at("share_percent_p90"), (shares[4] + shares[5]) / 2, 0.001);
        // The runs' total minutes are compared with the summary's minutes per square kilometre
        // without any scaling: the two columns hold the same quantity.
        const double meanTotal =
            (totals[0] + totals[1] + totals[2] + totals[3] + totals[4] + totals[5]) / 6;
        EXPECT_NEAR(at("total_min_per_sq_km_mean"), meanTotal, 0.001);
        EXPECT_NEAR(at("total_min_per_sq_km_p10"), (totals[0] + totals[1]) / 2, 0.001);
        EXPECT_NEAR(at("total_min_per_sq_km_p90"), (totals[4] + totals[5]) / 2, 0.001);
    }
}

// Help goes to standard output with exit code 0. A bad argument gives exit code 2, nothing on
// standard output and a message on standard error that starts with the program's name, so a
// refused study can't be taken for a CSV.
TEST(StudyCommandLine, HelpAndBadArguments) {
    const Output help = plan({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: vornell-plan"));
    for (const char* key : {"--first-field", "--summary", "foot6-sprayer-continue", "vehicle2"}) {
        EXPECT_TRUE(help.out.contains(key)) << key;
    }

    // The text is a fragment that the message must contain, not the whole message.
    struct Bad {
        QStringList args;
        const char* says;
    };
    // The seed cases sit on both sides of the range: -1 is below it, and 4294967296 is one more
    // than the largest 32-bit value. "easy,hard,Easy" shows that repeats are found regardless of
    // case. With foot4-halt and 30, each value is valid by itself, but together they leave no cell
    // to play.
    const std::vector<Bad> bad{
        {{}, "give the master field with --code CODE or --seed N"},
        {{"--seed", "-1"}, "--seed '-1' is not a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed '4294967296'"},
        {{"--code", "2XM1SJDD"}, "--code '2XM1SJDD': "},
        {{"--seed", "1", "--code", "2XM1SJDC"}, "once"},
        {{"--seed", "1", "--fields", "0"}, "--fields '0' is not a whole number from 1"},
        {{"--seed", "1", "--fields"}, "--fields needs a value"},
        {{"--seed", "1", "--first-field", "0"}, "--first-field '0'"},
        {{"--seed", "1", "--threads", "x"}, "--threads 'x'"},
        {{"--seed", "1", "--organisations", "foot7-halt"}, "unknown organisation 'foot7-halt'"},
        {{"--seed", "1", "--organisations", "vehicle1,vehicle1"}, "'vehicle1' twice"},
        {{"--seed", "1", "--sights", "12"}, "'12' is not a sight"},
        {{"--seed", "1", "--sights", "45"}, "'45' is not a sight"},
        {{"--seed", "1", "--sights", ""}, "'' is not a sight"},
        {{"--seed", "1", "--organisations", "foot4-halt", "--sights", "30"},
         "no organisation of --organisations can see from any sight of --sights"},
        {{"--seed", "1", "--crews", "lazy"}, "unknown crew 'lazy'"},
        {{"--seed", "1", "--detection", "keen"}, "unknown detection 'keen'"},
        {{"--seed", "1", "--detection", "easy,hard,Easy"}, "'easy' twice"},
        {{"--seed", "1", "--summary=yes"}, "--summary takes no value"},
        {{"--seed", "1", "--speed"}, "unknown argument '--speed'"},
    };
    for (const Bad& b : bad) {
        const Output o = plan(b.args);
        EXPECT_EQ(o.exitCode, 2) << b.args.join(' ').toStdString();
        EXPECT_TRUE(o.out.isEmpty());
        EXPECT_TRUE(o.err.startsWith("vornell-plan: ")) << o.err.toStdString();
        EXPECT_TRUE(o.err.contains(b.says)) << o.err.toStdString();
    }
    // --name=value is the same as --name value.
    const Output equals = plan(
        {"--seed=7", "--fields=1", "--organisations=vehicle1", "--sights=5", "--crews=perfect"});
    const Output spaced = plan({"--seed", "7", "--fields", "1", "--organisations", "vehicle1",
                                "--sights", "5", "--crews", "perfect"});
    EXPECT_EQ(equals.exitCode, 0);
    EXPECT_EQ(equals.out, spaced.out);
    // One organisation, sight, field and crew make one run: a header and one row.
    EXPECT_EQ(lines(equals.out).size(), 2);
}

// A study of the rules alone names no detection anywhere: its files are those it always
// was. With a field preset each row ends with its detection's key and the summary names it
// after the sight; the cells run by organisation, then detection, then sight.
TEST(StudyCommandLine, DetectionIsOneMoreDimensionNamedOnlyWhenAPresetIsPlayed) {
    // One organisation at two sights on two fields with one crew: 4 runs for each detection.
    const QStringList one{"--seed",     "7",        "--fields", "2",       "--organisations",
                          "foot5-halt", "--sights", "10,20",    "--crews", "perfect"};
    const Output sure = plan(one);
    const Output sureNamed = plan(one + QStringList{"--detection", "sure"});
    ASSERT_EQ(sure.exitCode, 0) << sure.err.toStdString();
    // Naming "sure" alone must give the same bytes as naming no detection, so no column may appear
    // for it.
    EXPECT_EQ(sureNamed.out, sure.out);
    EXPECT_FALSE(sure.out.contains("Detection"));

    const Output both = plan(one + QStringList{"--detection", "sure,hard"});
    ASSERT_EQ(both.exitCode, 0) << both.err.toStdString();
    const QList<QByteArray> rows = lines(both.out);
    ASSERT_EQ(rows.size(), 1 + 8);
    EXPECT_TRUE(rows[0].endsWith(",Clicks,Detection"));
    const QList<QByteArray> sureRows = lines(sure.out);
    // sure at 10 and 20 m (runs 1 to 4), then hard at 10 and 20 m: the sure rows are the
    // rules' rows with the key added.
    const std::vector<QStringList> records = csvRecords(both.out);
    ASSERT_EQ(records.size(), 9U);
    const auto sight = records[0].indexOf(QStringLiteral("Sight - m"));
    const auto found = records[0].indexOf(QStringLiteral("Patches found/sprayed"));
    ASSERT_GE(found, 0);
    int sureFound = 0;
    int hardFound = 0;
    // Rows i and 4 + i differ only in detection: row 2, for example, is sure at 10 m on the second
    // field, and row 6 is hard at the same sight and field.
    for (std::size_t i = 1; i <= 4; ++i) {
        // lines() has already removed the CR, so the key can be appended directly to the shorter
        // row.
        EXPECT_EQ(rows[static_cast<qsizetype>(i)], sureRows[static_cast<qsizetype>(i)] + ",sure");
        EXPECT_EQ(records[4 + i].back(), QStringLiteral("hard")) << i;
        EXPECT_EQ(records[4 + i][sight], records[i][sight]) << "same sight";
        sureFound += records[i][found].toInt();
        hardFound += records[4 + i][found].toInt();
    }
    // Only the sums over the four pairs are compared; nothing is claimed about a single pair of
    // runs.
    EXPECT_LT(hardFound, sureFound);

    const QList<QByteArray> summary =
        lines(plan(one + QStringList{"--detection", "sure,hard", "--summary"}).out);
    // Two detections at two sights make four summary rows under the header. Each counts 2 runs,
    // one per field.
    ASSERT_EQ(summary.size(), 5);
    EXPECT_TRUE(summary[0].startsWith("\xEF\xBB\xBForganisation,sight_m,detection,crew,runs,"));
    EXPECT_TRUE(summary[1].startsWith("foot5-halt,10,sure,perfect,2,"));
    EXPECT_TRUE(summary[4].startsWith("foot5-halt,20,hard,perfect,2,"));
    EXPECT_FALSE(lines(plan(one + QStringList{"--summary"}).out)[0].contains("detection"));
}

TEST(StudyPlan, TheDefaultStudyIsEveryOrganisationAndSightOnAHundredFieldsByBothCrews) {
    const PlanArgumentsReading r = readPlanArguments({"--seed", "5"});
    // The reading holds either arguments or a problem, so this must stop the test before the
    // arguments are dereferenced.
    ASSERT_TRUE(r.arguments) << r.problem;
    const std::vector<StudyCell> cells = studyCells(r.arguments->plan);
    // Twelve organisations on foot at 5..25 m, two by vehicle at 5..40 m.
    EXPECT_EQ(cells.size(), 12U * 5 + 2U * 8);
    // 12 x 5 + 2 x 8 = 76 cells, on 100 fields with 2 crews: 15200 runs.
    EXPECT_EQ(studyRuns(r.arguments->plan).size(), cells.size() * 100 * 2);
    // The std::string on one side makes this a comparison of text, not of addresses.
    EXPECT_EQ(cells.front().organisation->key, std::string("foot4-halt"));
    EXPECT_EQ(cells.back().organisation->key, std::string("vehicle2"));
    EXPECT_EQ(cells.back().sight, 40);
}

TEST(StudyPlan, FieldOneIsTheMastersOwnAndEachLaterFieldItsOwnCode) {
    const std::uint32_t master = *decodeFieldCode("2XM1SJDC").seed;
    // The first field is the very one that the given code names, so its seed must pass through
    // unchanged.
    EXPECT_EQ(studyFieldSeed(master, 1), master);
    // A set drops duplicates, so a size of 1000 at the end proves that no two of the first 1000
    // fields share a seed.
    std::set<std::uint32_t> seeds;
    for (int k = 1; k <= 1000; ++k) {
        seeds.insert(studyFieldSeed(master, k));
    }
    EXPECT_EQ(seeds.size(), 1000U);
    // Neighbouring masters do not share their later fields.
    EXPECT_NE(studyFieldSeed(master, 2), studyFieldSeed(master + 1, 2));
    // Seeds that merely counted up from the master would pass the checks above but fail here.
    EXPECT_NE(studyFieldSeed(master, 3), studyFieldSeed(master, 2) + 1);
}

// Foot6-halt can't use 35 m, so two organisations and two sights give three cells, not four. Crews
// and detections keep the plan's defaults, which play both crews.
StudyPlan smallPlan() {
    StudyPlan p;
    p.masterSeed = 99;
    p.fields = 4;
    p.organisations = {organisationByKey("foot6-halt"), organisationByKey("vehicle1")};
    p.sights = {15, 35};
    return p;
}

TEST(StudyRunner, ThreadsChangeNothingAndCancelKeepsWhatFinished) {
    StudyRunner alone(smallPlan(), 1);
    alone.wait();
    StudyRunner many(smallPlan(), 6);
    many.wait();
    ASSERT_TRUE(alone.finished());
    ASSERT_TRUE(many.finished());
    ASSERT_EQ(alone.total(), 3 * 4 * 2);  // foot6-halt 15; vehicle1 15, 35
    EXPECT_EQ(many.done(), many.total());
    // Runs and figures are parallel lists in study order, so equal CSVs show that neither the
    // figures nor their places depend on the number of threads.
    EXPECT_EQ(runsCsv(alone.runs(), finishedFigures(alone)),
              runsCsv(many.runs(), finishedFigures(many)));

    StudyPlan big = smallPlan();
    // 3 cells x 400 fields x 2 crews = 2400 runs, enough that cancelling after about three of them
    // lands well before the end.
    big.fields = 400;
    StudyRunner cancelled(big, 2);
    while (cancelled.done() < 3) {
        std::this_thread::yield();
    }
    // The order matters: cancel() asks the threads to stop and wait() returns once they have. Only
    // then is done() read, when it can no longer grow.
    cancelled.cancel();
    cancelled.wait();
    // A cancelled runner counts as finished too, so finished() alone doesn't mean that every run
    // was played; cancelled() tells the two apart.
    EXPECT_TRUE(cancelled.finished());
    EXPECT_TRUE(cancelled.cancelled());
    const int done = cancelled.done();
    EXPECT_GE(done, 3);
    EXPECT_LT(done, cancelled.total());
    // One entry for each run of the study, null where the run was not played. The index therefore
    // still leads to the run's key in runs().
    const std::vector<const RunFigures*> kept = finishedFigures(cancelled);
    int counted = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] != nullptr) {
            ++counted;
            // What was kept is the run as it plays alone.
            if (counted <= 2) {
                // Only the first two kept runs are played again. They are compared as printed
                // rows, which covers every column at once.
                EXPECT_EQ(csvRow(runRow(cancelled.runs()[i], *kept[i])),
                          csvRow(runRow(cancelled.runs()[i], playStudyRun(cancelled.runs()[i]))));
            }
        }
    }
    EXPECT_EQ(counted, done);
    // The summary counts the finished runs only.
    int summed = 0;
    // The list goes in with its nulls, and the summary has to pass over them.
    for (const CellSummary& c : summarise(cancelled.runs(), kept)) {
        summed += c.runs;
    }
    EXPECT_EQ(summed, done);
}

// The rank is q x (n - 1), counted from 0 in the sorted values, with a straight line between
// neighbours. For 1 to 10 at q = 0.9 it is 8.1: a tenth of the way from 9 to 10, so 9.1. A single
// value has rank 0 for every q.
TEST(StudySummary, QuantilesByHand) {
    struct Case {
        std::vector<double> values;
        double q;
        double expected;
    };
    const std::vector<Case> cases{
        {{7}, 0.1, 7},
        {{7}, 0.9, 7},
        {{10, 0}, 0.1, 1},  // unsorted: rank 0.1 between 0 and 10
        {{0, 10}, 0.9, 9},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.1, 1.9},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.9, 9.1},
        {{3, 1, 2}, 0.5, 2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(*quantile(c.values, c.q), c.expected, 1e-12) << c.q;
    }
    // No values means no quantile, not 0; the spread of nothing reports a count of 0.
    EXPECT_FALSE(quantile({}, 0.5));
    const Spread none = spreadOf({});
    EXPECT_EQ(none.count, 0);
}

TEST(StudySummary, AFigureUndefinedForARunIsLeftOutOfItsCellAndEmptyInTheCsv) {
    StudyRunKey key{{organisationByKey("foot4-halt"), 5}, 1, 1, CrewKind::Perfect};
    RunFigures noPatch;
    noPatch.patchesInStrip = 0;  // the share is undefined: "-" on the results
    noPatch.totalMinPerSqKm = 600;
    RunFigures half;
    half.patchesInStrip = 4;
    half.share = 50.0;
    half.totalMinPerSqKm = 700;
    // Both runs carry the same key, so they fall into one cell.
    const std::vector<CellSummary> s = summarise({key, key}, {&noPatch, &half});
    ASSERT_EQ(s.size(), 1U);
    EXPECT_EQ(s[0].runs, 2);
    // Runs counts both, but the share has one value behind it. Its mean is 50 / 1; counting the
    // undefined share as 0 would give 25. The total time is defined for both: (600 + 700) / 2 =
    // 650.
    EXPECT_EQ(s[0].of(SummaryFigure::Share).count, 1);
    EXPECT_DOUBLE_EQ(s[0].of(SummaryFigure::Share).mean, 50.0);
    EXPECT_EQ(s[0].of(SummaryFigure::TotalMinPerSqKm).count, 2);
    EXPECT_DOUBLE_EQ(s[0].of(SummaryFigure::TotalMinPerSqKm).mean, 650.0);
    const QStringList row = runRow(key, noPatch);
    // Undefined is written as an empty field, so that a reader of the CSV can't mistake it for a
    // share of 0.
    EXPECT_EQ(row[studyRunColumns().indexOf(QStringLiteral("Share found %"))], QString());
    EXPECT_EQ(row[studyRunColumns().indexOf(QStringLiteral("Field code"))],
              QStringLiteral("0000001J"));
    const QStringList srow = summaryRow(s[0]);
    const QStringList cols = summaryColumns();
    EXPECT_EQ(srow[cols.indexOf(QStringLiteral("share_percent_mean"))], QStringLiteral("50.000"));
    // This count travels with the mean because it can be smaller than the cell's number of runs,
    // as here: 1 of 2.
    EXPECT_EQ(srow[cols.indexOf(QStringLiteral("share_percent_n"))], QStringLiteral("1"));
    // A field with a comma or a quote is put in quotes, and each quote inside it is doubled.
    EXPECT_EQ(csvField(QStringLiteral("a,\"b\"")), QStringLiteral("\"a,\"\"b\"\"\""));
}

TEST(StudyFigures, PerSquareKilometreFiguresOfARunByHand) {
    CrewRun run;
    run.results.areaHa = 12;
    run.results.totalMinutes = 900;
    run.results.pesticideL = 3.06;
    run.results.patchesInStrip = 8;
    run.results.patchesSprayed = 7;
    run.results.patchesOutside = 1;
    const RunFigures f = runFigures(run, 5);
    // The one patch outside the strip is taken off those sprayed: (7 - 1) / 8 = 75 %.
    EXPECT_DOUBLE_EQ(*f.share, 75.0);
    // The 12 ha play no part here: the total minutes already stand for a square kilometre.
    EXPECT_DOUBLE_EQ(*f.personHoursPerSqKm, 75.0);  // 900 min x 5 people / 60
    // 12 ha is 0.12 km², so 6 / 0.12 = 50 patches per km², and 50 x 0.02 L = 1 L.
    EXPECT_DOUBLE_EQ(*f.sprayedLPerSqKm, 1.0);      // 6 patches on 12 ha: 50 per km², 20 ml
    // Carried over as it is, with no scaling by area.
    EXPECT_DOUBLE_EQ(*f.pesticideL, 3.06);
    EXPECT_FALSE(f.minutesPerSqKm);  // the results' "-" (here never filled)
}

// The parallel curve is erf(0.8862 x W / S), where 0.8862 is half the square root of pi; the
// random one is 1 - e^(-W / S). Both depend only on the ratio, and parallel sweeps come out ahead
// in every case with a spacing above 0.
TEST(FieldCurves, HandWorkedValues) {
    struct Case {
        double w;
        double s;
        double parallel;
        double random;
    };
    // W / S has no finite value at a spacing of 0, so that case pins both functions to exactly 1,
    // the limit of each curve.
    const std::vector<Case> cases{
        {10, 10, 0.7899, 0.6321},  // W = S: erf(0.8862), 1 - e^-1
        {10, 20, 0.4691, 0.3935},  // erf(0.4431), 1 - e^-0.5
        {20, 10, 0.9878, 0.8647},  // erf(1.7725), 1 - e^-2
        {10, 80, 0.1245, 0.1175},  // erf(0.1108), 1 - e^-0.125
        {5, 0, 1.0, 1.0},          // no spacing: every patch under someone's feet
    };
    for (const Case& c : cases) {
        // The expected values are rounded to four decimals, so half a unit of the last one is the
        // widest error that rounding explains.
        EXPECT_NEAR(parallelSweepDetection(c.w, c.s), c.parallel, 0.00005) << c.w << " " << c.s;
        EXPECT_NEAR(randomSearchDetection(c.w, c.s), c.random, 0.00005) << c.w << " " << c.s;
    }
    // The spacing is twice the sight: 2 x 15 = 30.
    EXPECT_DOUBLE_EQ(spacingForSight(15), 30);
}

}  // namespace
}  // namespace vornell
