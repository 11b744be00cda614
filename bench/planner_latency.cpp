// Not a benchmark: how late the Planner window's event loop answers while its study plays,
// a report for a machine with few CPUs (run it under `taskset -c 0,1`). A timer asks every
// 10 ms; each answer's lateness past its due time is kept, and the mean, the 99th
// percentile and the worst are printed, once with no study and once with the window's
// default study playing on its default threads.
//   planner_latency [SECONDS]   (6 unless given; each half)
#include <QApplication>
#include <QElapsedTimer>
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

// Lateness of each firing of a 10 ms timer over the given time, in milliseconds.
std::vector<double> lateness(int seconds) {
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
        if (now > qint64{seconds} * 1000000000) {
            QCoreApplication::quit();
        }
    });
    timer.start(kIntervalMs);
    QCoreApplication::exec();
    return late;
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
    std::printf("usable CPUs %d, default study threads %d\n", vornell::usableCpus(),
                vornell::defaultStudyThreads());
    report("no study:", lateness(seconds));
    planner.startStudy();
    std::vector<double> late = lateness(seconds);
    std::printf("runs played meanwhile: %d of %d\n", planner.runner()->done(),
                planner.runner()->total());
    report("default study playing:", std::move(late));
    planner.cancelStudy();
    return 0;
}
