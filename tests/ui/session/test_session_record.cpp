// Nothing a trainee did is lost: every finished run kept at once on the computer, marked
// until it is saved to a file of the trainee's own, shown and exported from the Runs window;
// and every save says which file it wrote, under a name that tells trainees apart.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include "core/base/csv.h"
#include "core/session/csv.h"
#include "core/session/kept_runs.h"
#include "support/session_play.h"
#include "ui/session/runs_window.h"

namespace vornell {
namespace {

const test::Choice kFive{.team = "optFive", .cont = true, .sight = 10};

QLabel* label(QWidget* window, const char* name) {
    return window->findChild<QLabel*>(QString::fromLatin1(name));
}

TEST(SessionRecord, FileNamePartKeepsLettersAndDigitsOnly) {
    const struct {
        const char* typed;
        const char* part;
    } cases[] = {
        {"Jo Example", "Jo-Example"},
        {"  M\u00fcller, Anna ", "M\u00fcller-Anna"},
        {"../../etc/passwd", "etc-passwd"},
        {"=1+1", "1-1"},
        {"a\tb\nc", "a-b-c"},
        {"", ""},
        {"?*:", ""},
        {"abcdefghijabcdefghijabcdefghijabcdefghij-tail",
         "abcdefghijabcdefghijabcdefghijabcdefghij"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileNamePart(QString::fromUtf8(c.typed)), QString::fromUtf8(c.part)) << c.typed;
    }
}

TEST(SessionRecord, EveryRunIsKeptAtOnceAndMarkedUntilSaved) {
    const QTemporaryDir dir;
    test::ScriptedDialogs answers;
    answers.recordFolder = dir.filePath(QStringLiteral("record"));
    answers.name = QStringLiteral("Jo Example");
    {
        Session session(777u, answers.dialogs());
        session.start();
        test::playSessionRun(session, kFive, 60);
        // Kept the moment the results opened, before any save, the name not yet asked.
        KeptRuns kept = readKeptRuns(answers.recordFolder);
        ASSERT_EQ(kept.rows.size(), 1u);
        EXPECT_EQ(kept.header, runColumns());
        EXPECT_EQ(kept.rows[0], runFields(session.runs()[0], QString()));
        EXPECT_TRUE(kept.saved.empty());

        // Saved to a class file: the kept row takes the name given, in its place, and is
        // marked saved; the results say where the file went, and open its folder.
        const QString file = dir.filePath(QStringLiteral("class.csv"));
        answers.paths = {file};
        ASSERT_TRUE(session.saveCsv(session.top()));
        const QString code = session.runs()[0].fieldCode;
        EXPECT_EQ(QFileInfo(answers.suggested.back()).fileName(),
                  QStringLiteral("vornell-Jo-Example-%1-runs.csv").arg(code));
        kept = readKeptRuns(answers.recordFolder);
        ASSERT_EQ(kept.rows.size(), 1u);
        EXPECT_EQ(kept.rows[0], runFields(session.runs()[0], answers.name));
        EXPECT_EQ(kept.saved.size(), 1u);
        QLabel* said = label(session.top(), "lblSaved");
        ASSERT_NE(said, nullptr);
        EXPECT_FALSE(said->isHidden());
        EXPECT_TRUE(said->text().contains(QDir::toNativeSeparators(file)))
            << said->text().toStdString();
        emit said->linkActivated(said->text().section(QLatin1Char('"'), 1, 1));
        ASSERT_EQ(answers.opened.size(), 1u);
        EXPECT_EQ(QDir(answers.opened[0]), QDir(dir.path()));

        // A second run, kept and not saved; the report's name carries the name and the code.
        session.openNewRun();
        test::click(session.top(), "cmdSameField");
        test::playSessionRun(session, kFive, 30);
        answers.paths = {};
        EXPECT_FALSE(session.saveReport(session.top()));
        EXPECT_EQ(QFileInfo(answers.suggested.back()).fileName(),
                  QStringLiteral("vornell-Jo-Example-%1-run2.pdf").arg(code));
        // End asks nothing, though a run was never saved.
        test::click(session.top(), "cmdEnd");
        EXPECT_TRUE(session.ended());
        EXPECT_TRUE(answers.told.empty());
    }

    // The next day's session shows both, the unsaved one marked, and exports it.
    Session later(778u, answers.dialogs());
    later.start();
    later.openRuns();
    RunsWindow* runs = later.runsWindow();
    ASSERT_NE(runs, nullptr);
    EXPECT_EQ(label(runs, "lblKept")->text(),
              QStringLiteral("Every run kept on this computer, earlier days' too: 2; 1 never "
                             "saved to a file of your choosing (Export... saves them)"));
    const QAbstractItemModel* table = runs->keptTable()->model();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->data(table->index(0, 0)).toString(), QStringLiteral("yes"));
    EXPECT_EQ(table->data(table->index(1, 0)).toString(), QStringLiteral("no, only kept here"));
    EXPECT_EQ(table->data(table->index(1, 1)).toString(), QStringLiteral("2"));

    const QString exported = dir.filePath(QStringLiteral("exported.csv"));
    answers.paths = {exported};
    runs->keptTable()->selectRow(1);
    test::click(runs, "cmdExport");
    QFile f(exported);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const KeptRuns before = readKeptRuns(answers.recordFolder);
    EXPECT_EQ(f.readAll(), QByteArray(kUtf8Bom) + csvHeader() + csvRow(before.rows[1]));
    EXPECT_EQ(before.saved.size(), 2u);
    EXPECT_EQ(label(runs, "lblKept")->text(),
              QStringLiteral("Every run kept on this computer, earlier days' too: 2"));
    EXPECT_TRUE(label(runs, "lblSaved")->text().contains(QDir::toNativeSeparators(exported)));
}

// The kept runs of an earlier Vornell, whose columns stop short of today's, carry on under
// today's header, padded; a file of any other shape is set aside whole, not mixed into.
TEST(SessionRecord, AnEarlierVornellsKeptRunsCarryOn) {
    const QStringList now = runColumns();
    QStringList today(now.size(), QStringLiteral("7"));
    struct Case {
        const char* what;
        QStringList header;
        int keptAfter;  // rows the kept file then holds
        bool setAside;  // the old file was moved to runs-older-1.csv
    };
    const std::vector<Case> cases{
        {"two columns fewer", now.mid(0, now.size() - 2), 2, false},
        {"one column fewer", now.mid(0, now.size() - 1), 2, false},
        {"another file", {QStringLiteral("Name"), QStringLiteral("Score")}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QStringList earlier(c.header.size(), QStringLiteral("3"));
        earlier[0] = QStringLiteral("a, b");  // a quoted field comes through as it was
        QFile f(dir.filePath(QStringLiteral("runs.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(kUtf8Bom) + csvRow(c.header) + csvRow(earlier));
        f.close();

        ASSERT_FALSE(keepRow(dir.path(), csvRow(today), {}));
        const KeptRuns kept = readKeptRuns(dir.path());
        EXPECT_EQ(kept.header, now);
        ASSERT_EQ(static_cast<int>(kept.rows.size()), c.keptAfter);
        EXPECT_EQ(kept.rows.back(), today);
        if (c.keptAfter == 2) {
            QStringList padded = earlier;
            while (padded.size() < now.size()) {
                padded.push_back(QString());
            }
            EXPECT_EQ(kept.rows.front(), padded);
        }
        EXPECT_EQ(QFile::exists(dir.filePath(QStringLiteral("runs-older-1.csv"))), c.setAside);
    }
}

// A record folder that cannot be made: the run is still played and shown, and the results
// say it was not kept, in words, without a box in the way.
TEST(SessionRecord, ARecordThatCannotBeWrittenIsSaidOnTheResults) {
    const QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("taken")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    test::ScriptedDialogs answers;
    answers.recordFolder = dir.filePath(QStringLiteral("taken/record"));
    Session session(777u, answers.dialogs());
    session.start();
    test::playSessionRun(session, kFive, 30);
    ASSERT_EQ(session.runs().size(), 1u);
    QLabel* said = label(session.top(), "lblSaved");
    EXPECT_FALSE(said->isHidden());
    EXPECT_TRUE(said->text().startsWith(QStringLiteral("Run 1 could not be kept on this computer")))
        << said->text().toStdString();
    EXPECT_TRUE(answers.told.empty());
}

}  // namespace
}  // namespace vornell
