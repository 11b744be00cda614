#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/crews/crew.h"
#include "core/crews/crew_run.h"
#include "core/operation/noticing.h"
#include "core/study/organisations.h"

namespace vornell {

// What a study plays: every chosen organisation at every chosen sight within its range and
// every chosen detection, on fields firstField..firstField+fields-1 of the master field, by
// every chosen crew.
struct StudyPlan {
    std::uint32_t masterSeed = 0;
    int fields = 100;
    int firstField = 1;  // numbered from 1
    std::vector<const StudyOrganisation*> organisations;
    std::vector<int> sights;  // metres
    std::vector<CrewKind> crews{CrewKind::Perfect, CrewKind::Typical};
    std::vector<Detection> detections{Detection::Sure};
};

// Whether a study's files name the detection of each row: only a study that plays some
// field preset, so that a study of the rules alone writes the files it always wrote.
bool namesDetection(const StudyPlan& plan);

// The field numbered k (from 1) of a study on master: field 1 is the master's own field,
// so the master's code plays it on the title screen; every later field's seed is mixed
// from the master and k, so that fields of one master share nothing but their origin.
std::uint32_t studyFieldSeed(std::uint32_t masterSeed, int k);

// One organisation at one sight under one detection: a point of the charts.
struct StudyCell {
    const StudyOrganisation* organisation = nullptr;
    int sight = 0;
    Detection detection = Detection::Sure;
};

// The cells of plan in the order their rows come: organisations in the plan's order, then
// the detections in the plan's order, then the sights ascending; sights outside an
// organisation's range are left out.
std::vector<StudyCell> studyCells(const StudyPlan& plan);

// One run of a study.
struct StudyRunKey {
    StudyCell cell;
    int field = 0;  // numbered from 1 within the master
    std::uint32_t seed = 0;
    CrewKind crew = CrewKind::Typical;
};

// The runs of plan in the order of its rows: by cell, then field, then crew.
std::vector<StudyRunKey> studyRuns(const StudyPlan& plan);

// How many runs plan has, and its i-th run in that order (cells as studyCells gives them),
// worked out from i alone, so that a large study need not hold every key.
std::size_t studyRunCount(const StudyPlan& plan, const std::vector<StudyCell>& cells);
StudyRunKey studyRunAt(const StudyPlan& plan, const std::vector<StudyCell>& cells, std::size_t i);

QString crewName(CrewKind kind);  // "perfect", "typical"
// The crew's name in the language the program speaks; the files keep crewName().
QString crewNameShown(CrewKind kind);

// The figures of one run: the results screen's (none where the screen shows "-"), the
// debrief's, and those the planner works out per square kilometre.
struct RunFigures {
    std::optional<int> areaHa;
    int patchesInStrip = 0;
    int timeMin = 0;
    int found = 0;
    int foundOutside = 0;
    std::optional<int> foundPercent;  // as the results show it, floor
    std::optional<double> share;      // the share of the strip's patches found, percent
    std::optional<int> minutesPerSqKm;
    std::optional<int> reposMin;
    std::optional<int> totalMinPerSqKm;
    std::optional<int> densityPerSqKm;
    std::optional<double> pesticideL;  // the results' litres for the field's density
    // What the organisation itself would spray and spend on a square kilometre: the
    // patches it found in its strip scaled to 1 km² at 20 ml each, and its people's hours.
    std::optional<double> sprayedLPerSqKm;
    std::optional<double> personHoursPerSqKm;
    std::optional<double> sweptPercent;  // share of the strip the sight squares passed over
    int reachedPercent = 100;            // how far along the strip the run came, floor
    int missedSeen = 0;
    int missedAsked = 0;
    int missedUnseen = 0;
    int seen = 0;
    int ticks = 0;
    bool held = false;
    int clicks = 0;
};

RunFigures runFigures(const CrewRun& run, int people);

// The figures of any run from its results, people working: a trainee's own run as well
// as a crew's (the debrief's figures left at 0).
RunFigures resultFigures(const Results& results, int people);

// Who works in an organisation: the whole team on foot, the sprayer included; one officer
// per vehicle.
int peopleOf(const Selection& selection);

// Plays one run of a study.
RunFigures playStudyRun(const StudyRunKey& key);

// The runs of one cell and field (side by side in a study's order) differ only in their
// crews: they play from one loading. loadStudyRun loads the run of key's cell and field
// (its crew aside); playStudyRun plays key's crew on from a loading of it (a copy, to play
// the loading again), with the figures playStudyRun(key) gives.
LoadedCrewRun loadStudyRun(const StudyRunKey& key);
RunFigures playStudyRun(LoadedCrewRun loaded, const StudyRunKey& key);

// A study playing in a pool of threads. Every run has its own slot, filled by whichever
// thread plays it, so the figures depend on the plan alone, never on the threads or their
// timing. Cancel stops the threads taking new runs; the runs already playing finish and
// every finished run is kept.
class StudyRunner {
  public:
    StudyRunner(StudyPlan plan, int threads);
    ~StudyRunner();  // cancels and waits
    StudyRunner(const StudyRunner&) = delete;
    StudyRunner& operator=(const StudyRunner&) = delete;

    const StudyPlan& plan() const { return plan_; }
    const std::vector<StudyRunKey>& runs() const { return keys_; }
    int threads() const { return static_cast<int>(pool_.size()); }

    int total() const { return static_cast<int>(keys_.size()); }
    int done() const { return done_.load(std::memory_order_acquire); }
    // Every thread has stopped: the study is complete or was cancelled.
    bool finished() const { return stopped_.load(std::memory_order_acquire) == threads(); }
    bool cancelled() const { return cancel_.load(); }

    void cancel() { cancel_.store(true); }
    void wait();

    // Run i's figures once it has finished; any thread may ask at any time.
    const RunFigures* figures(std::size_t i) const;

  private:
    void work();

    struct Slot {
        RunFigures figures;
        std::atomic<bool> ready{false};
    };

    StudyPlan plan_;
    std::vector<StudyRunKey> keys_;
    std::unique_ptr<Slot[]> slots_;
    std::atomic<std::size_t> next_{0};
    std::atomic<int> done_{0};
    std::atomic<int> stopped_{0};
    std::atomic<bool> cancel_{false};
    std::vector<std::jthread> pool_;
};

// Runs begin..end-1 of a study's order played in a pool of threads and handed over one by
// one in that order, each as soon as every run before it has been handed over: only a
// window of runs ahead of the reader is kept, so the memory does not grow with the study.
// The threads and the reader meet through each slot's atomic stamp (the run it holds) and
// the count of runs handed over; a thread that gets a window ahead waits for the reader.
class StudyStream {
  public:
    // windowPerThread: the slots kept for each thread, at least one; by default enough that a
    // run several times longer than the others holds no thread up, few enough that the
    // window stays small. inBackground: the threads play at a lower priority, behind a
    // window's own thread.
    StudyStream(StudyPlan plan, std::size_t begin, std::size_t end, int threads,
                int windowPerThread = 64, bool inBackground = false);
    ~StudyStream();  // stops the threads and waits for them
    StudyStream(const StudyStream&) = delete;
    StudyStream& operator=(const StudyStream&) = delete;

    const StudyPlan& plan() const { return plan_; }
    int threads() const { return static_cast<int>(pool_.size()); }
    std::size_t begin() const { return begin_; }
    std::size_t end() const { return begin_ + static_cast<std::size_t>(count_); }
    int total() const { return count_; }
    int done() const { return done_.load(std::memory_order_acquire); }

    // The next run in order, waiting until it has been played; false once every run has
    // been handed over. Only one thread reads.
    bool next(StudyRunKey& key, RunFigures& figures);
    // The next run in order if it has been played, without waiting: false when it has not
    // (yet, or ever: once cancelled) or every run has been handed over.
    bool tryNext(StudyRunKey& key, RunFigures& figures);
    // How many runs the reader has taken.
    int handedOver() const { return read_; }

    // Stops the threads taking new runs; the runs playing finish, and those played in
    // order before the first that was not can still be read.
    void cancel();
    bool cancelled() const { return stop_.load(); }
    // Every thread has stopped: every run is played (though perhaps not yet read), or the
    // stream was cancelled.
    bool finished() const { return stopped_.load(std::memory_order_acquire) == threads(); }

  private:
    void work();
    // Waits until run i (counted from begin) has a free slot; false once stopped.
    bool waitForRoom(int i);

    struct Slot {
        RunFigures figures;
        std::atomic<int> stamp{0};  // 1 + the run (counted from begin) whose figures it holds
    };

    StudyPlan plan_;
    std::vector<StudyCell> cells_;
    std::size_t begin_ = 0;
    int count_ = 0;
    int window_ = 0;
    std::unique_ptr<Slot[]> slots_;
    int read_ = 0;                    // the reader's own count
    std::atomic<int> handedOver_{0};  // runs the reader is done with; slots below are free
    std::atomic<int> next_{0};
    std::atomic<int> done_{0};
    std::atomic<int> stopped_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::jthread> pool_;
};

// The CPUs this process may run on: those of its affinity mask, at most the whole CPUs its
// control group's cpu.max allows (rounded up), at least one.
int usableCpus();

// The CPUs cpu.max allows: its quota over its period, rounded up; none for "max" or a text
// that cannot be read.
std::optional<int> cpusOfCpuMax(const std::string& text);

// The threads a study uses when none are asked for: every usable CPU.
int defaultStudyThreads();

// From now on the process's heap keeps what a study run frees for the runs after it,
// rather than handing its top back to the system after nearly every run and faulting it in
// again for the next: on many threads those faults queue on the process's one memory map.
// Process-wide, for a program that plays studies and little else (vornell-plan); the heap
// then stays at its peak, which a study's streamed runs keep to some MB.
void keepFreedMemoryForNextRuns();

// The calling thread's scheduling priority lowered (its nice value raised by some steps),
// so that the thread of a window that plays a study in the background stays responsive.
void lowerThisThreadsPriority();

}  // namespace vornell
