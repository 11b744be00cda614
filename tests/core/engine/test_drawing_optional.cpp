#include <gtest/gtest.h>
#include <string>

#include "core/engine/headless_run.h"
#include "support/record_hash.h"
#include "support/script.h"

namespace vornell {
namespace {

std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        out += ' ' + name;
    }
    return out;
}

// With a canvas and without, every organisation's run is the same tick by tick: the
// record, the controls and the patches shown in someone's sight.
TEST(DrawingOptional, NothingButThePictureDependsOnTheCanvas) {
    for (const test::GoldenRun& golden : test::goldenRuns()) {
        const test::Script& script = golden.script;
        SCOPED_TRACE(script.name);
        HeadlessRun drawn(script.seed, script.selection, true);
        HeadlessRun blind(script.seed, script.selection, false);
        ASSERT_NE(drawn.canvas(), nullptr);
        ASSERT_EQ(blind.canvas(), nullptr);
        int sightings = 0;
        bool same = true;
        test::playScript(
            script,
            [&](int tick) {
                drawn.tick();
                blind.tick();
                if (!same) {
                    return;
                }
                const auto fields = test::differingFields(drawn.record(), blind.record());
                same = fields.empty() && drawn.controls() == blind.controls() &&
                       drawn.seen() == blind.seen();
                EXPECT_TRUE(fields.empty()) << "tick " << tick << ":" << join(fields);
                EXPECT_TRUE(drawn.controls() == blind.controls()) << "tick " << tick;
                EXPECT_TRUE(drawn.seen() == blind.seen()) << "tick " << tick;
                sightings += static_cast<int>(blind.seen().size());
            },
            [&](const std::string& name) {
                ASSERT_TRUE(test::clickNamed(drawn.controls(), name)) << name;
                ASSERT_TRUE(test::clickNamed(blind.controls(), name)) << name;
            });
        // The runs saw patches, so the sightings were compared on something.
        EXPECT_GT(sightings, 0);
    }
}

// A patch is reported seen exactly where the view shows it: the cluster's middle dot is
// black on the drawn view.
TEST(DrawingOptional, SeenPatchesAreTheOnesDrawn) {
    for (const test::GoldenRun& golden : test::goldenRuns()) {
        const test::Script& script = golden.script;
        SCOPED_TRACE(script.name);
        HeadlessRun run(script.seed, script.selection, true);
        int checked = 0;
        for (int tick = 1; tick <= 900; ++tick) {
            run.tick();
            for (const SeenPatch& seen : run.seen()) {
                const SimulationState& s = run.record();
                const int x = s.patchX[seen.patch];
                const int y = s.patchY[seen.patch] - s.scrollY;
                ASSERT_EQ(run.canvas()->pixel(x, y), 0xff000000u)
                    << "patch " << seen.patch << " at tick " << tick;
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);
    }
}

}  // namespace
}  // namespace vornell

namespace vornell {
namespace {

// The L/A/R rule: one click on a clear row checks the box, any click on a row with a
// checked box clears the row.
TEST(Controls, SteeringClickRule) {
    struct Case {
        int before;  // the checked box, or -1
        int click;
        int after;
    };
    for (const Case& c : {Case{-1, 0, 0}, Case{-1, 2, 2}, Case{1, 1, -1}, Case{0, 2, -1}}) {
        Controls controls;
        if (c.before >= 0) {
            controls.steer[3][c.before].checked = true;
        }
        clickSteer(controls, 3, c.click);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(controls.steer[3][b].checked, b == c.after)
                << c.before << " then " << c.click;
        }
    }
}

}  // namespace
}  // namespace vornell
