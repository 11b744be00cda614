// What the Planner keeps of a study as its runs finish: the same summaries, choice rows and
// runs CSV as the study's own functions give of the same runs, whether the rows stay in
// memory or, for a large study, go to a file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/field/field_code.h"
#include "core/study/kept_study.h"
#include "core/study/study_csv.h"

namespace vornell {
namespace {

StudyPlan smallPlan() {
    StudyPlan plan;
    plan.masterSeed = *decodeFieldCode("2XM1SJDC").seed;
    plan.fields = 4;
    plan.organisations = {organisationByKey("foot5-sprayer-halt"), organisationByKey("vehicle1")};
    plan.sights = {15, 30};
    return plan;
}

QByteArray csvOf(const KeptStudy& kept) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString reason;
    EXPECT_TRUE(kept.writeRunsCsv(out, reason)) << reason.toStdString();
    return out.data();
}

void expectSameRows(const std::vector<ChoiceRow>& a, const std::vector<ChoiceRow>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].cell.organisation, b[i].cell.organisation);
        EXPECT_EQ(a[i].cell.sight, b[i].cell.sight);
        EXPECT_EQ(a[i].runs, b[i].runs);
        for (const auto& [x, y] : {std::pair{a[i].share, b[i].share},
                                   std::pair{a[i].minutesPerSqKm, b[i].minutesPerSqKm},
                                   std::pair{a[i].totalMinPerSqKm, b[i].totalMinPerSqKm},
                                   std::pair{a[i].personHoursPerSqKm, b[i].personHoursPerSqKm},
                                   std::pair{a[i].sprayedLPerSqKm, b[i].sprayedLPerSqKm}}) {
            EXPECT_EQ(x.count, y.count);
            EXPECT_EQ(x.mean, y.mean);
            EXPECT_EQ(x.p10, y.p10);
            EXPECT_EQ(x.p90, y.p90);
        }
    }
}

TEST(KeptStudy, InMemoryOrInAFileTheyGiveTheStudysOwnFigures) {
    StudyRunner runner(smallPlan(), 3);
    runner.wait();
    const std::vector<const RunFigures*> all = finishedFigures(runner);
    // A prefix of the runs, as a study still playing has them, and every run.
    for (std::size_t upTo : {std::size_t{0}, std::size_t{7}, runner.runs().size()}) {
        std::vector<const RunFigures*> prefix = all;
        std::fill(prefix.begin() + static_cast<std::ptrdiff_t>(upTo), prefix.end(), nullptr);
        std::vector<StudyRunKey> classKeys;
        std::vector<const RunFigures*> classFigures;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (runner.runs()[i].field == 1) {
                classKeys.push_back(runner.runs()[i]);
                classFigures.push_back(prefix[i]);
            }
        }
        for (std::size_t largeAbove : {kLargeStudyRuns, std::size_t{10}}) {
            QTemporaryDir spool;
            KeptStudy kept(runner.runs(), spool.path(), largeAbove);
            for (std::size_t i = 0; i < upTo; ++i) {
                kept.take(*all[i]);
            }
            EXPECT_EQ(kept.taken(), upTo);
            // Above ten runs the study is large here: its rows go to a file.
            EXPECT_EQ(kept.spooled(), largeAbove == 10);
            EXPECT_EQ(csvOf(kept), runsCsv(runner.runs(), prefix)) << upTo << " " << largeAbove;
            EXPECT_EQ(summaryCsv(kept.summaries()), summaryCsv(summarise(runner.runs(), prefix)));
            EXPECT_EQ(summaryCsv(kept.classFieldSummaries()),
                      summaryCsv(summarise(classKeys, classFigures)));
            for (CrewKind crew : {CrewKind::Typical, CrewKind::Perfect}) {
                for (const ChoiceScope& scope :
                     {ChoiceScope{.crew = crew, .sight = std::nullopt, .classFieldOnly = false},
                      ChoiceScope{.crew = crew, .sight = 30, .classFieldOnly = false},
                      ChoiceScope{.crew = crew, .sight = std::nullopt, .classFieldOnly = true}}) {
                    expectSameRows(kept.choiceRows(scope),
                                   choiceRows(runner.runs(), prefix, scope));
                }
            }
        }
    }
    // The runner's finished runs taken at once; a second call has nothing more to take.
    QTemporaryDir spool;
    KeptStudy kept(runner.runs(), spool.path(), 0);
    EXPECT_EQ(kept.takeFinished(runner), runner.runs().size());
    EXPECT_EQ(kept.takeFinished(runner), 0U);
    EXPECT_EQ(csvOf(kept), runsCsv(runner.runs(), all));
    // Rows taken after a save go on after those saved.
    QTemporaryDir more;
    KeptStudy twice(runner.runs(), more.path(), 0);
    twice.take(*all[0]);
    EXPECT_EQ(csvOf(twice), runsCsv({runner.runs()[0]}, {all[0]}));
    twice.take(*all[1]);
    EXPECT_EQ(csvOf(twice), runsCsv({runner.runs()[0], runner.runs()[1]}, {all[0], all[1]}));
    // Nothing is left in the folder once the study goes.
    QTemporaryDir last;
    {
        KeptStudy gone(runner.runs(), last.path(), 0);
        gone.take(*all[0]);
        EXPECT_TRUE(gone.spooled());
        csvOf(gone);
    }
    EXPECT_TRUE(QDir(last.path()).entryList(QDir::Files).isEmpty());
}

// A folder the rows cannot go to: the study still plays and its figures are kept; saving
// its runs says why it cannot.
TEST(KeptStudy, RowsThatCannotBeKeptSayWhyWhenSaved) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("gone"));
    StudyPlan plan = smallPlan();
    plan.fields = 1;
    plan.crews = {CrewKind::Typical};
    StudyRunner runner(plan, 1);
    runner.wait();
    KeptStudy kept(runner.runs(), missing, 0);
    EXPECT_EQ(kept.takeFinished(runner), runner.runs().size());
    EXPECT_EQ(kept.summaries().front().runs, 1);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString reason;
    EXPECT_FALSE(kept.writeRunsCsv(out, reason));
    EXPECT_TRUE(reason.startsWith(QStringLiteral("the runs could not be kept in ") +
                                  QDir::toNativeSeparators(missing)))
        << reason.toStdString();
    EXPECT_TRUE(out.data().isEmpty());
}

}  // namespace
}  // namespace vornell
