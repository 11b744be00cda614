// The scenario runner's crew step: the crew clicks the real screens, each click a trace
// line of its own, and the trace replays as an ordinary scenario of those clicks.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <string>
#include <utility>
#include <vector>

#include "core/crews/crew_run.h"
#include "support/trace.h"

namespace vornell {
namespace {

struct CrewCase {
    const char* name;
    const char* choices;  // the selection screen's steps
    Selection selection;
    const char* crew;
    CrewKind kind;
};

const CrewCase kCases[] = {
    {"MovingLinePerfect",
     R"({"click": "cmdFoot"}, {"click": "optFive"}, {"click": "chkContinue"},
        {"drag": "hsbDist", "value": 15}, {"click": "cmdNext"})",
     {.team = 5, .cont = true, .sight = 15},
     "perfect",
     CrewKind::Perfect},
    {"HaltingLineTypical",
     R"({"click": "cmdFoot"}, {"click": "optSix"}, {"drag": "hsbDist", "value": 10},
        {"click": "cmdNext"})",
     {.team = 6, .sight = 10},
     "typical",
     CrewKind::Typical},
    {"DedicatedHaltPerfect",
     R"({"click": "cmdFoot"}, {"click": "optSix"}, {"click": "chkSprayer"},
        {"drag": "hsbDist", "value": 20}, {"click": "cmdNext"})",
     {.team = 6, .sprayer = true, .sight = 20},
     "perfect",
     CrewKind::Perfect},
    {"DedicatedMoveOnPerfect",
     R"({"click": "cmdFoot"}, {"click": "optFive"}, {"click": "chkSprayer"},
        {"click": "chkContinue"}, {"drag": "hsbDist", "value": 15}, {"click": "cmdNext"})",
     {.team = 5, .sprayer = true, .cont = true, .sight = 15},
     "perfect",
     CrewKind::Perfect},
    {"TwoVehiclesTypical",
     R"({"click": "cmdVehicle"}, {"click": "optTwo"}, {"drag": "hsbVDist", "value": 30},
        {"click": "cmdNextV"})",
     {.vehicle = true, .team = 2, .sight = 30},
     "typical",
     CrewKind::Typical},
};

constexpr std::uint32_t kSeed = 2024;

QByteArray scenario(const CrewCase& c, const QString& tail) {
    return QStringLiteral(R"({"seed": %1, "steps": [{"click": "cmdNext"}, {"click": "cmdNext"},
                              %2, %3]})")
        .arg(kSeed)
        .arg(QString::fromLatin1(c.choices), tail)
        .toUtf8();
}

class CrewScenario : public testing::TestWithParam<CrewCase> {};

// The runner's crew makes, before the same ticks, the clicks that the headless crew run
// makes, and reaches the same record: the crews see the screens as they see the record.
TEST_P(CrewScenario, ClicksAsTheHeadlessCrewDoes) {
    const CrewCase& c = GetParam();
    const CrewRun headless = playCrewRun(kSeed, c.selection, c.kind);
    const test::ScenarioTrace trace =
        test::play(scenario(c, QStringLiteral(R"({"tick": %1, "crew": "%2", "quiet": true})")
                                   .arg(headless.ticks)
                                   .arg(QString::fromLatin1(c.crew))));
    ASSERT_EQ(trace.exitCode, 0) << trace.messages;
    using Click = std::pair<int, std::string>;  // before the tick, the control's name
    std::vector<Click> clicks;
    for (const QJsonObject& line : trace.lines) {
        if (line.value(QLatin1String("by")).toString() == QLatin1String("crew")) {
            clicks.emplace_back(line.value(QLatin1String("tick")).toInt(),
                                line.value(QLatin1String("click")).toString().toStdString());
        }
    }
    std::vector<Click> headlessClicks;
    for (const CrewClick& click : headless.clicks) {
        headlessClicks.emplace_back(click.beforeTick, controlName(click.control));
    }
    EXPECT_FALSE(clicks.empty());
    EXPECT_EQ(clicks, headlessClicks);
    const QJsonObject& last = trace.last();
    EXPECT_EQ(test::at(last, QStringLiteral("state.patchesSprayed")).toInt(),
              headless.results.patchesSprayed);
    EXPECT_EQ(test::at(last, QStringLiteral("tick")).toInt(), headless.ticks);
}

INSTANTIATE_TEST_SUITE_P(Organisations, CrewScenario, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The crew's click lines come before their tick's line and carry the step, the tick they
// come before and who clicked; played again as plain clicks and single ticks, the run
// gives the same lines.
TEST(CrewScenarioTrace, ReplaysAsAnOrdinaryScenario) {
    const CrewCase& c = kCases[2];  // the halting dedicated screen: Spray, Stay and Move
    const test::ScenarioTrace crewed =
        test::play(scenario(c, QStringLiteral(R"({"tick": 700, "crew": "perfect"})")));
    ASSERT_EQ(crewed.exitCode, 0) << crewed.messages;
    QStringList steps;
    int expectedTick = 1;
    for (const QJsonObject& line : crewed.lines) {
        if (!line.contains(QLatin1String("tick"))) {
            continue;
        }
        const int tick = line.value(QLatin1String("tick")).toInt();
        if (line.contains(QLatin1String("by"))) {
            EXPECT_EQ(tick, expectedTick);
            steps << QStringLiteral(R"({"click": "%1"})")
                         .arg(line.value(QLatin1String("click")).toString());
        } else {
            EXPECT_EQ(tick, expectedTick++);
            steps << QStringLiteral(R"({"tick": 1})");
        }
    }
    ASSERT_GT(steps.size(), 700);
    const test::ScenarioTrace plain = test::play(scenario(c, steps.join(QStringLiteral(", "))));
    ASSERT_EQ(plain.exitCode, 0) << plain.messages;
    ASSERT_EQ(plain.lines.size(), crewed.lines.size());
    int compared = 0;
    for (std::size_t i = 0; i < plain.lines.size(); ++i) {
        for (const char* key : {"state", "controls", "top", "windows"}) {
            EXPECT_EQ(plain.lines[i].value(QLatin1String(key)),
                      crewed.lines[i].value(QLatin1String(key)))
                << "line " << i << " " << key;
        }
        ++compared;
    }
    EXPECT_EQ(compared, static_cast<int>(crewed.lines.size()));
}

TEST(CrewScenarioTrace, AnUnknownCrewIsMalformed) {
    const test::ScenarioTrace trace =
        test::play(R"({"seed": 1, "steps": [{"tick": 3, "crew": "expert"}]})");
    EXPECT_EQ(trace.exitCode, 1);
    EXPECT_NE(trace.messages.find("\"crew\""), std::string::npos);
}

TEST(CrewScenarioTrace, ACrewTickWithNoOperationScreenIsAnError) {
    const test::ScenarioTrace trace =
        test::play(R"({"seed": 1, "steps": [{"tick": 3, "crew": "typical"}]})");
    EXPECT_EQ(trace.exitCode, 2);
}

}  // namespace
}  // namespace vornell
