// Plays every scenario file of tests/scenarios with the vornell-scenario program itself and
// checks the values its "expect" list names:
//   "exit": the exit status (0 when absent),
//   "expect": [{"line": I, "path": "state.patchesSprayed", "equals": V}, ...]
// where line counts trace lines from 0, and -1 is the last line.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "support/trace.h"

namespace vornell {
namespace {

QStringList scenarioFiles() {
    const QDir dir(QStringLiteral(VORNELL_SCENARIO_DIR));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        files << dir.filePath(name);
    }
    return files;
}

class ScenarioFile : public ::testing::TestWithParam<QString> {};

TEST_P(ScenarioFile, TraceMeetsItsExpectations) {
    QFile file(GetParam());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject scenario = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_TRUE(scenario.contains(QLatin1String("expect"))) << "no expectations";

    // A scenario's shots land in a folder of this run's own, removed with it.
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QProcess runner;
    runner.setWorkingDirectory(work.path());
    runner.start(QStringLiteral(VORNELL_SCENARIO_BINARY), {GetParam()});
    ASSERT_TRUE(runner.waitForFinished(600000));
    const QByteArray out = runner.readAllStandardOutput();
    EXPECT_EQ(runner.exitCode(), scenario.value(QLatin1String("exit")).toInt(0))
        << runner.readAllStandardError().toStdString() << out.right(400).toStdString();

    std::vector<QJsonObject> lines;
    for (const QByteArray& line : out.split('\n')) {
        if (!line.isEmpty()) {
            lines.push_back(QJsonDocument::fromJson(line).object());
        }
    }
    ASSERT_FALSE(lines.empty());
    for (const QJsonValue& e : scenario.value(QLatin1String("expect")).toArray()) {
        const QJsonObject expectation = e.toObject();
        int index = expectation.value(QLatin1String("line")).toInt(-1);
        if (index < 0) {
            index += static_cast<int>(lines.size());
        }
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(lines.size()));
        const QString path = expectation.value(QLatin1String("path")).toString();
        const QJsonValue actual = test::at(lines[static_cast<std::size_t>(index)], path);
        EXPECT_EQ(actual, expectation.value(QLatin1String("equals")))
            << "line " << index << ", " << path.toStdString() << ": got "
            << QJsonDocument(QJsonArray{actual}).toJson(QJsonDocument::Compact).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ScenarioFile, ::testing::ValuesIn(scenarioFiles()),
                         [](const ::testing::TestParamInfo<QString>& p) {
                             return QFileInfo(p.param).baseName().replace('-', '_').toStdString();
                         });

}  // namespace
}  // namespace vornell
