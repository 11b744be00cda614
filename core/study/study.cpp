#include "core/study/study.h"

#include <algorithm>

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

std::vector<StudyCell> studyCells(const StudyPlan& plan) {
    std::vector<int> sights = plan.sights;
    std::sort(sights.begin(), sights.end());
    sights.erase(std::unique(sights.begin(), sights.end()), sights.end());
    std::vector<StudyCell> cells;
    for (const StudyOrganisation* o : plan.organisations) {
        for (int sight : sights) {
            if (sight >= kSightMin && sight <= o->sightMax) {
                cells.push_back({o, sight});
            }
        }
    }
    return cells;
}

std::vector<StudyRunKey> studyRuns(const StudyPlan& plan) {
    std::vector<StudyRunKey> keys;
    const std::vector<StudyCell> cells = studyCells(plan);
    keys.reserve(cells.size() * static_cast<std::size_t>(std::max(plan.fields, 0)) *
                 plan.crews.size());
    for (const StudyCell& cell : cells) {
        for (int f = 0; f < plan.fields; ++f) {
            const int field = plan.firstField + f;
            const std::uint32_t seed = studyFieldSeed(plan.masterSeed, field);
            for (CrewKind crew : plan.crews) {
                keys.push_back({cell, field, seed, crew});
            }
        }
    }
    return keys;
}

QString crewName(CrewKind kind) {
    return kind == CrewKind::Perfect ? QStringLiteral("perfect") : QStringLiteral("typical");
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

RunFigures playStudyRun(const StudyRunKey& key) {
    Selection selection = key.cell.organisation->selection;
    selection.sight = key.cell.sight;
    return runFigures(playCrewRun(key.seed, selection, key.crew), key.cell.organisation->people);
}

StudyRunner::StudyRunner(StudyPlan plan, int threads)
    : plan_(std::move(plan)), keys_(studyRuns(plan_)), slots_(new Slot[keys_.size()]) {
    const int n = std::max(1, threads);
    pool_.reserve(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) {
        pool_.emplace_back([this] { work(); });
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

void StudyRunner::work() {
    while (!cancel_.load()) {
        const std::size_t i = next_.fetch_add(1);
        if (i >= keys_.size()) {
            break;
        }
        slots_[i].figures = playStudyRun(keys_[i]);
        slots_[i].ready.store(true, std::memory_order_release);
        done_.fetch_add(1, std::memory_order_acq_rel);
    }
    stopped_.fetch_add(1, std::memory_order_acq_rel);
}

int defaultStudyThreads() {
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

}  // namespace vornell
