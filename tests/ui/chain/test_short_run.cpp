#include <gtest/gtest.h>

#include "support/run.h"

namespace vornell {
namespace {

// The results of a run ended early say so beside the figures; those of a run that reached
// the end (the halting line opens them by itself there) look as they always did.
TEST(StripReached, ResultsOfAShortRunSaySo) {
    auto foot = test::startRun(8, test::Choice{.team = "optfour", .cont = true, .sight = 10});
    foot.tick(1000);
    foot.click("cmdNext");
    QWidget* results = foot.chain->top();
    EXPECT_TRUE(test::shown(results, "lblShortRun"));
    EXPECT_EQ(test::text(results, "lblShortRun"),
              "Run ended at 50 % of the strip: the figures per km\u00b2 assume the rest goes the "
              "same");
    EXPECT_TRUE(results->rect().contains(test::control(results, "lblShortRun")->geometry()));

    auto vehicle = test::startRun(8, test::Choice{.vehicle = true, .team = "optOne", .sight = 5});
    vehicle.click("chk1Spray");
    vehicle.tick(1000);
    vehicle.click("cmdNext");
    EXPECT_EQ(vehicle.state().searcherY[1], 210);
    EXPECT_EQ(test::text(vehicle.chain->top(), "lblShortRun").substr(0, 30),
              "Run ended at 45 % of the strip");

    auto halting = test::startRun(8, test::Choice{.team = "optfour", .sight = 10});
    halting.tick(2100);
    QWidget* own = halting.chain->top();
    ASSERT_EQ(own->objectName(), "Result5");
    EXPECT_FALSE(test::shown(own, "lblShortRun"));
}

}  // namespace
}  // namespace vornell
