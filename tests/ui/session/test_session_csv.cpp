// The class file: RFC 4180 fields that a CSV reader (Python's, here, not ours) gives back
// whole, rows added after the old ones, and no rows mixed into a file of some other kind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "core/session/csv.h"
#include "core/session/safe_save.h"
#include "core/study/study_csv.h"
#include "support/session_play.h"

namespace vornell {
namespace {

// Checks the way a run takes to the class file and back: runFields turns a RunRecord into text
// fields, csvRow quotes and joins them, withRowsAdded puts rows after the file's old bytes or
// refuses, and saveReplacing writes the result. Two readers then judge it, Python's csv module for
// the fields as written and runRowsOf for the names as typed. The session test goes through
// saveCsv instead, where the order of runs, saves and scripted paths matters. The last two tests
// hold the planner's column names to the class file's and check which leftovers a save clears
// away.
TEST(SessionCsv, FieldsAreQuotedOnlyWhereTheyMustBe) {
    const struct {
        const char* value;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"Nguyen, Thi", "\"Nguyen, Thi\""},
        {"say \"go\"", "\"say \"\"go\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"97 %", "97 %"},
    };
    // A comma, a quote or either line-break character puts the field in quotes, and a quote inside
    // is doubled: the 8 characters of say "go" become 12, two from the doubling and two around. A
    // space, a percent sign or an empty value needs none.
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(QString::fromUtf8(c.value)).toStdString(), c.written) << c.value;
    }
    EXPECT_EQ(csvRow({QStringLiteral("a"), QStringLiteral("b,c")}), QByteArray("a,\"b,c\"\r\n"));
}

// withRowsAdded takes the file's present bytes and finished rows, and gives back the whole new
// content, or no value when the rows do not belong there.
TEST(SessionCsv, RowsAreAddedOnlyToARunsFile) {
    const QByteArray row = "1,x\r\n";
    const QByteArray bom = "\xEF\xBB\xBF";
    EXPECT_EQ(withRowsAdded({}, {row}), bom + csvHeader() + row)
        << "a new file starts with the byte-order mark and the header";
    // Old content without a byte-order mark gets none. The missing line end has to be supplied
    // first, or the two rows would run together as 0,old1,x.
    EXPECT_EQ(withRowsAdded(csvHeader() + "0,old", {row}), csvHeader() + "0,old\r\n" + row)
        << "the old last row keeps its end";
    QByteArray resaved = bom + csvHeader();
    resaved.replace("\r\n", "\n");
    // Only the end of each added row is turned into the file's bare line feed. Replacing every CR
    // LF in the row would also alter the break inside the quoted field, which is part of its
    // value.
    EXPECT_EQ(withRowsAdded(resaved, {row, "2,\"two\r\nlines\"\r\n"}),
              resaved + "1,x\n2,\"two\r\nlines\"\n")
        << "a spreadsheet's byte-order mark and bare line ends are kept, a field's own break too";
    // An unfinished last row is ended in the file's own style, so a line feed goes in here where
    // the CR LF file above got both characters.
    EXPECT_EQ(withRowsAdded(resaved + "0,old", {row}), resaved + "0,old\n1,x\n");
    EXPECT_FALSE(withRowsAdded("name,mark\r\nJo,7\r\n", {row})) << "some other file";
    // The first 20 bytes are exactly "Run,Finished,Trainee": three right names in the right order
    // are still not the header, which has to match whole.
    EXPECT_FALSE(withRowsAdded(csvHeader().left(20), {row}));
}

// A text cell that a spreadsheet would take for a formula gets an apostrophe before it, and
// the reader takes it off again; a figure is never touched.
TEST(SessionCsv, TypedTextIsGuardedAgainstFormulas) {
    // Only the first character decides: = + - @, a tab, a carriage return or an apostrophe, so a=1
    // stays as it is. The apostrophe must be guarded too, or a typed '=1+1 would be left alone and
    // then lose its own apostrophe on reading.
    const struct {
        const char* typed;
        const char* cell;
    } cases[] = {
        {"Sam", "Sam"},
        {"", ""},
        {"=1+1", "'=1+1"},
        {"+44 20", "'+44 20"},
        {"-x", "'-x"},
        {"@SUM(1,1)", "'@SUM(1,1)"},
        {"\tTab", "'\tTab"},
        {"\rCR", "'\rCR"},
        {"'quoted", "''quoted"},
        {"a=1", "a=1"},
        {"M\u00fcller", "M\u00fcller"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(guardedText(typed).toStdString(), c.cell) << c.typed;
        // The two functions are a pair: a character guarded by one and not undone by the other
        // would change a name between saving and reading.
        EXPECT_EQ(unguardedText(guardedText(typed)), typed) << c.typed;
    }
}

// Reads a CSV file with Python's csv module, as a spreadsheet-minded reader opens a UTF-8
// file with a byte-order mark: every row as a list of fields.
std::vector<QStringList> readWithPython(const QString& path) {
    QProcess python;
    // newline='' keeps the line breaks inside quoted fields as they are, and utf-8-sig drops the
    // byte-order mark, which would otherwise stick to the first column's name. The rows come back
    // as JSON so that breaks, tabs and quotes within a field survive the pipe. The path is an
    // argument, not part of the program text, so it needs no escaping.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as "
                                 "f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                  path});
    // The limit is five minutes, in milliseconds. These checks do not stop the function, which has
    // to return a value: if Python fails to run, the result is an empty list, so callers check the
    // number of rows before they index it.
    EXPECT_TRUE(python.waitForFinished(300000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<QStringList> rows;
    for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue f : row.toArray()) {
            fields << f.toString();
        }
        rows.push_back(fields);
    }
    return rows;
}

// Two runs saved, a third added to the same file later, a second file for the whole session:
// a CSV reader gives back every value, the awkward name whole, and the earlier rows kept.
TEST(SessionCsv, ASpreadsheetReadsBackEveryValue) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("class.csv"));
    const QString other = dir.filePath(QStringLiteral("all.csv"));
    // The session's dialogs take their answers from this object and leave their messages in it, so
    // it must outlive the session: declared first, it is destroyed last.
    test::ScriptedDialogs answers;
    // The name has a comma, quotes, a line break and accented letters but starts with a plain
    // letter, so it needs quoting and no guarding apostrophe.
    answers.name = QString::fromUtf8("O'Brien, \"Sam\"\nGroup B \u00e9t\u00e9");
    // One path for each of the four saveCsv calls below, in order. The third call is refused but
    // takes its path too, so leaving one out would send the last save to the wrong file.
    answers.paths = {file, file, file, other};
    Session session(55u, answers.dialogs());
    session.start();
    test::playSessionRun(session, {.team = "optFive", .cont = true, .sight = 15}, 300);
    session.openNewRun();
    test::click(session.top(), "cmdNewField");
    test::playSessionRun(session, {.team = "optfour", .sight = 10}, 300);
    ASSERT_TRUE(session.saveCsv(session.top()));

    // Same field here, new field before the second run: the field codes compared at the end depend
    // on these two choices.
    session.openNewRun();
    test::click(session.top(), "cmdSameField");
    test::playSessionRun(session, {.vehicle = true, .team = "optOne", .sight = 25}, 300);
    ASSERT_TRUE(session.saveCsv(session.top()));
    // A save with nothing to add returns false and tells the trainee so, naming the file. The
    // single message counted next also shows that the two earlier saves succeeded silently.
    EXPECT_FALSE(session.saveCsv(session.top())) << "nothing new to add";
    ASSERT_EQ(answers.told.size(), 1u);
    EXPECT_TRUE(answers.told[0].contains(QStringLiteral("class.csv")));
    // What has been saved is reckoned for the file, not once for the session: class.csv had no run
    // left to take, yet all.csv gets all three.
    ASSERT_TRUE(session.saveCsv(session.top()));

    const std::vector<QStringList> rows = readWithPython(file);
    ASSERT_EQ(rows.size(), 4u) << "the header and one row for each run, none twice";
    EXPECT_EQ(rows[0], runColumns());
    for (std::size_t i = 0; i < 3; ++i) {
        // Row 0 is the header, so run i stands in row i + 1. The expected side comes from
        // runFields as well, so this tests the writing and reading; the next test spells the
        // values out.
        EXPECT_EQ(rows[i + 1], runFields(session.runs()[i], answers.name)) << "run " << i + 1;
    }
    EXPECT_EQ(rows[2][2], answers.name);
    EXPECT_NE(rows[1][3], rows[2][3]) << "the second run played a new field";
    EXPECT_EQ(rows[2][3], rows[3][3]) << "the third run played the second's field again";
    EXPECT_EQ(rows[3][4], "One vehicle");
    EXPECT_EQ(readWithPython(other).size(), 4u) << "a new file holds every run of the session";
}

// Rows made by hand, every figure known, for trainees whose names a spreadsheet would take
// for formulas or split: Python's reader gives back each field as written (a guarded name
// with its apostrophe, bare numbers, empty fields where the screen shows "-"), and the
// session's own reader the names as typed.
TEST(SessionCsv, EveryFieldReadsBackAsWritten) {
    RunRecord r;
    r.number = 3;
    // A fixed offset of 3600 seconds makes the written time end in +01:00 whatever the time zone
    // of the machine.
    r.finished = QDateTime(QDate(2026, 3, 9), QTime(9, 30, 5), Qt::OffsetFromUTC, 3600);
    r.fieldCode = QStringLiteral("0000C1S4");
    r.organisation = Organisation::AllSprayMoveOn;
    r.team = 5;
    r.sightMetres = 15;
    Results& f = r.results;
    f.areaHa = 15;
    f.patchesInStrip = 28;
    f.patchesSprayed = 5;
    // The figures are set by hand but agree: 5 of 28 patches is 17.9 %, cut to 17; 10 minutes for
    // 15 ha is 66.7 for the 100 ha of a square kilometre, cut to 66; and 66 with 35 for
    // repositioning makes 101.
    f.foundPercent = 17;
    f.elapsedMinutes = 10;
    f.minutesPerSqKm = 66;
    f.densityPerSqKm = 166;
    f.pesticideL = 3.32;  // 166 x 2 / 100
    f.reposMinutes = 35;
    f.totalMinutes = 101;
    r.reachedPercent = 51;
    // The screen's text and the bare number are kept apart: the file's column has the unit in its
    // name, so 99 is written there and not "99 %".
    r.debrief.swept = QStringLiteral("99 %");
    r.debrief.sweptPercent = 99;
    r.debrief.missedSeen = QStringLiteral("3");
    r.debrief.missedUnseen = QStringLiteral("20");
    // Only the typical crew's figure is given, so the perfect crew's column beside it must come
    // out empty, not 0.
    r.typicalFound = 40;
    r.detection = Detection::Hard;
    r.debrief.missedUnnoticed = QStringLiteral("6");
    RunRecord undefined;  // no team, no sight: the screen's "-" figures
    undefined.number = 4;
    undefined.finished = r.finished;
    undefined.fieldCode = r.fieldCode;
    undefined.results.elapsedMinutes = 2;
    undefined.reachedPercent = 7;
    undefined.debrief.swept = QStringLiteral("-");
    undefined.debrief.missedSeen = QStringLiteral("0");
    undefined.debrief.missedUnseen = QStringLiteral("0");

    const struct {
        const char* typed;
        const char* written;
    } names[] = {
        {"=1+1", "'=1+1"},
        {"@SUM(1,1)", "'@SUM(1,1)"},
        {"\tTab Tabson", "'\tTab Tabson"},
        {"two\nlines", "two\nlines"},
        {"say \"go\", Sam", "say \"go\", Sam"},
        {"M\u00fcller Zo\u00eb \u00c5sa", "M\u00fcller Zo\u00eb \u00c5sa"},
        {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
    };
    std::vector<QByteArray> rows;
    for (const auto& n : names) {
        // The apostrophe must land inside the quotes, as part of the value. Before them, a CSV
        // reader would not see a quoted field and would split @SUM(1,1) at its comma.
        rows.push_back(csvRow(runFields(r, QString::fromUtf8(n.typed))));
    }
    rows.push_back(csvRow(runFields(undefined, QStringLiteral("=1+1"))));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("class.csv"));
    const std::optional<QByteArray> text = withRowsAdded({}, rows);
    ASSERT_TRUE(text);
    // The last hex escape ends at R only because R is no hex digit; a first column starting with A
    // to F would need the literal split in two.
    EXPECT_TRUE(text->startsWith("\xEF\xBB\xBFRun,Finished,Trainee,"));
    // saveReplacing returns something that tests true when it fails, so false here means the file
    // was written.
    ASSERT_FALSE(saveReplacing(file, *text));

    const std::vector<QStringList> read = readWithPython(file);
    // One header, seven names and the run without a team make nine rows. The run without a team
    // was added last and is read below as the back row.
    ASSERT_EQ(read.size(), 1 + std::size(names) + 1);
    // Spelt out rather than taken from runColumns, so that a renamed or moved column fails here:
    // files already saved under the old header would no longer match.
    EXPECT_EQ(read[0], QStringList({"Run",
                                    "Finished",
                                    "Trainee",
                                    "Field code",
                                    "Organisation",
                                    "Team",
                                    "Dedicated sprayer",
                                    "Sight - m",
                                    "Area searched - ha",
                                    "Number of patches in searched area",
                                    "Time taken - min",
                                    "Patches found/sprayed",
                                    "Patches sprayed outside search strip",
                                    "Patches in search area found/sprayed %",
                                    "Time to search/spray 1 sq km - min",
                                    "Time taken repositioning - min",
                                    "Total time - min",
                                    "Patch density - no/sq km",
                                    "Pesticide required - l",
                                    "Strip reached %",
                                    "Strip swept %",
                                    "Missed though seen",
                                    "Missed never seen",
                                    "Typical crew found %",
                                    "Perfect crew found %",
                                    "Detection",
                                    "In sight, not noticed"}));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(read[i + 1], QStringList({"3",
                                            "2026-03-09T09:30:05+01:00",
                                            QString::fromUtf8(names[i].written),
                                            "0000C1S4",
                                            "Five on foot, all spray, the line moves on",
                                            "5",
                                            "no",
                                            "15",
                                            "15",
                                            "28",
                                            "10",
                                            "5",
                                            "0",
                                            "17",
                                            "66",
                                            "35",
                                            "101",
                                            "166",
                                            "3.32",
                                            "51",
                                            "99",
                                            "3",
                                            "20",
                                            "40",
                                            "",
                                            "Field: hard targets",
                                            "6"}))
            << names[i].typed;
    }
    // A true count of none is written as 0, while a figure that cannot be worked out without a
    // team and a sight is left empty, so a spreadsheet's average passes over it.
    EXPECT_EQ(read.back(), QStringList({"4",
                                        "2026-03-09T09:30:05+01:00",
                                        "'=1+1",
                                        "0000C1S4",
                                        "All spray, the line moves on; no team chosen",
                                        "0",
                                        "no",
                                        "",
                                        "",
                                        "0",
                                        "2",
                                        "0",
                                        "0",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "7",
                                        "",
                                        "0",
                                        "0",
                                        "",
                                        "",
                                        "Sure (the rules)",
                                        ""}));

    // The session's own reader gives the names back as typed.
    const std::optional<std::vector<QStringList>> own = runRowsOf(*text);
    ASSERT_TRUE(own);
    // runRowsOf leaves the header out, so its row i is row i + 1 of Python's. It is given the
    // bytes with the byte-order mark still in front.
    ASSERT_EQ(own->size(), std::size(names) + 1);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ((*own)[i][2], QString::fromUtf8(names[i].typed));
        // Apart from the name in column 2, both readers must agree on every field, so the row is
        // rebuilt from Python's with only that one replaced.
        EXPECT_EQ((*own)[i], read[i + 1].mid(0, 2) +
                                 QStringList{QString::fromUtf8(names[i].typed)} +
                                 read[i + 1].mid(3));
    }
    EXPECT_FALSE(runRowsOf("name,mark\r\n"));
}

// The planner's runs file names and words the figures it shares with the class file as the
// class file does.
TEST(SessionCsv, ThePlannersRunsFileSharesTheColumnsNames) {
    const QStringList session = runColumns();
    const QStringList planner = studyRunColumns();
    int shared = 0;
    for (const QString& c : planner) {
        // Whole names are compared, so a rename in one list alone lowers the count. Of the class
        // file's 27 columns, seven are its own.
        shared += session.contains(c) ? 1 : 0;
    }
    // Organisation, team, sprayer, sight, field code, the eleven figures, strip reached and
    // swept, the two kinds of patches missed.
    EXPECT_EQ(shared, 20);
    // Renaming a column in both lists would leave the count unchanged; these spelt-out names catch
    // that.
    for (const char* name : {"Strip reached %", "Strip swept %", "Pesticide required - l",
                             "Time to search/spray 1 sq km - min", "Field code"}) {
        EXPECT_TRUE(planner.contains(QString::fromLatin1(name))) << name;
    }
}

// A save killed before its end can leave its temporary file beside the target where the
// filesystem cannot keep it unnamed; the next save into that folder takes such files away
// and nothing else.
TEST(SafeSave, TheNextSaveClearsWhatAKilledSaveLeft) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // A leftover is a name ending in .csv, .pdf or .png in either case, or the name of the file
    // being saved, followed by a dot and six letters or digits. The last entry goes only because
    // the save below writes to target.
    const QStringList left{QStringLiteral("class.csv.Ab12Cd"), QStringLiteral("report.PDF.xYzQwE"),
                           QStringLiteral("chart.png.000000"), QStringLiteral("target.Qq1234")};
    // Each misses the pattern in one way: no suffix, or one of three, five or seven characters, or
    // a name that is neither a known kind nor the target's.
    const QStringList kept{QStringLiteral("notes.txt"),         QStringLiteral("class.csv.bak"),
                           QStringLiteral("photo.jpg.Ab12Cd"),  QStringLiteral("class.csv.Ab12C"),
                           QStringLiteral("class.csv.Ab12Cde"), QStringLiteral("other.Qq1234")};
    for (const QString& name : left + kept) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // "Folder" has six letters, so the name fits the pattern; being a directory is all that spares
    // it.
    ASSERT_TRUE(folder.mkdir(QStringLiteral("runs.csv.Folder")));
    ASSERT_FALSE(saveReplacing(folder.filePath(QStringLiteral("target")), QByteArray("new")));
    for (const QString& name : left) {
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    }
    for (const QString& name : kept) {
        EXPECT_TRUE(folder.exists(name)) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("runs.csv.Folder"))).isDir());
    // The clearing must not take the new file either, so its content is read back.
    QFile target(folder.filePath(QStringLiteral("target")));
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "new");
}

}  // namespace
}  // namespace vornell
