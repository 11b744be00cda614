// The planner's study beside one fill of the view in the same run (read the ratios, not
// the times): the runs of a study played in one thread, and the same runs in N threads,
// whose counter "scaling" is (runs per second in N threads) / (N x runs per second in
// one), 1 for a pool that loses nothing. Needs no QApplication and links no widgets.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "core/study/study.h"
#include "core/study/study_csv.h"
#include "core/study/study_shard.h"
#include "core/study/summary.h"

namespace vornell {
namespace {

// Fields of the default study (two unless asked: 304 runs): every organisation at every
// sight by both crews, as long ones and short ones come in the whole study.
StudyPlan benchPlan(int fields = 2) {
    StudyPlan p;
    p.masterSeed = 12345;
    p.fields = fields;
    for (const StudyOrganisation& o : studyOrganisations()) {
        p.organisations.push_back(&o);
    }
    p.sights = sightsUpTo(kSightMaxVehicle);
    return p;
}

// Each iteration plays the next of keys (whole cells and fields of a study's order) as the
// study plays it: the first crew of a cell and field loads it, and every crew plays on
// from that loading. The time of an iteration is that of a study run, its share of the
// loading included.
void playRunsAsTheStudyDoes(benchmark::State& state, const std::vector<StudyRunKey>& keys,
                            std::size_t crews) {
    std::size_t i = 0;
    std::optional<LoadedCrewRun> loaded;
    for (auto _ : state) {
        if (i % crews == 0) {
            loaded.emplace(loadStudyRun(keys[i]));
        }
        const RunFigures f = i % crews + 1 == crews ? playStudyRun(std::move(*loaded), keys[i])
                                                    : playStudyRun(*loaded, keys[i]);
        benchmark::DoNotOptimize(f.found);
        i = (i + 1) % keys.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// One study run in one thread: items per second are runs per second.
void BM_StudyRunOneThread(benchmark::State& state) {
    const StudyPlan plan = benchPlan();
    playRunsAsTheStudyDoes(state, studyRuns(plan), plan.crews.size());
}
BENCHMARK(BM_StudyRunOneThread)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One study run of one organisation in one thread (the argument: its place in the
// planner's list), over the runs of that organisation in the plan, every sight, both
// crews: each organisation's cost of a run, read against the fill.
void BM_StudyRunOfOrganisation(benchmark::State& state) {
    const StudyOrganisation& organisation =
        studyOrganisations()[static_cast<std::size_t>(state.range(0))];
    const StudyPlan plan = benchPlan();
    std::vector<StudyRunKey> keys;
    for (const StudyRunKey& key : studyRuns(plan)) {
        if (key.cell.organisation == &organisation) {
            keys.push_back(key);
        }
    }
    playRunsAsTheStudyDoes(state, keys, plan.crews.size());
    state.SetLabel(std::string(organisation.key));
}
BENCHMARK(BM_StudyRunOfOrganisation)
    ->ArgName("organisation")
    ->DenseRange(0, static_cast<int>(studyOrganisations().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The plan's runs read in order as vornell-plan reads them.
double secondsToStream(const StudyPlan& plan, int threads) {
    const auto start = std::chrono::steady_clock::now();
    StudyStream stream(plan, 0, studyRunCount(plan, studyCells(plan)), threads);
    StudyRunKey key;
    RunFigures figures;
    while (stream.next(key, figures)) {
        benchmark::DoNotOptimize(figures.found);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Twenty fields (3,040 runs) in one thread and in N, each iteration timing both, with the
// heap kept as vornell-plan keeps it. Counter "cpu_per_run": the CPU time of a run in N
// threads over that in one (1 for a pool whose threads cost each other nothing). Fewer
// runs would leave each of many threads a handful, and the cost of starting a thread's
// heap would swamp theirs.
void BM_StudyThreads(benchmark::State& state) {
    keepFreedMemoryForNextRuns();
    const int threads = static_cast<int>(state.range(0));
    const StudyPlan plan = benchPlan(20);
    const auto runs = static_cast<double>(studyRuns(plan).size());
    double one = 0;
    double many = 0;
    double cpuOne = 0;
    double cpuMany = 0;
    for (auto _ : state) {
        double start = cpuSeconds();
        one += secondsToStream(plan, 1);
        cpuOne += cpuSeconds() - start;
        start = cpuSeconds();
        const double t = secondsToStream(plan, threads);
        cpuMany += cpuSeconds() - start;
        many += t;
        state.SetIterationTime(t);
    }
    state.counters["runs_per_s"] = runs * static_cast<double>(state.iterations()) / many;
    state.counters["scaling"] = one / (threads * many);
    state.counters["cpu_per_run"] = cpuMany / cpuOne;
}
BENCHMARK(BM_StudyThreads)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(14)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kSecond);

// The plan played whole, its rows streamed as vornell-plan prints them, against the same
// plan played as 8 shards into files of --output and merged: the counter "cpu_ratio" is the
// CPU time of the shards and their merge over that of the whole (1.05 at most).
void BM_StudyInShards(benchmark::State& state) {
    constexpr int kShards = 8;
    constexpr int kThreads = 4;
    const StudyPlan plan = benchPlan();
    double whole = 0;
    double sharded = 0;
    for (auto _ : state) {
        double start = cpuSeconds();
        {
            StudyStream stream(plan, 0, studyRunCount(plan, studyCells(plan)), kThreads);
            StudyRunKey key;
            RunFigures figures;
            QByteArray csv;
            while (stream.next(key, figures)) {
                csv += csvRow(runRow(key, figures));
            }
            benchmark::DoNotOptimize(csv.data());
        }
        whole += cpuSeconds() - start;
        QTemporaryDir dir;
        start = cpuSeconds();
        std::vector<std::string> files;
        for (int s = 1; s <= kShards; ++s) {
            files.push_back(dir.filePath(QStringLiteral("shard-%1.csv").arg(s)).toStdString());
            writeStudyOutput(plan, {s, kShards}, files.back(), kThreads, {});
        }
        std::FILE* sink = std::fopen("/dev/null", "w");
        mergeStudyOutputs(files, false, sink);
        std::fclose(sink);
        sharded += cpuSeconds() - start;
    }
    state.counters["cpu_ratio"] = sharded / whole;
}
BENCHMARK(BM_StudyInShards)->Iterations(3)->Unit(benchmark::kSecond);

// What the planner's window does once a second while a study plays: the summary of every
// cell over the runs of the default study, all finished.
void BM_SummariseDefaultStudy(benchmark::State& state) {
    StudyPlan plan = benchPlan();
    plan.fields = 100;
    const std::vector<StudyRunKey> keys = studyRuns(plan);
    std::vector<RunFigures> figures(keys.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        RunFigures& f = figures[i];
        f.share = static_cast<double>(i % 101);
        f.totalMinPerSqKm = static_cast<int>(200 + i % 700);
        f.personHoursPerSqKm = static_cast<double>(i % 90);
        f.sprayedLPerSqKm = static_cast<double>(i % 7);
        f.sweptPercent = 99.0;
    }
    std::vector<const RunFigures*> finished(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        finished[i] = &figures[i];
    }
    for (auto _ : state) {
        const std::vector<CellSummary> cells = summarise(keys, finished);
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_SummariseDefaultStudy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornell

BENCHMARK_MAIN();
