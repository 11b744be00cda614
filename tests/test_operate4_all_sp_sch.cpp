#include <gtest/gtest.h>

#include "foot/operate4_all_sp_sch.h"
#include "support/captions.h"
#include "support/run.h"

namespace vornell {
namespace {

using test::Choice;
using test::startRun;

TEST(Operate4AllSpSch, OpensFromTheSelectionScreen) {
    auto run = startRun(12345, Choice{.team = "optFive", .cont = true, .sight = 15});
    ASSERT_NE(run.screen, nullptr);
    EXPECT_EQ(run.screen->objectName(), "Operate4AllSpSch");
    EXPECT_EQ(run.chain->top(), run.screen);
    EXPECT_TRUE(run.screen->running());
    EXPECT_EQ(run.screen->timeMove().interval(), 440);
    EXPECT_EQ(test::captionsCutOff(run.screen), std::vector<std::string>{});
}

}  // namespace
}  // namespace vornell
