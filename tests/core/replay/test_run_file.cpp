#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "core/replay/run_file.h"

namespace vornell {
namespace {

// One short finished run of each organisation, clicked at moments that count: a Spray box
// and a steer early on, Next at the end.
RunScript runOf(Organisation o) {
    const std::string next = o == Organisation::AllSprayMoveOn || o == Organisation::Vehicles
                                 ? "cmdNext"
                                 : "cmdContinue";
    Selection selection{.team = 5, .sight = 20};
    switch (o) {
        case Organisation::Vehicles:
            selection = {.vehicle = true, .team = 2, .sight = 30};
            break;
        case Organisation::AllSprayMoveOn:
            selection.cont = true;
            break;
        case Organisation::DedicatedMoveOn:
            selection.cont = true;
            selection.sprayer = true;
            break;
        case Organisation::DedicatedHalt:
            selection.sprayer = true;
            break;
        case Organisation::AllSprayHalt:
            break;
    }
    RunScript script{.seed = 2024, .selection = selection, .ticks = 400};
    script.events = {
        {.beforeTick = 40, .control = "chk1Spray"},
        {.beforeTick = 41, .control = "optSpeed4", .aid = true},
        {.beforeTick = 150, .control = o == Organisation::Vehicles ? "chk2Spray" : "chk2L"},
        {.beforeTick = 401, .control = next}};
    return script;
}

class RunFiles : public ::testing::Test {
  protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    void writeText(const QString& file, const QByteArray& text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(text), text.size());
    }

    QTemporaryDir dir_;
};

// Saved and opened again, every organisation's run is the same run, stating what its
// script plays to.
TEST_F(RunFiles, RoundTripOfEveryOrganisation) {
    for (const OrganisationFacts& facts : organisationTable()) {
        SCOPED_TRACE(facts.screen);
        QString why;
        const std::optional<RunFile> run = runFileOf(runOf(facts.organisation), &why);
        ASSERT_TRUE(run) << why.toStdString();
        const QString file = path("run.json");
        ASSERT_FALSE(saveRunFile(file, *run));
        const RunFileReading opened = openRunFile(file);
        ASSERT_TRUE(opened.run) << opened.problem.toStdString();
        EXPECT_EQ(*opened.run, *run);
        EXPECT_TRUE(opened.problem.isEmpty());
    }
}

// A run that has not reached its results has no file.
TEST_F(RunFiles, NoFileBeforeTheResults) {
    RunScript script = runOf(Organisation::AllSprayHalt);
    script.events.pop_back();
    QString why;
    EXPECT_FALSE(runFileOf(script, &why));
    EXPECT_EQ(why, "the run has not reached its results");
}

// Files refused, each with why and naming the file; what was refused is left as it was.
TEST_F(RunFiles, RefusedWithTheirReasons) {
    const std::optional<RunFile> run = runFileOf(runOf(Organisation::DedicatedHalt));
    ASSERT_TRUE(run);
    const QByteArray text = runFileText(*run);
    // One click moved by five ticks: the Spray box checked before tick 35, not 40.
    QByteArray moved = text;
    const QByteArray click = "\"click\": \"chk1Spray\",\n                \"tick\": 40";
    ASSERT_TRUE(moved.contains(click)) << text.toStdString();
    moved.replace(click, "\"click\": \"chk1Spray\",\n                \"tick\": 35");
    QByteArray otherVersion = text;
    otherVersion.replace("\"version\": 1", "\"version\": 2");
    QByteArray renamedControl = text;
    renamedControl.replace("chk2L", "chk9L");
    struct Case {
        const char* name;
        QByteArray text;
        const char* problem;
    };
    const Case cases[] = {
        {"cut short", text.left(text.size() * 2 / 3), "the file is cut short or damaged"},
        {"one click moved", moved, "its script does not play to the run it states"},
        {"another version", otherVersion,
         "it is a run file of version 2; this program reads version 1"},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "it is not a run file"},
        {"another JSON", R"({"seed": 5, "steps": [{"tick": 3}]})", "it is not a run file"},
        {"empty", "", "it is not a run file"},
        {"a control no screen has", renamedControl,
         "its script cannot be read: event 3 clicks \"chk9L\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("refused.json");
        writeText(file, c.text);
        const RunFileReading opened = openRunFile(file);
        EXPECT_FALSE(opened.run);
        EXPECT_TRUE(opened.problem.startsWith(file + ": " + QString::fromLatin1(c.problem)))
            << opened.problem.toStdString();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.text);
    }
    EXPECT_EQ(openRunFile(path("none.json")).problem,
              path("none.json") + ": there is no such file");
}

// Results that the script does not play to name the figure that differs; a record or a
// run that differs is caught though the results agree.
TEST_F(RunFiles, WhatAFileStatesIsChecked) {
    const std::optional<RunFile> run = runFileOf(runOf(Organisation::AllSprayMoveOn));
    ASSERT_TRUE(run);
    RunFile results = *run;
    ++results.results.patchesSprayed;
    EXPECT_EQ(readRunFile(runFileText(results)).problem,
              "its script does not play to the results it states (\"patchesSprayed\" differs): "
              "the file was changed after it was saved");
    for (std::uint64_t RunFile::*digest : {&RunFile::record, &RunFile::run}) {
        RunFile changed = *run;
        ++(changed.*digest);
        EXPECT_EQ(readRunFile(runFileText(changed)).problem,
                  "its script does not play to the run it states: the file was changed after "
                  "it was saved");
    }
}

// Saving goes through the safe save: a folder in the way is a problem that names it.
TEST_F(RunFiles, SaveProblemsNameTheFile) {
    const std::optional<RunFile> run = runFileOf(runOf(Organisation::Vehicles));
    ASSERT_TRUE(run);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
    const std::optional<SaveProblem> problem = saveRunFile(path("folder"), *run);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->file, path("folder"));
    EXPECT_FALSE(problem->reason.isEmpty());
}

}  // namespace
}  // namespace vornell
