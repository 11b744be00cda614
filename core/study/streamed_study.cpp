#include "core/study/streamed_study.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace vornell {

std::size_t studyRunCount(const StudyPlan& plan, const std::vector<StudyCell>& cells) {
    return cells.size() * static_cast<std::size_t>(std::max(plan.fields, 0)) * plan.crews.size();
}

StudyRunKey studyRunAt(const StudyPlan& plan, const std::vector<StudyCell>& cells, std::size_t i) {
    const std::size_t crews = plan.crews.size();
    const std::size_t perCell = static_cast<std::size_t>(plan.fields) * crews;
    const int field = plan.firstField + static_cast<int>((i % perCell) / crews);
    return {cells[i / perCell], field, studyFieldSeed(plan.masterSeed, field),
            plan.crews[i % crews]};
}

namespace {

using namespace std::chrono_literals;

// The runs played ahead of the row order, each in its place of a ring: place i % size
// holds run i once it is done, until the rows have passed it.
class Ring {
  public:
    explicit Ring(std::size_t size) : slots_(size) {}

    // The next run a player may start, waiting while it would overrun the rows not yet
    // handed on; none once the study has ended or stopped.
    std::optional<std::size_t> take(std::size_t total) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return stopped_ || next_ >= total || next_ < handed_ + size(); });
        if (stopped_ || next_ >= total) {
            return std::nullopt;
        }
        return next_++;
    }

    void put(std::size_t i, RunFigures figures) {
        {
            const std::lock_guard lock(mutex_);
            slots_[i % size()] = std::move(figures);
            ++done_;
        }
        ready_.notify_all();
    }

    // Run i's figures once it is done; none after a while, so that progress can be told.
    std::optional<RunFigures> awaitRun(std::size_t i) {
        std::unique_lock lock(mutex_);
        if (!ready_.wait_for(lock, 250ms, [&] { return slots_[i % size()].has_value(); })) {
            return std::nullopt;
        }
        std::optional<RunFigures> figures = std::exchange(slots_[i % size()], std::nullopt);
        ++handed_;
        lock.unlock();
        room_.notify_all();
        return figures;
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        room_.notify_all();
    }

    std::size_t done() {
        const std::lock_guard lock(mutex_);
        return done_;
    }

  private:
    std::size_t size() const { return slots_.size(); }

    std::mutex mutex_;
    std::condition_variable room_;
    std::condition_variable ready_;
    std::vector<std::optional<RunFigures>> slots_;
    std::size_t next_ = 0;
    std::size_t handed_ = 0;
    std::size_t done_ = 0;
    bool stopped_ = false;
};

}  // namespace

void playStudyInOrder(const StudyPlan& plan, const StudyStream& stream) {
    const std::vector<StudyCell> cells = studyCells(plan);
    const std::size_t total = studyRunCount(plan, cells);
    const int threads = std::max(1, stream.threads);
    Ring ring(stream.window > 0 ? stream.window : 32 * static_cast<std::size_t>(threads));
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            while (const std::optional<std::size_t> i = ring.take(total)) {
                ring.put(*i, playStudyRun(studyRunAt(plan, cells, *i)));
            }
        });
    }
    for (std::size_t i = 0; i < total; ++i) {
        std::optional<RunFigures> figures;
        while (!(figures = ring.awaitRun(i))) {
            if (stream.progress) {
                stream.progress(ring.done(), total);
            }
        }
        if (stream.row && !stream.row(studyRunAt(plan, cells, i), *figures)) {
            break;
        }
    }
    ring.stop();
    pool.clear();
    if (stream.progress) {
        stream.progress(ring.done(), total);
    }
}

}  // namespace vornell
