// The runner's clicks that answer their dialogs, and the runs a session keeps on the
// computer whatever becomes of the program: played with the vornell-scenario program itself,
// in a working folder and a data folder of the test's own.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "core/session/kept_runs.h"

namespace vornell {
namespace {

// Title to the results of a short run of five on a moving line, as scenario steps.
QString runToResults() {
    return QStringLiteral(
        R"({"click": "cmdNext"}, {"click": "cmdNext"}, {"click": "cmdFoot"},
           {"click": "optFive"}, {"click": "chkContinue"}, {"drag": "hsbDist", "value": 10},
           {"click": "cmdNext"}, {"tick": 40, "quiet": true}, {"click": "cmdNext"})");
}

QProcessEnvironment dataIn(const QTemporaryDir& work) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
    return env;
}

QString keptFolder(const QTemporaryDir& work) {
    return work.filePath(QStringLiteral("data/vornell-scenario"));
}

std::vector<QJsonObject> traceLines(const QByteArray& out) {
    std::vector<QJsonObject> lines;
    for (const QByteArray& line : out.split('\n')) {
        if (!line.isEmpty()) {
            lines.push_back(QJsonDocument::fromJson(line).object());
        }
    }
    return lines;
}

QString controlText(const QJsonObject& line, const char* window, const char* control) {
    return line[QLatin1String("controls")][QLatin1String(window)][QLatin1String(control)]
               [QLatin1String("text")]
                   .toString();
}

std::vector<QJsonObject> play(const QTemporaryDir& work, const QString& steps) {
    QProcess runner;
    runner.setWorkingDirectory(work.path());
    runner.setProcessEnvironment(dataIn(work));
    runner.start(QStringLiteral(VORNELL_SCENARIO_BINARY), {QStringLiteral("-")});
    runner.write(QStringLiteral(R"({"seed": 4321, "steps": [%1]})").arg(steps).toUtf8());
    runner.closeWriteChannel();
    EXPECT_TRUE(runner.waitForFinished(120000));
    EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
    return traceLines(runner.readAllStandardOutput());
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ScenarioSaves, AClickAnswersItsDialogsAndTheWindowSaysWhere) {
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const std::vector<QJsonObject> lines = play(work, runToResults() + QStringLiteral(R"(,
        {"click": "cmdSaveCsv", "file": "class.csv"},
        {"click": "cmdSaveReport", "text": "Ann Lee"},
        {"click": "cmdSaveCsv", "file": "class.csv", "text": "Ann Lee"},
        {"click": "cmdSaveReport", "file": "gone/report.pdf", "text": "Ann Lee"})"));
    ASSERT_EQ(lines.size(), 13u);
    const QString saved = QDir(work.path()).filePath(QStringLiteral("class.csv"));
    // The name left unanswered is cancelled, and so is the save; so is a file left unnamed.
    EXPECT_EQ(controlText(lines[9], "Result5", "lblSaved"), QString());
    EXPECT_EQ(controlText(lines[10], "Result5", "lblSaved"), QString());
    // Both answered: the class file holds the run under the name typed, and the results
    // say which file was written.
    const QByteArray csv = contents(saved);
    ASSERT_FALSE(csv.isEmpty());
    EXPECT_EQ(csv.count("\n"), 2) << csv.toStdString();
    EXPECT_TRUE(csv.contains(",Ann Lee,")) << csv.toStdString();
    EXPECT_TRUE(controlText(lines[11], "Result5", "lblSaved")
                    .startsWith(QStringLiteral("Saved ") + QDir::toNativeSeparators(saved)))
        << controlText(lines[11], "Result5", "lblSaved").toStdString();
    // A folder that is not there: the results say so, in words.
    EXPECT_TRUE(
        controlText(lines[12], "Result5", "lblSaved").contains(QStringLiteral("does not exist")))
        << controlText(lines[12], "Result5", "lblSaved").toStdString();
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("gone"))));
}

// Three runs, the program killed outright as soon as the third has finished, then started
// again: its title screen's Runs shows all three, kept though none was ever saved.
TEST(ScenarioSaves, RunsKeptSurviveAKill) {
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString again =
        QStringLiteral(R"(, {"click": "cmdNewRun"}, {"click": "cmdSameField"}, )");
    QString steps = runToResults() + again + runToResults() + again + runToResults();
    // Enough after the third run that the runner is still at work when it is killed: the
    // trace is not read on, so it waits on a full pipe.
    for (int i = 0; i < 400; ++i) {
        steps += QStringLiteral(R"(, {"dump": "field"})");
    }
    const int thirdResults = 3 * 9 + 2 * 2 - 1;  // the third run's last step
    QProcess runner;
    runner.setWorkingDirectory(work.path());
    runner.setProcessEnvironment(dataIn(work));
    runner.start(QStringLiteral(VORNELL_SCENARIO_BINARY), {QStringLiteral("-")});
    runner.write(QStringLiteral(R"({"seed": 4321, "steps": [%1]})").arg(steps).toUtf8());
    runner.closeWriteChannel();
    bool third = false;
    QByteArray pending;
    while (!third && runner.waitForReadyRead(60000)) {
        pending += runner.readAllStandardOutput();
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QJsonObject line = QJsonDocument::fromJson(pending.left(end)).object();
            pending.remove(0, end + 1);
            third = third || (line[QLatin1String("step")].toInt() == thirdResults &&
                              line[QLatin1String("top")].toString() == QLatin1String("Result5"));
        }
    }
    ASSERT_TRUE(third) << runner.readAllStandardError().toStdString();
    ASSERT_EQ(runner.state(), QProcess::Running);
    runner.kill();  // SIGKILL: nothing of the program runs after it
    ASSERT_TRUE(runner.waitForFinished(60000));
    EXPECT_EQ(runner.exitStatus(), QProcess::CrashExit);

    const KeptRuns kept = readKeptRuns(keptFolder(work));
    ASSERT_EQ(kept.rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(kept.rows[i][0], QString::number(i + 1));
    }
    const std::vector<QJsonObject> lines = play(work, QStringLiteral(R"({"click": "cmdRuns"})"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][QLatin1String("top")].toString(), QStringLiteral("Runs"));
    EXPECT_EQ(controlText(lines[0], "Runs", "lblKept"),
              QStringLiteral("Every run kept on this computer, earlier days' too: 3; 3 never "
                             "saved to a file of your choosing (Export... saves them)"));
}

// The Replay through the runner's own steps: a run file saved and opened with "file", a
// drag on the timeline, the crew from there, and ticks after Try again that drive the
// reopened operation screen, which goes on as the original did after the same tick.
TEST(ScenarioSaves, TheReplayTakesTheRunnersSteps) {
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const std::vector<QJsonObject> lines =
        play(work, QStringLiteral(
                       R"({"click": "cmdNext"}, {"click": "cmdNext"}, {"click": "cmdFoot"},
           {"click": "optFive"}, {"click": "chkContinue"}, {"drag": "hsbDist", "value": 10},
           {"click": "cmdNext"}, {"tick": 40}, {"click": "cmdNext"},
           {"click": "cmdSaveRun", "file": "run.json"},
           {"click": "cmdReplay"},
           {"drag": "hsbTick", "value": 25},
           {"click": "cmdCrewFromHere"},
           {"click": "cmdForward"},
           {"click": "cmdBack"},
           {"click": "cmdTryAgain"},
           {"tick": 10, "quiet": true})"));
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_TRUE(QFile::exists(QDir(work.path()).filePath(QStringLiteral("run.json"))));
    const QJsonObject& dragged = lines[50];
    EXPECT_EQ(dragged["top"].toString(), "Replay");
    EXPECT_EQ(dragged["controls"]["Replay"]["hsbTick"]["value"].toInt(), 25);
    EXPECT_TRUE(controlText(lines[51], "Replay", "lblCrew").contains("the perfect crew"));
    EXPECT_EQ(lines[53]["controls"]["Replay"]["hsbTick"]["value"].toInt(), 25);
    const QJsonObject& again = lines[54];
    EXPECT_EQ(again["top"].toString(), "Operate4AllSpSch");
    EXPECT_EQ(again["windows"].toArray(), QJsonArray{"Operate4AllSpSch"});
    EXPECT_EQ(again["state"], lines[7 + 24]["state"]) << "as the original stood after tick 25";
    EXPECT_EQ(again["controls"]["Operate4AllSpSch"], lines[7 + 24]["controls"]["Operate4AllSpSch"]);
    // Ten ticks on, with no click between, as the original's tick 35 stood.
    EXPECT_EQ(lines[55]["state"], lines[7 + 34]["state"]);

    // Opened on the title: the same run in the Replay.
    const std::vector<QJsonObject> opened = play(
        work,
        QStringLiteral(
            R"({"click": "cmdOpenRun", "file": "run.json"}, {"drag": "hsbTick", "value": 40})"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["top"].toString(), "Replay");
    EXPECT_EQ(opened[1]["controls"]["Replay"]["lblTick"]["text"].toString().left(12),
              "Tick 40 of 4");
}

}  // namespace
}  // namespace vornell
