// vornell-plan: the planner's study from the command line. CSV on standard output,
// progress on standard error; see --help.
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/base/csv.h"
#include "core/study/plan_arguments.h"
#include "core/study/study_csv.h"
#include "core/study/study_shard.h"
#include "core/study/summary.h"

namespace {

using Clock = std::chrono::steady_clock;

// "1234 of 15200 runs, about 12 s left" on one line that rewrites itself on a terminal;
// elsewhere (a log file of a batch job) a line at every tenth of the study.
class Progress {
  public:
    Progress() : terminal_(isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}

    // Told after each run; reports at most four times a second.
    void update(int done, int total) {
        const Clock::time_point now = Clock::now();
        if (done < total && now - last_ < std::chrono::milliseconds(250)) {
            return;
        }
        last_ = now;
        const int tenth = total > 0 ? done * 10 / total : 10;
        if (!terminal_ && tenth == lastTenth_) {
            return;
        }
        lastTenth_ = tenth;
        const double elapsed = std::chrono::duration<double>(now - start_).count();
        std::string left;
        if (done > 0 && done < total) {
            const double seconds = elapsed / done * (total - done);
            left = ", about " + std::to_string(std::llround(seconds)) + " s left";
        }
        std::fprintf(stderr, "%svornell-plan: %d of %d runs%s%s", terminal_ ? "\r" : "", done,
                     total, left.c_str(), terminal_ ? "\033[K" : "\n");
    }

    void finish(int total) {
        update(total, total);
        if (terminal_ && lastTenth_ >= 0) {
            std::fputc('\n', stderr);
        }
    }

  private:
    bool terminal_;
    Clock::time_point start_;
    Clock::time_point last_{};
    int lastTenth_ = -1;
};

int fail(const std::string& message, int exitCode) {
    std::fprintf(stderr, "vornell-plan: %s\n", message.c_str());
    return exitCode;
}

// merge [--summary] FILE...
int merge(const std::vector<std::string>& args) {
    bool summary = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--summary") {
            summary = true;
        } else if (a.starts_with("-")) {
            return fail("merge: unknown argument '" + a + "'\nTry 'vornell-plan --help'.", 2);
        } else {
            files.push_back(a);
        }
    }
    const vornell::StudyFileOutcome outcome = vornell::mergeStudyOutputs(files, summary, stdout);
    return outcome.exitCode == 0 ? 0 : fail("merge: " + outcome.message, outcome.exitCode);
}

// The study's runs (or its summary) on standard output, each row written as soon as every
// row before it is done.
int printStudy(const vornell::PlanArguments& a, vornell::RunRange range, int threads) {
    const auto write = [](const QByteArray& bytes) {
        return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
               static_cast<std::size_t>(bytes.size());
    };
    const std::string unwritten = "could not write the CSV to standard output";
    // A shard's rows have the columns of the whole study, whichever runs it holds.
    const bool detection = vornell::namesDetection(a.plan);
    if (!a.summary && !write(QByteArray(vornell::kUtf8Bom) +
                             vornell::csvRow(vornell::studyRunColumns(detection)))) {
        return fail(unwritten, 1);
    }
    Progress progress;
    vornell::StudyStream stream(a.plan, range.first, range.end, threads);
    vornell::SummaryAccumulator summaries;
    vornell::StudyRunKey key;
    vornell::RunFigures figures;
    while (stream.next(key, figures)) {
        if (a.summary) {
            summaries.add(key, &figures);
        } else if (!write(vornell::csvRow(vornell::runRow(key, figures, detection)))) {
            // A reader that went away: nothing more to play for.
            return fail(unwritten, 1);
        }
        progress.update(stream.done(), stream.total());
    }
    progress.finish(stream.total());
    // A full disk or a closed pipe must not pass for a study written.
    if ((a.summary && !write(vornell::summaryCsv(summaries.summaries(), detection))) ||
        std::fflush(stdout) != 0) {
        return fail(unwritten, 1);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "merge") {
        // A reader that goes away must give a failed write, reported, not a silent death.
        std::signal(SIGPIPE, SIG_IGN);
        return merge({args.begin() + 1, args.end()});
    }
    const vornell::PlanArgumentsReading reading = vornell::readPlanArguments(args);
    if (!reading.arguments) {
        std::fprintf(stderr, "vornell-plan: %s\nTry 'vornell-plan --help'.\n",
                     reading.problem.c_str());
        return 2;
    }
    const vornell::PlanArguments& a = *reading.arguments;
    if (a.help) {
        const std::string usage = vornell::planUsage();
        const bool written = std::fputs(usage.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        return written ? 0 : 1;
    }

    // A reader that goes away must give a failed write, reported, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    vornell::keepFreedMemoryForNextRuns();
    const int threads = a.threads > 0 ? a.threads : vornell::defaultStudyThreads();
    vornell::StudyShard shard;
    if (a.shard) {
        shard = *a.shard;
    } else {
        const vornell::ShardReading slurm = vornell::slurmShard(
            std::getenv("SLURM_ARRAY_TASK_ID"), std::getenv("SLURM_ARRAY_TASK_COUNT"),
            std::getenv("SLURM_ARRAY_TASK_MIN"), std::getenv("SLURM_ARRAY_TASK_STEP"));
        if (!slurm.problem.empty()) {
            return fail(slurm.problem, 2);
        }
        shard = slurm.shard.value_or(shard);
    }
    if (!a.output.empty()) {
        Progress progress;
        const vornell::StudyFileOutcome outcome = vornell::writeStudyOutput(
            a.plan, shard, a.output, threads,
            [&progress](int done, int total) { progress.update(done, total); });
        if (outcome.exitCode == 0 && !outcome.message.empty()) {
            std::fprintf(stderr, "vornell-plan: %s\n", outcome.message.c_str());
        }
        return outcome.exitCode == 0 ? 0 : fail(outcome.message, outcome.exitCode);
    }
    const std::size_t total = vornell::studyRunCount(a.plan, vornell::studyCells(a.plan));
    return printStudy(a, vornell::shardRange(total, shard), threads);
}
