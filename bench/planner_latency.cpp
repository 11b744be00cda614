// Not a benchmark: how late the Planner window's event loop answers while its study plays,
// a report for a machine with few CPUs (run it under `taskset -c 0,1`). A timer asks every
// 10 ms; each answer's lateness past its due time is kept, and the mean, the 99th
// percentile and the worst are printed, once with no study and once with the window's
// default study playing on its default threads. Given a number of fields, the default study
// on that many fields plays to its end instead, and the process's peak resident memory is
// printed with the lateness over the whole study.
//   planner_latency [SECONDS] [FIELDS]   (6 seconds unless given; each half)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "core/study/study.h"
#include "ui/planner/planner.h"

namespace {

constexpr int kIntervalMs = 10;

// Lateness of each firing of a 10 ms timer over the given time (or until done says so), in
// milliseconds.
template <typename Done>
std::vector<double> lateness(int seconds, Done done) {
    std::vector<double> late;
    QElapsedTimer clock;
    clock.start();
    qint64 due = kIntervalMs;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        late.push_back(std::max<qint64>(0, now - due * 1000000) / 1e6);
        due = now / 1000000 + kIntervalMs;
        if (now > qint64{seconds} * 1000000000 || done()) {
            QCoreApplication::quit();
        }
    });
    timer.start(kIntervalMs);
    QCoreApplication::exec();
    return late;
}

std::vector<double> lateness(int seconds) {
    return lateness(seconds, [] { return false; });
}

void report(const char* what, std::vector<double> late) {
    std::sort(late.begin(), late.end());
    const double mean = std::accumulate(late.begin(), late.end(), 0.0) / late.size();
    std::printf(
        "%-28s %5zu events: late by %.2f ms mean, %.2f ms at the 99th percentile, "
        "%.2f ms at worst\n",
        what, late.size(), mean, late[late.size() * 99 / 100], late.back());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    vornell::Planner planner(0xBB3D1E5Fu);
    planner.show();
    if (argc > 2) {
        planner.findChild<QSpinBox*>(QStringLiteral("spnFields"))->setValue(std::atoi(argv[2]));
        planner.startStudy();
        QElapsedTimer clock;
        clock.start();
        std::vector<double> late =
            lateness(24 * 3600, [&planner] { return !planner.studyRunning(); });
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        std::printf("%d runs played in %.1f s, peak resident memory %ld MB\n",
                    planner.stream()->total(), static_cast<double>(clock.elapsed()) / 1000.0,
                    use.ru_maxrss / 1024);
        report("whole study playing:", std::move(late));
        return 0;
    }
    std::printf("usable CPUs %d, default study threads %d\n", vornell::usableCpus(),
                vornell::defaultStudyThreads());
    report("no study:", lateness(seconds));
    planner.startStudy();
    std::vector<double> late = lateness(seconds);
    std::printf("runs played meanwhile: %d of %d\n", planner.stream()->done(),
                planner.stream()->total());
    report("default study playing:", std::move(late));
    planner.cancelStudy();
    return 0;
}
