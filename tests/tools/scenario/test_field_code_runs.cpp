// Field codes through the scenario runner: a code typed on the title screen plays exactly
// the field and the run of its seed, and a code that cannot be read holds the title
// screen with the reason beside the box.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <string>

#include "core/field/field_code.h"
#include "support/trace.h"
#include "support/ui.h"
#include "ui/chain/screen_chain.h"

namespace vornell {
namespace {

using test::at;
using test::play;

constexpr std::uint32_t kTyped = 3141592653u;  // the field the class is given
constexpr std::uint32_t kClock = 12345u;       // what the clock would have drawn

// Through the selection to a moving line of five, a spray, a run of ticks, and the results.
const char* const kRun = R"(
    {"click": "cmdNext"}, {"click": "cmdNext"}, {"dump": "field"},
    {"click": "cmdFoot"}, {"click": "optFive"}, {"click": "chkContinue"},
    {"drag": "hsbDist", "value": 15}, {"click": "cmdNext"}, {"tick": 40},
    {"click": "chk3Spray"}, {"tick": 160}, {"dump": "field"},
    {"click": "cmdNext"})";

QByteArray scenario(std::uint32_t seed, const std::string& before) {
    return QByteArray::fromStdString("{\"seed\": " + std::to_string(seed) + ", \"steps\": [" +
                                     before + kRun + "]}");
}

// A trace line without the title screen's controls, which show what was typed there.
QJsonObject fromExpl2On(QJsonObject line) {
    QJsonObject controls = line.value(QLatin1String("controls")).toObject();
    controls.remove(QLatin1String("Title1"));
    line.insert(QLatin1String("controls"), controls);
    line.remove(QLatin1String("step"));
    return line;
}

TEST(FieldCodeRuns, ATypedCodePlaysExactlyTheRunOfItsSeed) {
    // Typed as a trainee might copy it from the board: lower case, in two groups.
    std::string code = encodeFieldCode(kTyped);
    code = code.substr(0, 4) + " - " + code.substr(4);
    for (char& c : code) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const auto typed =
        play(scenario(kClock, R"({"type": "txtCode", "text": ")" + code + R"("}, )"));
    const auto seeded = play(scenario(kTyped, ""));
    ASSERT_EQ(typed.exitCode, 0) << typed.messages;
    ASSERT_EQ(seeded.exitCode, 0) << seeded.messages;
    EXPECT_EQ(at(typed.lines[0], "controls.Title1.txtCode.text").toString().toStdString(), code);
    EXPECT_EQ(at(typed.lines[0], "controls.Title1.lblCodeMessage.text").toString(), "");

    ASSERT_EQ(typed.lines.size(), seeded.lines.size() + 1);
    for (std::size_t i = 0; i < seeded.lines.size(); ++i) {
        ASSERT_EQ(fromExpl2On(typed.lines[i + 1]), fromExpl2On(seeded.lines[i])) << "line " << i;
    }
    // The field dumps were compared above with everything else; make sure they hold a field
    // and the run found something, so that the comparison says something.
    const QJsonObject& dump = typed.lines[3];
    EXPECT_GT(at(dump, "state.clumpCount").toInt(), 1000);
    EXPECT_EQ(at(typed.last(), "top").toString(), "Result5");
    EXPECT_EQ(at(typed.last(), "controls.Result5.txtCode.text").toString().toStdString(),
              encodeFieldCode(kTyped));

    // And it is not the clock's field.
    const auto untouched = play(scenario(kClock, ""));
    EXPECT_NE(at(untouched.lines[2], "state.clumpX"), at(seeded.lines[2], "state.clumpX"));
    EXPECT_EQ(at(untouched.last(), "controls.Result5.txtCode.text").toString().toStdString(),
              encodeFieldCode(kClock));
}

TEST(FieldCodeRuns, TheBoxShowsTheLoadsCodeAndClearingItKeepsThatField) {
    const auto cleared = play(scenario(kClock, R"({"type": "txtCode", "text": " "}, )"));
    const auto untouched = play(scenario(kClock, ""));
    ASSERT_EQ(cleared.exitCode, 0) << cleared.messages;
    EXPECT_EQ(at(untouched.lines[0], "controls.Title1.txtCode.text").toString().toStdString(),
              encodeFieldCode(kClock));
    EXPECT_EQ(at(cleared.lines[3], "state"), at(untouched.lines[2], "state"));
    EXPECT_EQ(at(cleared.last(), "controls.Result5.txtCode.text").toString().toStdString(),
              encodeFieldCode(kClock));
}

TEST(FieldCodeRuns, ABadCodeHoldsNextAndSaysWhyUntilMended) {
    const std::string good = encodeFieldCode(kTyped);
    std::string wrongCheck = good;
    wrongCheck.back() = wrongCheck.back() == 'A' ? 'B' : 'A';
    const auto trace = play(QByteArray::fromStdString(
        R"({"seed": 12345, "steps": [
            {"type": "txtCode", "text": ")" +
        wrongCheck + R"("}, {"click": "cmdNext"},
            {"type": "txtCode", "text": ")" +
        good.substr(0, 6) + R"("}, {"click": "cmdNext"},
            {"type": "txtCode", "text": ")" +
        good + R"("}, {"click": "cmdNext"}, {"dump": "field"}]})"));
    ASSERT_EQ(trace.exitCode, 0) << trace.messages;
    const auto message = [&](int line) {
        return at(trace.lines[static_cast<std::size_t>(line)],
                  "controls.Title1.lblCodeMessage.text")
            .toString()
            .toStdString();
    };
    for (int line : {1, 3}) {
        EXPECT_EQ(at(trace.lines[static_cast<std::size_t>(line)], "top").toString(), "Title1");
        EXPECT_EQ(at(trace.lines[static_cast<std::size_t>(line)], "windows").toArray().size(), 1);
        EXPECT_EQ(at(trace.lines[static_cast<std::size_t>(line)], "state.patchCount").toInt(), 0);
    }
    EXPECT_EQ(message(1),
              "The last character, the check, does not match the others: a character is "
              "mistyped.");
    EXPECT_EQ(message(3), "A field code has 8 characters; this one has 6.");
    EXPECT_EQ(message(4), "");
    EXPECT_EQ(at(trace.lines[5], "top").toString(), "Expl2");
    const auto seeded =
        play(QByteArray::fromStdString("{\"seed\": " + std::to_string(kTyped) +
                                       R"(, "steps": [{"click": "cmdNext"}, {"dump": "field"}]})"));
    EXPECT_EQ(at(trace.last(), "state"), at(seeded.last(), "state"));
}

// With the keyboard, as a trainee does it: the box, the code, Enter. Once the field is
// generated the box keeps the code it was made from.
TEST(FieldCodeRuns, TypingACodeAndEnterOpenTheExplanationOnThatField) {
    ScreenChain typed(kClock);
    typed.start();
    auto* box = test::control<QLineEdit>(typed.top(), "txtCode");
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("2xm1 sjdc"));
    ASSERT_EQ(encodeFieldCode(kTyped), "2XM1SJDC");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(typed.top()->objectName(), "Expl2");

    ScreenChain seeded(kTyped);
    seeded.start();
    test::click(seeded.top(), "cmdNext");
    EXPECT_EQ(typed.state().clumpX, seeded.state().clumpX);
    EXPECT_EQ(typed.state().patchCount, seeded.state().patchCount);

    QTest::keyClicks(box, QStringLiteral("XYZ"));
    EXPECT_EQ(box->text(), "2xm1 sjdc");
}

}  // namespace
}  // namespace vornell
