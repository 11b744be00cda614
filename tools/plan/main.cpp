// vornell-plan: the planner's study from the command line. CSV on standard output,
// progress on standard error; see --help.
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/base/csv.h"
#include "core/study/plan_arguments.h"
#include "core/study/streamed_study.h"
#include "core/study/study_csv.h"
#include "core/study/summary.h"

namespace {

using Clock = std::chrono::steady_clock;

// "1234 of 15200 runs, about 12 s left" on one line that rewrites itself on a terminal;
// elsewhere (a log file of a batch job) a line at every tenth of the study.
void reportProgress(std::size_t done, std::size_t total, Clock::time_point start, bool terminal,
                    int& lastTenth) {
    const int tenth = total > 0 ? static_cast<int>(done * 10 / total) : 10;
    if (!terminal && tenth == lastTenth) {
        return;
    }
    lastTenth = tenth;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::string left;
    if (done > 0 && done < total) {
        const double seconds =
            elapsed / static_cast<double>(done) * static_cast<double>(total - done);
        left = ", about " + std::to_string(std::llround(seconds)) + " s left";
    }
    std::fprintf(stderr, "%svornell-plan: %zu of %zu runs%s%s", terminal ? "\r" : "", done, total,
                 left.c_str(), terminal ? "\033[K" : "\n");
}

// Standard output, checked at every write: a full disk or a closed pipe must not pass for
// a study written.
bool put(const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
           static_cast<std::size_t>(bytes.size());
}

// The summary's rows come a cell at a time: a cell's runs are all in a row of the study's
// order, so only one cell's figures are ever held.
class CellRows {
  public:
    bool add(const vornell::StudyRunKey& key, const vornell::RunFigures& figures) {
        if (!keys_.empty() && (keys_.front().cell.organisation != key.cell.organisation ||
                               keys_.front().cell.sight != key.cell.sight)) {
            if (!flush()) {
                return false;
            }
        }
        keys_.push_back(key);
        figures_.push_back(figures);
        return true;
    }

    bool flush() {
        std::vector<const vornell::RunFigures*> held;
        held.reserve(figures_.size());
        for (const vornell::RunFigures& f : figures_) {
            held.push_back(&f);
        }
        QByteArray rows;
        for (const vornell::CellSummary& c : vornell::summarise(keys_, held)) {
            rows += vornell::csvRow(vornell::summaryRow(c));
        }
        keys_.clear();
        figures_.clear();
        return put(rows);
    }

  private:
    std::vector<vornell::StudyRunKey> keys_;
    std::vector<vornell::RunFigures> figures_;
};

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
    int lastTenth = -1;
    // Each row goes out as soon as every row before it is done: the study holds only the
    // runs played ahead, however many fields it has, and the first rows come early.
    bool written =
        put(QByteArray(vornell::kUtf8Bom) +
            vornell::csvRow(a.summary ? vornell::summaryColumns() : vornell::studyRunColumns()));
    CellRows cells;
    vornell::StudyStream stream;
    stream.threads = threads;
    stream.progress = [&](std::size_t done, std::size_t total) {
        reportProgress(done, total, start, terminal, lastTenth);
    };
    stream.row = [&](const vornell::StudyRunKey& key, const vornell::RunFigures& figures) {
        written = written && (a.summary ? cells.add(key, figures)
                                        : put(vornell::csvRow(vornell::runRow(key, figures))));
        return written;
    };
    if (written) {
        vornell::playStudyInOrder(a.plan, stream);
    }
    if (terminal) {
        std::fputc('\n', stderr);
    }
    if (!written || (a.summary && !cells.flush()) || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "vornell-plan: could not write the CSV to standard output\n");
        return 1;
    }
    return 0;
}
