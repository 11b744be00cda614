// A crew run allocates per run, never per tick: a program of its own, since it counts
// every allocation the program makes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/crews/crew_run.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}

namespace vornell {
namespace {

struct Counted {
    CrewRun run;
    long long allocations = 0;
};

Counted countedRun(const Selection& selection, CrewKind kind, std::optional<int> endTick = {}) {
    const long long before = allocations.load();
    Counted c{.run = playCrewRun(2024, selection, kind, endTick)};
    c.allocations = allocations.load() - before;
    return c;
}

// Each organisation by both crews: a whole run (some 2,000 to 7,000 ticks, hundreds of
// clicks) takes fewer allocations than a tenth of its ticks, and where the run plays on
// past the end of its strip, 3,000 more ticks take fewer than 30 more (the log's lists
// growing by doubling).
TEST(CrewRunAllocations, GrowWithTheRunNotWithItsTicks) {
    const Selection selections[] = {
        {.team = 4, .sight = 10},
        {.team = 5, .cont = true, .sight = 15},
        {.team = 6, .sprayer = true, .sight = 20},
        {.team = 5, .sprayer = true, .cont = true, .sight = 25},
        {.vehicle = true, .team = 2, .sight = 30},
    };
    for (const Selection& selection : selections) {
        for (const CrewKind kind : {CrewKind::Perfect, CrewKind::Typical}) {
            const Counted whole = countedRun(selection, kind);
            ASSERT_GT(whole.run.ticks, 1000);
            EXPECT_FALSE(whole.run.clicks.empty());
            EXPECT_LT(whole.allocations * 10, whole.run.ticks)
                << "team " << selection.team << " sight " << selection.sight;
            const Counted longer = countedRun(selection, kind, whole.run.ticks + 3000);
            if (longer.run.ticks > whole.run.ticks) {
                EXPECT_EQ(longer.run.ticks, whole.run.ticks + 3000);
                EXPECT_LT(longer.allocations - whole.allocations, 30)
                    << "team " << selection.team << " sight " << selection.sight;
            }
        }
    }
}

// The crews of a study play on from copies of one loading. A copied log holds no room
// for the places to come, so without making it again each track grows by doubling: some
// 70 allocations more a six-strong run than one played from the loading itself.
TEST(CrewRunAllocations, ACopyOfALoadingPlaysOnAsTheLoadingItself) {
    const Selection selection{.team = 6, .sight = 20};
    const LoadedCrewRun loaded = loadCrewRun(2024, selection);
    LoadedCrewRun copy = loaded;
    long long before = allocations.load();
    const CrewRun fromCopy = playCrewRun(std::move(copy), CrewKind::Perfect);
    const long long copyAllocations = allocations.load() - before;
    LoadedCrewRun own = loadCrewRun(2024, selection);
    before = allocations.load();
    const CrewRun fromOwn = playCrewRun(std::move(own), CrewKind::Perfect);
    const long long ownAllocations = allocations.load() - before;
    EXPECT_EQ(fromCopy.ticks, fromOwn.ticks);
    EXPECT_LE(copyAllocations, ownAllocations + 10);
}

}  // namespace
}  // namespace vornell
