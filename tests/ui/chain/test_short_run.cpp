#include <gtest/gtest.h>
#include <QTableView>

#include "core/session/csv.h"
#include "support/run.h"
#include "support/session_play.h"
#include "ui/session/runs_model.h"
#include "ui/session/runs_window.h"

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
    EXPECT_EQ(test::text(results, "lblShortRun").substr(0, 30), "Run ended at 50 % of the strip");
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

// Four on foot, the line moving on, sight 10 m (20 px): the strip is 4 x 20 px / 10 = 8 ha,
// its 1000 m are 2000 ticks at 2 a second, and 13 strips of 5 min cover a km². Next at 2 %,
// half way and at the end notice: the rules' figures as they are, the note's estimate
// worked by hand, and the share reached carried into the session's record, its CSV row,
// the Runs table and the planner's mark.
TEST(StripReached, ShortRunsAtTwoFiftyAndAHundredPercent) {
    struct Row {
        int ticks;
        int reached;
        const char* time;      // floor(ticks / 120)
        const char* perSqKm;   // time x 100 / 8
        const char* total;     // 65 + per km²
        const char* estimate;  // ticks / 120 / (reached / 100) x 100 / 8, floor; none at 100
    };
    const Row rows[] = {
        // 40 ticks = 20 s = 1/3 min; / 0.02 = 16.7 min for 8 ha; x 12.5 = 208.3.
        {40, 2, "0", "0", "65", "208"},
        // 1000 ticks = 500 s = 8.33 min; / 0.5 = 16.7; x 12.5 = 208.3.
        {1000, 50, "8", "100", "165", "208"},
        // 2000 ticks = 1000 s = 16.7 min, shown 16; 16 x 12.5 = 200.
        {2000, 100, "16", "200", "265", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ticks);
        test::ScriptedDialogs answers;
        Session session(8u, answers.dialogs());
        session.start();
        ScreenChain& chain = session.chain();
        test::click(chain.top(), "cmdNext");
        test::click(chain.top(), "cmdNext");
        QWidget* select = chain.top();
        test::click(select, "cmdFoot");
        test::click(select, "optfour");
        test::click(select, "chkContinue");
        test::drag(select, "hsbDist", 10);
        test::click(select, "cmdNext");
        for (int t = 0; t < row.ticks; ++t) {
            chain.operationScreen()->timerTick();
        }
        test::click(chain.operationScreen(), "cmdNext");
        QWidget* results = chain.top();
        ASSERT_EQ(results->objectName(), "Result5");
        EXPECT_EQ(test::text(results, "txtArea"), "8");
        EXPECT_EQ(test::text(results, "txtTime"), row.time);
        EXPECT_EQ(test::text(results, "txtTimesqkm"), row.perSqKm);
        EXPECT_EQ(test::text(results, "txtRepos"), "65");
        EXPECT_EQ(test::text(results, "txtTotTime"), row.total);
        if (row.estimate == nullptr) {
            EXPECT_FALSE(test::shown(results, "lblShortRun"));
        } else {
            EXPECT_TRUE(test::shown(results, "lblShortRun"));
            EXPECT_EQ(test::text(results, "lblShortRun"),
                      "Run ended at " + std::to_string(row.reached) +
                          " % of the strip, so \u201cTime to search/spray 1 sq km\u201d and "
                          "\u201cTotal time\u201d are too low: they set the whole strip's area "
                          "against the time of the part searched. Estimate, had the rest gone "
                          "at the same pace: " +
                          row.estimate + " min to search/spray 1 sq km.");
        }

        ASSERT_EQ(session.runs().size(), 1u);
        const RunRecord& r = session.runs()[0];
        EXPECT_EQ(r.reachedPercent, row.reached);
        const QStringList fields = runFields(r, QString());
        EXPECT_EQ(fields[runColumns().indexOf(QStringLiteral("Strip reached %"))],
                  QString::number(row.reached));
        session.openRuns();
        const QAbstractItemModel* table = session.runsWindow()->table()->model();
        int column = -1;
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->headerData(c, Qt::Horizontal).toString().simplified() ==
                QLatin1String("Strip reached %")) {
                column = c;
            }
        }
        ASSERT_GE(column, 0);
        EXPECT_EQ(table->index(0, column).data().toString(), QString::number(row.reached));
        EXPECT_EQ(table->index(0, 0).data(Qt::ToolTipRole).toString().isEmpty(),
                  row.reached == 100);
    }
}

}  // namespace
}  // namespace vornell
