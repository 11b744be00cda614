#include "core/study/study.h"

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace vornell {

namespace {

// The mixing step of SplitMix64: every bit of the input reaches every bit of the output.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

constexpr double kLitresPerPatch = 0.02;
constexpr double kHectaresPerSqKm = 100.0;
constexpr double kMinutesPerHour = 60.0;

}  // namespace

std::uint32_t studyFieldSeed(std::uint32_t masterSeed, int k) {
    if (k <= 1) {
        return masterSeed;
    }
    const std::uint64_t z = mix((std::uint64_t{masterSeed} << 32U) | static_cast<std::uint32_t>(k));
    return static_cast<std::uint32_t>(z >> 32U);
}

bool namesDetection(const StudyPlan& plan) {
    return std::any_of(plan.detections.begin(), plan.detections.end(),
                       [](Detection d) { return d != Detection::Sure; });
}

std::vector<StudyCell> studyCells(const StudyPlan& plan) {
    std::vector<int> sights = plan.sights;
    std::sort(sights.begin(), sights.end());
    sights.erase(std::unique(sights.begin(), sights.end()), sights.end());
    std::vector<StudyCell> cells;
    for (const StudyOrganisation* o : plan.organisations) {
        for (Detection d : plan.detections) {
            for (int sight : sights) {
                if (sight >= kSightMin && sight <= o->sightMax) {
                    cells.push_back({o, sight, d});
                }
            }
        }
    }
    return cells;
}

std::size_t studyRunCount(const StudyPlan& plan, const std::vector<StudyCell>& cells) {
    return cells.size() * static_cast<std::size_t>(std::max(plan.fields, 0)) * plan.crews.size();
}

StudyRunKey studyRunAt(const StudyPlan& plan, const std::vector<StudyCell>& cells, std::size_t i) {
    const std::size_t crews = plan.crews.size();
    const std::size_t perCell = static_cast<std::size_t>(std::max(plan.fields, 0)) * crews;
    if (perCell == 0) {
        return {};  // a plan without runs has no i-th
    }
    const int field = plan.firstField + static_cast<int>(i % perCell / crews);
    return {cells[i / perCell], field, studyFieldSeed(plan.masterSeed, field),
            plan.crews[i % crews]};
}

std::vector<StudyRunKey> studyRuns(const StudyPlan& plan) {
    const std::vector<StudyCell> cells = studyCells(plan);
    const std::size_t n = studyRunCount(plan, cells);
    std::vector<StudyRunKey> keys;
    keys.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        keys.push_back(studyRunAt(plan, cells, i));
    }
    return keys;
}

QString crewName(CrewKind kind) {
    return kind == CrewKind::Perfect ? QStringLiteral("perfect") : QStringLiteral("typical");
}

QString crewNameShown(CrewKind kind) {
    return kind == CrewKind::Perfect ? QCoreApplication::translate("vornell::Study", "perfect")
                                     : QCoreApplication::translate("vornell::Study", "typical");
}

RunFigures resultFigures(const Results& r, int people) {
    RunFigures f;
    f.areaHa = r.areaHa;
    f.patchesInStrip = r.patchesInStrip;
    f.timeMin = r.elapsedMinutes;
    f.found = r.patchesSprayed;
    f.foundOutside = r.patchesOutside;
    f.foundPercent = r.foundPercent;
    const int foundInStrip = r.patchesSprayed - r.patchesOutside;
    if (r.patchesInStrip > 0) {
        f.share = 100.0 * foundInStrip / r.patchesInStrip;
    }
    f.minutesPerSqKm = r.minutesPerSqKm;
    f.reposMin = r.reposMinutes;
    f.totalMinPerSqKm = r.totalMinutes;
    f.densityPerSqKm = r.densityPerSqKm;
    f.pesticideL = r.pesticideL;
    if (f.areaHa && *f.areaHa > 0) {
        f.sprayedLPerSqKm = foundInStrip * kHectaresPerSqKm / *f.areaHa * kLitresPerPatch;
    }
    if (f.totalMinPerSqKm) {
        f.personHoursPerSqKm = *f.totalMinPerSqKm * people / kMinutesPerHour;
    }
    return f;
}

int peopleOf(const Selection& selection) {
    return selection.team;
}

RunFigures runFigures(const CrewRun& run, int people) {
    RunFigures f = resultFigures(run.results, people);
    const DebriefFigures& d = run.debrief;
    if (d.stripHasArea && d.cover.stripPx > 0) {
        f.sweptPercent =
            100.0 * static_cast<double>(d.cover.sweptPx) / static_cast<double>(d.cover.stripPx);
    }
    f.reachedPercent = run.reachedPercent;
    f.missedSeen = d.missedSeen;
    f.missedAsked = d.missedAsked;
    f.missedUnseen = d.missedUnseen;
    f.seen = d.seen;
    f.ticks = run.ticks;
    f.held = run.held;
    f.clicks = static_cast<int>(run.clicks.size());
    return f;
}

namespace {

Selection selectionOf(const StudyCell& cell) {
    Selection selection = cell.organisation->selection;
    selection.sight = cell.sight;
    selection.detection = cell.detection;
    return selection;
}

// How many runs of a study's order play from one loading: one per crew.
std::size_t runsPerLoading(const StudyPlan& plan) {
    return std::max<std::size_t>(plan.crews.size(), 1);
}

// Plays key, a run of one group of a cell and field, from the group's loading, made by its
// first run: on a copy, except the group's last run, which plays on from the loading
// itself.
RunFigures playInGroup(std::optional<LoadedCrewRun>& loaded, const StudyRunKey& key,
                       bool lastOfGroup) {
    if (!loaded) {
        loaded.emplace(loadStudyRun(key));
    }
    return lastOfGroup ? playStudyRun(std::move(*loaded), key) : playStudyRun(*loaded, key);
}

}  // namespace

RunFigures playStudyRun(const StudyRunKey& key) {
    return runFigures(playCrewRun(key.seed, selectionOf(key.cell), key.crew),
                      key.cell.organisation->people);
}

LoadedCrewRun loadStudyRun(const StudyRunKey& key) {
    return loadCrewRun(key.seed, selectionOf(key.cell));
}

RunFigures playStudyRun(LoadedCrewRun loaded, const StudyRunKey& key) {
    return runFigures(playCrewRun(std::move(loaded), key.crew), key.cell.organisation->people);
}

StudyRunner::StudyRunner(StudyPlan plan, int threads)
    : plan_(std::move(plan)), keys_(studyRuns(plan_)), slots_(new Slot[keys_.size()]) {
    const int n = std::max(1, threads);
    pool_.reserve(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) {
        pool_.emplace_back([this] {
            lowerThisThreadsPriority();
            work();
        });
    }
}

StudyRunner::~StudyRunner() {
    cancel();
    wait();
}

void StudyRunner::wait() {
    for (std::jthread& t : pool_) {
        if (t.joinable()) {
            t.join();
        }
    }
}

const RunFigures* StudyRunner::figures(std::size_t i) const {
    if (i >= keys_.size() || !slots_[i].ready.load(std::memory_order_acquire)) {
        return nullptr;
    }
    return &slots_[i].figures;
}

// A thread takes the runs of one cell and field together and loads them once; a cancel
// stops it between any two runs.
void StudyRunner::work() {
    const std::size_t group = runsPerLoading(plan_);
    while (!cancel_.load()) {
        const std::size_t first = next_.fetch_add(group);
        if (first >= keys_.size()) {
            break;
        }
        const std::size_t last = std::min(first + group, keys_.size());
        std::optional<LoadedCrewRun> loaded;
        for (std::size_t i = first; i < last && !cancel_.load(); ++i) {
            slots_[i].figures = playInGroup(loaded, keys_[i], i + 1 == last);
            slots_[i].ready.store(true, std::memory_order_release);
            done_.fetch_add(1, std::memory_order_acq_rel);
        }
    }
    stopped_.fetch_add(1, std::memory_order_acq_rel);
}

StudyStream::StudyStream(StudyPlan plan, std::size_t begin, std::size_t end, int threads,
                         int windowPerThread, bool inBackground)
    : plan_(std::move(plan)), cells_(studyCells(plan_)) {
    const std::size_t last = std::min(end, studyRunCount(plan_, cells_));
    begin_ = std::min(begin, last);
    count_ = static_cast<int>(last - begin_);
    // The runs of one cell and field are taken together, counted from the first of the
    // group begin_ lies in; the runs of that group before begin_ are not the stream's.
    next_.store(-static_cast<int>(begin_ % runsPerLoading(plan_)));
    const int n = std::max(1, threads);
    window_ = std::max(1, std::min(count_, n * std::max(1, windowPerThread)));
    slots_.reset(new Slot[static_cast<std::size_t>(window_)]);
    pool_.reserve(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) {
        pool_.emplace_back([this, inBackground] {
            if (inBackground) {
                lowerThisThreadsPriority();
            }
            work();
            stopped_.fetch_add(1, std::memory_order_acq_rel);
        });
    }
}

StudyStream::~StudyStream() {
    cancel();
    for (std::jthread& t : pool_) {
        t.join();
    }
}

void StudyStream::cancel() {
    stop_.store(true);
    // A thread waiting for room wakes at any change of the count and then sees the stop.
    handedOver_.fetch_add(1, std::memory_order_acq_rel);
    handedOver_.notify_all();
}

bool StudyStream::tryNext(StudyRunKey& key, RunFigures& figures) {
    if (read_ >= count_) {
        return false;
    }
    const Slot& slot = slots_[static_cast<std::size_t>(read_ % window_)];
    if (slot.stamp.load(std::memory_order_acquire) != read_ + 1) {
        return false;
    }
    return next(key, figures);
}

bool StudyStream::next(StudyRunKey& key, RunFigures& figures) {
    if (read_ >= count_) {
        return false;
    }
    Slot& slot = slots_[static_cast<std::size_t>(read_ % window_)];
    const int want = read_ + 1;
    for (int stamp = slot.stamp.load(std::memory_order_acquire); stamp != want;
         stamp = slot.stamp.load(std::memory_order_acquire)) {
        slot.stamp.wait(stamp, std::memory_order_acquire);
    }
    key = studyRunAt(plan_, cells_, begin_ + static_cast<std::size_t>(read_));
    figures = slot.figures;
    ++read_;
    // The slot is free for the run a window on once the reader has taken its figures.
    handedOver_.store(read_, std::memory_order_release);
    handedOver_.notify_all();
    return true;
}

bool StudyStream::waitForRoom(int i) {
    // Run i goes where run i - window was: wait until the reader has taken that one.
    while (true) {
        const int handed = handedOver_.load(std::memory_order_acquire);
        if (stop_.load()) {
            return false;
        }
        if (i < handed + window_) {
            return true;
        }
        handedOver_.wait(handed, std::memory_order_acquire);
    }
}

// A thread takes the runs of one cell and field together (those of them in the range) and
// loads them once. It waits for room before each run, not for the whole group, so a window
// smaller than a group still moves.
void StudyStream::work() {
    const int group = static_cast<int>(runsPerLoading(plan_));
    while (!stop_.load()) {
        const int start = next_.fetch_add(group);
        if (start >= count_) {
            return;
        }
        const int last = std::min(start + group, count_);
        std::optional<LoadedCrewRun> loaded;
        for (int i = std::max(start, 0); i < last; ++i) {
            if (!waitForRoom(i)) {
                return;
            }
            Slot& slot = slots_[static_cast<std::size_t>(i % window_)];
            slot.figures =
                playInGroup(loaded, studyRunAt(plan_, cells_, begin_ + static_cast<std::size_t>(i)),
                            i + 1 == last);
            slot.stamp.store(i + 1, std::memory_order_release);
            slot.stamp.notify_all();
            done_.fetch_add(1, std::memory_order_acq_rel);
        }
    }
}

std::optional<int> cpusOfCpuMax(const std::string& text) {
    std::istringstream in(text);
    std::string quota;
    long long period = 0;
    if (!(in >> quota >> period) || period <= 0 || quota == "max") {
        return std::nullopt;
    }
    long long q = 0;
    const auto [p, ec] = std::from_chars(quota.data(), quota.data() + quota.size(), q);
    if (ec != std::errc() || p != quota.data() + quota.size() || q <= 0) {
        return std::nullopt;
    }
    return static_cast<int>(std::min<long long>((q + period - 1) / period, 1 << 20));
}

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tightest cpu.max on the way from this process's control group (version 2) up to the
// root of the hierarchy as this process sees it.
std::optional<int> cgroupCpus() {
    std::istringstream groups(fileText("/proc/self/cgroup"));
    std::string path;
    for (std::string line; std::getline(groups, line);) {
        if (line.starts_with("0::")) {
            path = line.substr(3);
        }
    }
    std::optional<int> tightest;
    while (true) {
        if (const std::optional<int> cpus =
                cpusOfCpuMax(fileText("/sys/fs/cgroup" + path + "/cpu.max"))) {
            tightest = std::min(tightest.value_or(*cpus), *cpus);
        }
        const std::size_t slash = path.rfind('/');
        if (path.empty() || slash == std::string::npos) {
            return tightest;
        }
        path.resize(slash);
    }
}

}  // namespace

int usableCpus() {
    int cpus = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
        cpus = CPU_COUNT(&mask);
    }
    if (const std::optional<int> limit = cgroupCpus()) {
        cpus = std::min(cpus, *limit);
    }
    return std::max(1, cpus);
}

int defaultStudyThreads() {
    return usableCpus();
}

void keepFreedMemoryForNextRuns() {
#ifdef __GLIBC__
    // Far above a study's peak, so the top of the heap is never trimmed while it plays.
    constexpr int kKeptBytes = 256 << 20;
    (void)mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

void lowerThisThreadsPriority() {
    // On Linux a thread's own id names that thread alone to setpriority. Lowering needs no
    // privilege; where it fails the thread simply keeps its priority.
    constexpr int kSteps = 10;
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno == 0) {
        (void)setpriority(PRIO_PROCESS, self, std::min(nice + kSteps, 19));
    }
}

}  // namespace vornell
