#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <streambuf>

#include "support/trace.h"
#include "tools/scenario/scenario_input.h"

namespace vornell {
namespace {

using test::at;
using test::play;

const QByteArray kToSelection = R"({"seed": 12345, "steps": [
    {"click": "cmdNext"}, {"click": "cmdNext"}, {"dump": "field"},
    {"click": "cmdFoot"}, {"click": "optFive"}, {"drag": "hsbDist", "value": 15},
    {"click": "lblDist"}]})";

TEST(ScenarioRunner, ClicksThroughToTheSelectionScreenAndDumpsTheField) {
    const auto trace = play(kToSelection);
    ASSERT_EQ(trace.exitCode, 0) << trace.messages;
    ASSERT_EQ(trace.lines.size(), 7u);
    EXPECT_EQ(at(trace.lines[0], "top").toString(), "Expl2");
    EXPECT_EQ(at(trace.lines[0], "windows").toArray().size(), 2);
    EXPECT_EQ(at(trace.lines[1], "top").toString(), "Select3");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(at(trace.lines[i], "step").toInt(), i);
        EXPECT_TRUE(at(trace.lines[i], "tick").isUndefined());
    }

    const QJsonObject& dump = trace.lines[2];
    const QJsonArray clumpX = at(dump, "state.clumpX").toArray();
    const QJsonArray clumpY = at(dump, "state.clumpY").toArray();
    ASSERT_EQ(clumpX.size(), 2251);
    int present = 0;
    for (int i = 1; i <= 2250; ++i) {
        present += clumpX[i].toInt() != 0 && clumpY[i].toInt() != 0 ? 1 : 0;
    }
    EXPECT_EQ(present, at(dump, "state.clumpCount").toInt());
    EXPECT_EQ(clumpX[0].toInt(), 0);
    EXPECT_TRUE(at(dump, "state.fieldClumpX").toArray().isEmpty());
    EXPECT_TRUE(at(dump, "state.patchX").toArray().isEmpty());
    EXPECT_EQ(at(dump, "state.scatterOriginX").toArray().size(), 8);
    EXPECT_EQ(at(dump, "state.scatterOriginY.7").toInt(), 1950);
    EXPECT_EQ(at(dump, "state.scatterDotX").toArray().size(), 8);
    EXPECT_EQ(at(dump, "state.scatterDotX.3").toArray().size(), 201);
    // Only the dump line carries the field.
    EXPECT_TRUE(at(trace.lines[1], "state.clumpX").isUndefined());
    EXPECT_TRUE(at(trace.lines[3], "state.scatterDotY").isUndefined());

    const QJsonObject& last = trace.last();
    EXPECT_EQ(at(last, "state.searcherCount").toInt(), 5);
    EXPECT_EQ(at(last, "state.sightPx").toInt(), 30);
    EXPECT_EQ(at(last, "state.searcherX").toArray().size(), 7);
    EXPECT_EQ(at(last, "state.sprayerOffsetX").toArray().size(), 6);
    EXPECT_EQ(at(last, "state.walkTicks").toArray().size(), 6);
    EXPECT_EQ(at(last, "state.sprayerSprayTicks").toArray().size(), 6);
    EXPECT_EQ(at(last, "controls.Select3.txtDist.text").toString(), "15");
    EXPECT_EQ(at(last, "controls.Select3.hsbDist.value").toInt(), 15);
    EXPECT_EQ(at(last, "controls.Select3.optFive.checked").toBool(), true);
    EXPECT_EQ(at(last, "controls.Select3.cmdVehicle.visible").toBool(), false);
    EXPECT_EQ(at(last, "controls.Select3.chkSprayer.visible").toBool(), true);
    EXPECT_EQ(at(last, "controls.Title1.lblTitle.text").toString(), "Vornell");
    EXPECT_TRUE(at(last, "controls.Title1.cmdNext.checked").isUndefined());
    EXPECT_TRUE(at(last, "ended").isUndefined());
}

TEST(ScenarioRunner, SameSeedSameTrace) {
    EXPECT_EQ(play(kToSelection).lines, play(kToSelection).lines);
}

TEST(ScenarioRunner, WindowKeyClicksBeneathTheTop) {
    const auto trace = play(R"({"seed": 1, "steps": [
        {"click": "cmdNext"}, {"click": "cmdNext"},
        {"click": "cmdNext", "window": "Title1"}]})");
    ASSERT_EQ(trace.exitCode, 0);
    EXPECT_EQ(at(trace.last(), "top").toString(), "Expl2");
    EXPECT_EQ(at(trace.last(), "windows").toArray().size(), 3);
}

struct FailingStep {
    const char* name;
    const char* scenario;
    int step;
};

class StepErrors : public ::testing::TestWithParam<FailingStep> {};

TEST_P(StepErrors, EndTheRunWithStatusTwo) {
    const auto trace = play(GetParam().scenario);
    EXPECT_EQ(trace.exitCode, 2);
    ASSERT_FALSE(trace.lines.empty());
    EXPECT_EQ(at(trace.last(), "step").toInt(), GetParam().step);
    EXPECT_FALSE(at(trace.last(), "error").toString().isEmpty());
    EXPECT_EQ(trace.lines.size(), static_cast<std::size_t>(GetParam().step) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepErrors,
    ::testing::Values(
        FailingStep{"HiddenControl",
                    R"({"seed":1,"steps":[{"click":"cmdNext"},{"click":"cmdNext"},
                       {"click":"optfour"}]})",
                    2},
        FailingStep{"UnknownControl", R"({"seed":1,"steps":[{"click":"cmdNope"}]})", 0},
        FailingStep{"WindowNotOpen",
                    R"({"seed":1,"steps":[{"click":"cmdNext","window":"Select3"}]})", 0},
        FailingStep{"TickWithoutOperationScreen",
                    R"({"seed":1,"steps":[{"click":"cmdNext"},{"tick":3}]})", 1},
        FailingStep{"DisabledOrHiddenSliderDrag",
                    R"({"seed":1,"steps":[{"click":"cmdNext"},{"click":"cmdNext"},
                       {"drag":"hsbDist","value":9}]})",
                    2},
        FailingStep{"DragOutOfRange",
                    R"({"seed":1,"steps":[{"click":"cmdNext"},{"click":"cmdNext"},
                       {"click":"cmdFoot"},{"drag":"hsbDist","value":26}]})",
                    3},
        FailingStep{"ClickOnASlider",
                    R"({"seed":1,"steps":[{"click":"cmdNext"},{"click":"cmdNext"},
                       {"click":"cmdVehicle"},{"click":"hsbVDist"}]})",
                    3},
        FailingStep{"DragOnAButton", R"({"seed":1,"steps":[{"drag":"cmdNext","value":1}]})", 0},
        FailingStep{"TypeIntoAButton", R"({"seed":1,"steps":[{"type":"cmdNext","text":"1"}]})", 0},
        FailingStep{"TypeIntoALabel", R"({"seed":1,"steps":[{"type":"lblTitle","text":"1"}]})", 0},
        FailingStep{"TypeIntoAnUnknownBox", R"({"seed":1,"steps":[{"type":"txtNope","text":"1"}]})",
                    0},
        FailingStep{"TypeIntoADisplayBox",
                    R"({"seed":1,"steps":[{"click":"cmdNext"},{"click":"cmdNext"},
                       {"click":"cmdFoot"},{"type":"txtDist","text":"9"}]})",
                    3},
        FailingStep{"TypeIntoAHiddenBox",
                    R"({"seed":1,"steps":[{"click":"cmdNext"},{"click":"cmdNext"},
                       {"type":"txtTeam","text":"9"}]})",
                    2},
        FailingStep{"TypeIntoTheTitleBeneath",
                    R"({"seed":1,"steps":[{"click":"cmdNext"},{"type":"txtCode","text":"1"}]})",
                    1}),
    [](const ::testing::TestParamInfo<FailingStep>& p) { return std::string(p.param.name); });

class Malformed : public ::testing::TestWithParam<const char*> {};

TEST_P(Malformed, ExitsWithStatusOneAndNoTrace) {
    const auto trace = play(GetParam());
    EXPECT_EQ(trace.exitCode, 1);
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_FALSE(trace.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Malformed,
    ::testing::Values("not json", R"([1, 2])", R"({"steps": []})", R"({"seed": -1, "steps": []})",
                      R"({"seed": 1.5, "steps": []})", R"({"seed": 1})",
                      R"({"seed": 1, "steps": [3]})", R"({"seed": 1, "steps": [{"jump": 1}]})",
                      R"({"seed": 1, "steps": [{"tick": 0}]})",
                      R"({"seed": 1, "steps": [{"tick": 2, "loud": 1}]})",
                      R"({"seed": 1, "steps": [{"dump": "all"}]})",
                      R"({"seed": 1, "steps": [{"click": ""}]})",
                      R"({"seed": 1, "steps": [{"drag": "x"}]})",
                      R"({"seed": 1, "steps": [{"type": "txtCode"}]})",
                      R"({"seed": 1, "steps": [{"type": "txtCode", "text": 5}]})",
                      R"({"seed": 1, "steps": [{"type": "", "text": "A"}]})"));

TEST(ScenarioRunner, ShotSavesTheTopWindow) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("title.png"));
    const QByteArray scenario = R"({"seed": 1, "steps": [{"shot": ")" + file.toUtf8() + R"("}]})";
    const auto trace = play(scenario);
    ASSERT_EQ(trace.exitCode, 0);
    const QImage image(file);
    EXPECT_EQ(image.size(), QSize(792, 573));
}

// --- Input and output that fail --------------------------------------------------------

// An output that takes room bytes and then, like a full disk, refuses the rest.
class FullDevice : public std::streambuf {
  public:
    explicit FullDevice(std::size_t room) : room_(room) {}

    std::string written;

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        if (written.size() >= room_) {
            return traits_type::eof();
        }
        written.push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const auto take = std::min<std::streamsize>(
            n, static_cast<std::streamsize>(room_) - static_cast<std::streamsize>(written.size()));
        written.append(s, static_cast<std::size_t>(take));
        return take;
    }

  private:
    std::size_t room_;
};

// A trace that runs out of room at the start, in the middle or at its very last line ends
// the runner with status 1 and says so, a step error's line included; with room for all of
// it the run is the ordinary one.
TEST(ScenarioRunner, AFullOutputIsAFailureWithAMessage) {
    const QByteArray stepError = R"({"seed":1,"steps":[{"click":"cmdNext"},{"click":"cmdNope"}]})";
    for (const QByteArray& scenario : {kToSelection, stepError}) {
        std::ostringstream whole;
        std::ostringstream ignored;
        const int status = scenario::runScenario(scenario, whole, ignored);
        const std::size_t size = whole.str().size();
        for (const std::size_t room : {std::size_t{0}, size / 2, size - 1}) {
            FullDevice device(room);
            std::ostream out(&device);
            std::ostringstream err;
            EXPECT_EQ(scenario::runScenario(scenario, out, err), 1) << room << " of " << size;
            EXPECT_NE(err.str().find("cannot write the trace"), std::string::npos) << err.str();
        }
        FullDevice roomy(size);
        std::ostream out(&roomy);
        std::ostringstream err;
        EXPECT_EQ(scenario::runScenario(scenario, out, err), status);
        EXPECT_EQ(roomy.written, whole.str());
        EXPECT_TRUE(err.str().empty());
    }
}

// An input is read to its end up to the limit, and refused once it goes past it.
TEST(ScenarioRunner, ReadsAnInputUpToTheLimitAndRefusesALongerOne) {
    for (const auto& [size, refused] :
         {std::pair{0, false}, std::pair{99'999, false}, std::pair{100'000, false},
          std::pair{100'001, true}, std::pair{300'000, true}}) {
        QByteArray bytes(size, '{');
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const scenario::ScenarioInput input = scenario::readScenario(buffer, 100'000);
        EXPECT_EQ(input.error.empty(), !refused) << size << ": " << input.error;
        EXPECT_EQ(input.text.size(), refused ? 0 : size) << size;
    }
}

// The program itself: an endless input and a full disk under its standard output each end
// it with status 1 and a message, quickly, where it used to grow without end or report
// success having written nothing.
TEST(ScenarioRunner, TheProgramRefusesAnEndlessInputAndReportsAFullDisk) {
    struct Case {
        QStringList arguments;
        QString output;
        const char* message;
    };
    QTemporaryDir dir;
    const QString scenario = dir.filePath(QStringLiteral("s.json"));
    QFile file(scenario);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kToSelection);
    file.close();
    for (const Case& c : {Case{{QStringLiteral("/dev/zero")}, QString(), "larger than 64 MB"},
                          Case{{scenario},
                               QStringLiteral("/dev/full"),
                               "cannot write the trace: No space left on device"}}) {
        QProcess runner;
        if (!c.output.isEmpty()) {
            runner.setStandardOutputFile(c.output);
        }
        runner.start(QStringLiteral(VORNELL_SCENARIO_BINARY), c.arguments);
        ASSERT_TRUE(runner.waitForFinished(600000)) << c.message;
        EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit) << c.message;
        EXPECT_EQ(runner.exitCode(), 1) << c.message;
        EXPECT_TRUE(runner.readAllStandardError().contains(c.message)) << c.message;
    }
}

}  // namespace
}  // namespace vornell
