// A study in parts: the stream of runs in order, the CPUs a study may use, shards written to
// files that survive being killed, and their merge back into the whole study's CSV.
#include <gtest/gtest.h>
#include <sched.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

#include "core/study/plan_arguments.h"
#include "core/study/study.h"
#include "core/study/study_csv.h"
#include "core/study/study_shard.h"

#include "support/plan_process.h"

namespace vornell {
namespace {

using test::Output;
using test::plan;

// Four cells, four fields, both crews: 32 runs, in this order: foot4-halt at 10 m (runs 1
// to 8), at 20 m (9 to 16), vehicle2 at 10 m (17 to 24), at 20 m (25 to 32).
const QStringList kSmall{QStringLiteral("--seed"),          QStringLiteral("7"),
                         QStringLiteral("--fields"),        QStringLiteral("4"),
                         QStringLiteral("--organisations"), QStringLiteral("foot4-halt,vehicle2"),
                         QStringLiteral("--sights"),        QStringLiteral("10,20"),
                         QStringLiteral("--threads"),       QStringLiteral("2")};

QStringList shardFiles(const QStringList& study, int n, const QString& dir) {
    QStringList files;
    for (int i = 1; i <= n; ++i) {
        const QString file = dir + QStringLiteral("/shard-%1.csv").arg(i);
        const Output o = plan(study + QStringList{QStringLiteral("--shard"),
                                                  QStringLiteral("%1/%2").arg(i).arg(n),
                                                  QStringLiteral("--output"), file});
        EXPECT_EQ(o.exitCode, 0) << o.err.toStdString();
        files << file;
    }
    return files;
}

QStringList merge(const QStringList& files) {
    return QStringList{QStringLiteral("merge")} + files;
}

TEST(StudyShards, MergedShardsAreTheWholeStudyByteForByte) {
    const Output whole = plan(kSmall);
    const Output wholeSummary = plan(kSmall + QStringList{QStringLiteral("--summary")});
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    ASSERT_EQ(whole.out.count('\n'), 33);
    // 64 parts of 32 runs: every other shard is empty, and still a file to merge.
    for (int n : {1, 2, 7, 64}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QStringList files = shardFiles(kSmall, n, dir.path());
        const Output merged = plan(merge(files));
        EXPECT_EQ(merged.exitCode, 0) << n << " shards: " << merged.err.toStdString();
        EXPECT_EQ(merged.out, whole.out) << n << " shards";
        // The summary made again from the runs, percentiles and all.
        const Output summary =
            plan(QStringList{QStringLiteral("merge"), QStringLiteral("--summary")} + files);
        EXPECT_EQ(summary.out, wholeSummary.out) << n << " shards";
        // The shards are given in any order; the rows come in the study's.
        QStringList reversed(files.rbegin(), files.rend());
        EXPECT_EQ(plan(merge(reversed)).out, whole.out) << n << " shards";
    }
}

// A study with a field preset: shards of it merge to its whole CSV, and it is another
// study than the same without (its identity holds the detections); the rules alone keep
// the identity they always had.
TEST(StudyShards, AStudyOfDetectionsMergesAndIsAStudyOfItsOwn) {
    const QStringList study =
        kSmall + QStringList{QStringLiteral("--detection"), QStringLiteral("easy,sure"),
                             QStringLiteral("--fields"), QStringLiteral("2")};
    const Output whole = plan(study);
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    ASSERT_EQ(whole.out.count('\n'), 33);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = shardFiles(study, 3, dir.path());
    const Output merged = plan(merge(files));
    EXPECT_EQ(merged.exitCode, 0) << merged.err.toStdString();
    EXPECT_EQ(merged.out, whole.out);
    EXPECT_EQ(plan(QStringList{QStringLiteral("merge"), QStringLiteral("--summary")} + files).out,
              plan(study + QStringList{QStringLiteral("--summary")}).out);

    const auto planOf = [](std::vector<std::string> args) {
        return readPlanArguments(args).arguments->plan;
    };
    const StudyPlan rules = planOf({"--seed", "7"});
    EXPECT_EQ(studyIdentity(planOf({"--seed", "7", "--detection", "sure"})), studyIdentity(rules));
    EXPECT_EQ(studyArguments(rules).size(), 12U);
    const StudyPlan easy = planOf({"--seed", "7", "--detection", "sure,easy"});
    EXPECT_NE(studyIdentity(easy), studyIdentity(rules));
    EXPECT_NE(studyIdentity(easy), studyIdentity(planOf({"--seed", "7", "--detection", "easy"})));
    EXPECT_EQ(studyArguments(easy).back(), "sure,easy");
}

TEST(StudyShards, AShardPrintedOnStandardOutputIsItsPartOfTheRows) {
    const QList<QByteArray> whole = plan(kSmall).out.split('\n');
    const Output third =
        plan(kSmall + QStringList{QStringLiteral("--shard"), QStringLiteral("3/4")});
    ASSERT_EQ(third.exitCode, 0) << third.err.toStdString();
    // Runs 17 to 24 under the header.
    QList<QByteArray> expected{whole[0]};
    expected += whole.mid(17, 8);
    expected << QByteArray();
    EXPECT_EQ(third.out.split('\n'), expected);
}

TEST(StudyShards, AShardKilledMidwayGoesOnWhereItStoppedAndWritesNoRunTwice) {
    // 1000 runs on one thread: long enough to be stopped among them.
    const QStringList study{
        QStringLiteral("--seed"),          QStringLiteral("7"),
        QStringLiteral("--fields"),        QStringLiteral("250"),
        QStringLiteral("--organisations"), QStringLiteral("foot4-halt,vehicle2"),
        QStringLiteral("--sights"),        QStringLiteral("10")};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("runs.csv"));
    const QStringList args = study + QStringList{QStringLiteral("--threads"), QStringLiteral("1"),
                                                 QStringLiteral("--output"), file};

    QProcess p;
    p.start(QStringLiteral(VORNELL_PLAN_BINARY), args);
    ASSERT_TRUE(p.waitForStarted());
    // Wait for some rows, however long the machine takes; the limit only catches a hang.
    QFile part(file + QStringLiteral(".part"));
    QElapsedTimer waited;
    waited.start();
    while (part.size() < 4000 && p.state() == QProcess::Running && waited.elapsed() < 300000) {
        QThread::msleep(5);
    }
    ASSERT_EQ(p.state(), QProcess::Running) << "the study ended before it could be stopped";
    p.kill();  // SIGKILL
    ASSERT_TRUE(p.waitForFinished());
    ASSERT_FALSE(QFile::exists(file));
    // As if it had been stopped in the middle of writing a row.
    ASSERT_TRUE(part.open(QIODevice::Append));
    part.write("Foot, 4 in line,foot4-hal");
    part.close();

    // Not yet a file to merge.
    const Output early = plan(merge({file}));
    EXPECT_EQ(early.exitCode, 2);
    EXPECT_EQ(early.err, "vornell-plan: merge: " + file.toUtf8() +
                             " is not complete: " + file.toUtf8() +
                             ".part holds its runs so far; run its shard again to finish it\n");

    const Output resumed = plan(args);
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err.toStdString();
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
    const Output merged = plan(merge({file}));
    ASSERT_EQ(merged.exitCode, 0) << merged.err.toStdString();
    EXPECT_EQ(merged.out, plan(study).out);

    // Run again once whole, it plays nothing and leaves the file as it was.
    QFile done(file);
    ASSERT_TRUE(done.open(QIODevice::ReadOnly));
    const QByteArray before = done.readAll();
    done.close();
    const Output again = plan(args);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err,
              "vornell-plan: " + file.toUtf8() + " already holds every run of its shard\n");
    ASSERT_TRUE(done.open(QIODevice::ReadOnly));
    EXPECT_EQ(done.readAll(), before);
}

TEST(StudyShards, MergeRefusesAMissingRunADuplicateAndAnotherStudysShard) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = shardFiles(kSmall, 4, dir.path());
    QTemporaryDir otherDir;
    ASSERT_TRUE(otherDir.isValid());
    // One field more: another study, whose fourth shard holds other runs.
    QStringList other = kSmall;
    other[3] = QStringLiteral("5");
    const QStringList others = shardFiles(other, 4, otherDir.path());

    const auto refusal = [](const QStringList& given, const QString& message) {
        const Output o = plan(merge(given));
        EXPECT_EQ(o.exitCode, 2) << message.toStdString();
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(QString::fromUtf8(o.err),
                  QStringLiteral("vornell-plan: merge: ") + message + QLatin1Char('\n'));
    };
    refusal({files[0], files[1], files[3]},
            QStringLiteral("8 of the study's 32 runs are in no file given; the first: run 17 "
                           "(vehicle2 at 10 m, field 1, perfect crew)"));
    refusal(files + QStringList{files[1]},
            QStringLiteral("run 9 (foot4-halt at 20 m, field 1, perfect crew) is twice: in %1 and "
                           "in %1")
                .arg(files[1]));
    QFile meta(others[3] + QStringLiteral(".json"));
    ASSERT_TRUE(meta.open(QIODevice::ReadOnly));
    const QString otherId =
        QString::fromUtf8(meta.readAll()).section(QLatin1String("\"study\": \""), 1).left(16);
    QFile ours(files[0] + QStringLiteral(".json"));
    ASSERT_TRUE(ours.open(QIODevice::ReadOnly));
    const QString ourId =
        QString::fromUtf8(ours.readAll()).section(QLatin1String("\"study\": \""), 1).left(16);
    ASSERT_NE(otherId, ourId);
    refusal({files[0], files[1], files[2], others[3]},
            QStringLiteral("%1 is a shard of another study (%2, not %3 as %4)")
                .arg(others[3], otherId, ourId, files[0]));

    // Nor does --output write one study's runs over another's.
    const Output over = plan(other + QStringList{QStringLiteral("--shard"), QStringLiteral("1/4"),
                                                 QStringLiteral("--output"), files[0]});
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_TRUE(over.err.contains("is of another study or shard")) << over.err.toStdString();
}

TEST(StudyShards, PartsAndSlurmTasksByHand) {
    struct Part {
        std::size_t total;
        StudyShard shard;
        std::size_t first;
        std::size_t end;
    };
    for (const Part& p : std::vector<Part>{{10, {1, 3}, 0, 3},
                                           {10, {2, 3}, 3, 6},
                                           {10, {3, 3}, 6, 10},
                                           {2, {1, 4}, 0, 0},
                                           {2, {2, 4}, 0, 1},
                                           {2, {4, 4}, 1, 2},
                                           {15200, {8, 8}, 13300, 15200}}) {
        const RunRange r = shardRange(p.total, p.shard);
        EXPECT_EQ(r.first, p.first) << p.shard.index << '/' << p.shard.count;
        EXPECT_EQ(r.end, p.end) << p.shard.index << '/' << p.shard.count;
    }

    struct Task {
        const char* id;
        const char* count;
        const char* min;
        const char* step;
        int index;  // 0: refused
        int of;
    };
    for (const Task& t : std::vector<Task>{{"0", "8", "0", nullptr, 1, 8},
                                           {"7", "8", "0", "1", 8, 8},
                                           {"1", "8", "1", nullptr, 1, 8},
                                           {"8", "8", "1", nullptr, 8, 8},
                                           {"5", "3", "1", "2", 3, 3},
                                           {"9", "8", "1", nullptr, 0, 0},
                                           {"0", "8", "1", nullptr, 0, 0},
                                           {"4", "3", "1", "2", 0, 0},
                                           {"x", "8", "0", nullptr, 0, 0}}) {
        const ShardReading r = slurmShard(t.id, t.count, t.min, t.step);
        if (t.index == 0) {
            EXPECT_FALSE(r.shard) << t.id;
            EXPECT_FALSE(r.problem.empty()) << t.id;
        } else {
            ASSERT_TRUE(r.shard) << t.id << ' ' << r.problem;
            EXPECT_EQ(r.shard->index, t.index) << t.id;
            EXPECT_EQ(r.shard->count, t.of) << t.id;
        }
    }
    const ShardReading none = slurmShard(nullptr, "8", nullptr, nullptr);
    EXPECT_FALSE(none.shard);
    EXPECT_TRUE(none.problem.empty());
}

TEST(StudyThreads, TheCpusAllowedByTheMaskAndTheControlGroup) {
    struct Limit {
        const char* cpuMax;
        std::optional<int> cpus;
    };
    for (const Limit& l : std::vector<Limit>{{"max 100000\n", std::nullopt},
                                             {"200000 100000\n", 2},
                                             {"150000 100000", 2},
                                             {"50000 100000", 1},
                                             {"100000 50000", 2},
                                             {"", std::nullopt},
                                             {"-1 100000", std::nullopt},
                                             {"abc 100000", std::nullopt},
                                             {"100000 0", std::nullopt}}) {
        EXPECT_EQ(cpusOfCpuMax(l.cpuMax), l.cpus) << l.cpuMax;
    }
    // This thread held to one CPU sees one, whatever the machine has.
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &saved)) {
            CPU_SET(c, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(usableCpus(), 1);
    EXPECT_EQ(defaultStudyThreads(), 1);
    ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
}

TEST(StudyStream, HandsOverARangeOfRunsInOrderAsTheRunnerPlaysThem) {
    StudyPlan p;
    p.masterSeed = 7;
    p.fields = 40;
    p.organisations = {organisationByKey("foot4-halt"), organisationByKey("vehicle2")};
    p.sights = {10};
    // 160 runs: one thread's window of 64 slots goes round more than twice.
    StudyRunner runner(p, 4);
    runner.wait();
    for (int threads : {1, 8}) {
        StudyStream stream(p, 3, 150, threads);
        EXPECT_EQ(stream.total(), 147);
        std::size_t i = 3;
        StudyRunKey key;
        RunFigures figures;
        while (stream.next(key, figures)) {
            ASSERT_NE(runner.figures(i), nullptr);
            EXPECT_EQ(runRow(key, figures), runRow(runner.runs()[i], *runner.figures(i)))
                << "run " << i << " on " << threads << " threads";
            ++i;
        }
        EXPECT_EQ(i, 150U);
    }
    // A stream left before its end stops its threads.
    StudyStream left(p, 0, 160, 2);
    StudyRunKey key;
    RunFigures figures;
    EXPECT_TRUE(left.next(key, figures));
}

// The crews of one cell and field are played together from one loading: a range may begin
// or end between them, a window may be smaller than their runs, and a study of one crew
// plays each run alone. Every run is the run as it plays by itself.
TEST(StudyStream, RangesAndWindowsThatSplitTheCrewsOfAFieldChangeNoRun) {
    StudyPlan p;
    p.masterSeed = 11;
    p.fields = 5;
    p.organisations = {organisationByKey("foot4-halt"), organisationByKey("vehicle2")};
    p.sights = {10};
    std::vector<RunFigures> alone;
    for (const StudyRunKey& key : studyRuns(p)) {
        alone.push_back(playStudyRun(key));
    }
    ASSERT_EQ(alone.size(), 20U);
    struct Range {
        std::size_t begin;
        std::size_t end;
        int threads;
        int windowPerThread;
    };
    for (const Range r : {Range{7, 8, 1, 1}, Range{5, 12, 1, 1}, Range{3, 20, 3, 1},
                          Range{0, 19, 2, 64}, Range{9, 30, 4, 2}}) {
        StudyStream stream(p, r.begin, r.end, r.threads, r.windowPerThread);
        std::size_t i = r.begin;
        StudyRunKey key;
        RunFigures figures;
        while (stream.next(key, figures)) {
            EXPECT_EQ(runRow(key, figures), runRow(studyRunAt(p, studyCells(p), i), alone[i]))
                << "run " << i << " of " << r.begin << ".." << r.end;
            ++i;
        }
        EXPECT_EQ(i, std::min<std::size_t>(r.end, 20)) << r.begin << ".." << r.end;
    }
    StudyPlan typicalOnly = p;
    typicalOnly.crews = {CrewKind::Typical};
    StudyStream stream(typicalOnly, 3, 9, 2, 1);
    StudyRunKey key;
    RunFigures figures;
    for (std::size_t i = 3; i < 9; ++i) {
        ASSERT_TRUE(stream.next(key, figures));
        EXPECT_EQ(key.crew, CrewKind::Typical);
        EXPECT_EQ(runRow(key, figures), runRow(key, playStudyRun(key))) << i;
    }
    EXPECT_FALSE(stream.next(key, figures));

    StudyRunner runner(p, 3);
    runner.wait();
    for (std::size_t i = 0; i < alone.size(); ++i) {
        ASSERT_NE(runner.figures(i), nullptr);
        EXPECT_EQ(runRow(runner.runs()[i], *runner.figures(i)), runRow(runner.runs()[i], alone[i]))
            << i;
    }
}

TEST(StudyStream, ReadWithoutWaitingGivesTheSameRunsAndACancelledOneStops) {
    StudyPlan p;
    p.masterSeed = 7;
    p.fields = 40;
    p.organisations = {organisationByKey("foot4-halt"), organisationByKey("vehicle2")};
    p.sights = {10};
    StudyRunner runner(p, 4);
    runner.wait();
    // Read only when played: the window (64 slots on one thread) fills, the thread waits
    // for room, and reading frees it again until all 160 runs have come in order.
    StudyStream stream(p, 0, 160, 1);
    std::size_t i = 0;
    StudyRunKey key;
    RunFigures figures;
    QElapsedTimer hang;
    hang.start();
    while (i < 160 && hang.elapsed() < 300000) {
        if (stream.tryNext(key, figures)) {
            EXPECT_EQ(runRow(key, figures), runRow(runner.runs()[i], *runner.figures(i))) << i;
            ++i;
        } else {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(i, 160U);
    EXPECT_FALSE(stream.tryNext(key, figures));
    EXPECT_EQ(stream.handedOver(), 160);

    // Cancelled once a few are read: the threads stop, and what was played in order before
    // the first gap can still be read, never a run out of order.
    StudyStream cancelled(p, 0, 160, 3);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(cancelled.next(key, figures));
    }
    cancelled.cancel();
    while (!cancelled.finished() && hang.elapsed() < 300000) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(cancelled.finished());
    EXPECT_TRUE(cancelled.cancelled());
    std::size_t read = 3;
    while (cancelled.tryNext(key, figures)) {
        EXPECT_EQ(runRow(key, figures), runRow(runner.runs()[read], *runner.figures(read)));
        ++read;
    }
    EXPECT_LE(read, 160U);
    EXPECT_EQ(cancelled.handedOver(), static_cast<int>(read));
}

}  // namespace
}  // namespace vornell
