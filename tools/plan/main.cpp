// vornell-plan: the planner's study from the command line. CSV on standard output,
// progress on standard error; see --help.
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/study/plan_arguments.h"
#include "core/study/study_csv.h"
#include "core/study/summary.h"

namespace {

using Clock = std::chrono::steady_clock;

// "1234 of 15200 runs, about 12 s left" on one line that rewrites itself on a terminal;
// elsewhere (a log file of a batch job) a line at every tenth of the study.
void reportProgress(const vornell::StudyRunner& runner, Clock::time_point start, bool terminal,
                    int& lastTenth) {
    const int done = runner.done();
    const int total = runner.total();
    const int tenth = total > 0 ? done * 10 / total : 10;
    if (!terminal && tenth == lastTenth) {
        return;
    }
    lastTenth = tenth;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::string left;
    if (done > 0 && done < total) {
        const double seconds = elapsed / done * (total - done);
        left = ", about " + std::to_string(std::llround(seconds)) + " s left";
    }
    std::fprintf(stderr, "%svornell-plan: %d of %d runs%s%s", terminal ? "\r" : "", done, total,
                 left.c_str(), terminal ? "\033[K" : "\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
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
    const int threads = a.threads > 0 ? a.threads : vornell::defaultStudyThreads();
    const bool terminal = isatty(STDERR_FILENO) == 1;
    const Clock::time_point start = Clock::now();
    vornell::StudyRunner runner(a.plan, threads);
    int lastTenth = -1;
    while (!runner.finished()) {
        reportProgress(runner, start, terminal, lastTenth);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    runner.wait();
    reportProgress(runner, start, terminal, lastTenth);
    if (terminal) {
        std::fputc('\n', stderr);
    }

    const std::vector<const vornell::RunFigures*> figures = vornell::finishedFigures(runner);
    const QByteArray csv = a.summary
                               ? vornell::summaryCsv(vornell::summarise(runner.runs(), figures))
                               : vornell::runsCsv(runner.runs(), figures);
    // A full disk or a closed pipe must not pass for a study written.
    if (std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), stdout) !=
            static_cast<std::size_t>(csv.size()) ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "vornell-plan: could not write the CSV to standard output\n");
        return 1;
    }
    return 0;
}
