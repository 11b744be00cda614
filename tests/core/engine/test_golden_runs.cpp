/*
 * Replays each scripted run headlessly, builds a trace of its record from tick 0 to the end, and
 * compares that with the trace stored on disk. The final record's hash and sprayed count are also
 * checked against values kept with the script, so a run has to agree with both.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/headless_run.h"
#include "support/golden_trace.h"
#include "support/record_hash.h"
#include "support/script.h"

namespace vornell {
namespace {

using test::firstDifference;
using test::GoldenTrace;
using test::read;
using test::record;
using test::tracePath;
using test::write;

GoldenTrace play(const test::GoldenRun& golden, std::uint64_t& finalHash, int& sprayed) {
    const test::Script& script = golden.script;
    HeadlessRun run(script.seed, script.selection);
    GoldenTrace trace;
    record(trace, 0, run.record(), true);
    test::playScript(
        script,
        [&](int tick) {
            run.tick();
            // The flag is also set on the last tick, so a script whose length is no multiple of
            // kFieldCheckpoint still ends with it set.
            record(trace, tick, run.record(),
                   tick % test::kFieldCheckpoint == 0 || tick == script.ticks);
        },
        [&](const std::string& name) {
            EXPECT_TRUE(test::clickNamed(run.controls(), name)) << name << " can't be clicked";
        });
    finalHash = test::recordHash(run.record());
    sprayed = run.record().patchesSprayed;
    return trace;
}

// The five organisations' golden runs, played without any window. Their hashes are those
// of the same runs played through the screens. With VORNELL_WRITE_GOLDEN=1 the traces
// are written afresh (only on purpose, with the reason in the commit).
TEST(GoldenRuns, EveryOrganisationPlaysItsGoldenRun) {
    // Only presence counts: VORNELL_WRITE_GOLDEN=0 rewrites too.
    const bool rewrite = std::getenv("VORNELL_WRITE_GOLDEN") != nullptr;
    for (const test::GoldenRun& golden : test::goldenRuns()) {
        SCOPED_TRACE(golden.script.name);
        std::uint64_t hash = 0;
        int sprayed = 0;
        const GoldenTrace actual = play(golden, hash, sprayed);
        if (rewrite) {
            write(actual, tracePath(golden.script.name));
        }
        const std::filesystem::path path = tracePath(golden.script.name);
        // A missing file ends the whole test, so later runs are not played.
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const std::string difference = firstDifference(read(path), actual);
        EXPECT_TRUE(difference.empty()) << difference;
        // Still checked after a rewrite, so fresh traces alone do not make a changed run pass.
        EXPECT_EQ(hash, golden.hash);
        // A negative expected count skips this check.
        if (golden.patchesSprayed >= 0) {
            EXPECT_EQ(sprayed, golden.patchesSprayed);
        }
    }
}

}  // namespace
}  // namespace vornell
