#include <gtest/gtest.h>
#include <string>

#include "support/golden_trace.h"
#include "support/run.h"
#include "support/script.h"

namespace vornell {
namespace {

// The five golden runs, one an organisation, played through the real screens: seeded,
// with scripted clicks, and the record hashed at the end. On a mismatch the run's trace
// is held against the stored one, which names the first tick and the fields that differ.
TEST(GoldenRuns, ThroughTheScreens) {
    for (const test::GoldenRun& golden : test::goldenRuns()) {
        const test::Script& script = golden.script;
        SCOPED_TRACE(script.name);
        test::Run run = test::startRun(script.seed, test::choiceFor(script.selection));
        ASSERT_NE(run.screen, nullptr);
        test::GoldenTrace trace;
        test::record(trace, 0, run.state(), true);
        test::playScript(
            script,
            [&](int tick) {
                run.tick();
                test::record(trace, tick, run.state(),
                             tick % test::kFieldCheckpoint == 0 || tick == script.ticks);
            },
            [&](const std::string& name) { run.click(name); });
        const std::uint64_t hash = test::recordHash(run.state());
        EXPECT_EQ(hash, golden.hash);
        if (hash != golden.hash) {
            ADD_FAILURE() << test::firstDifference(test::read(test::tracePath(script.name)), trace);
        }
        if (golden.patchesSprayed >= 0) {
            EXPECT_EQ(run.state().patchesSprayed, golden.patchesSprayed);
        }
    }
}

}  // namespace
}  // namespace vornell
