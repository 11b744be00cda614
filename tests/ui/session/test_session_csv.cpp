// The class file: RFC 4180 fields that a CSV reader (Python's, here, not ours) gives back
// whole, rows added after the old ones, and no rows mixed into a file of some other kind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "core/session/csv.h"
#include "core/session/safe_save.h"
#include "support/session_play.h"

namespace vornell {
namespace {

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
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(QString::fromUtf8(c.value)).toStdString(), c.written) << c.value;
    }
    EXPECT_EQ(csvRow({QStringLiteral("a"), QStringLiteral("b,c")}), QByteArray("a,\"b,c\"\r\n"));
}

TEST(SessionCsv, RowsAreAddedOnlyToARunsFile) {
    const QByteArray row = "1,x\r\n";
    EXPECT_EQ(withRowsAdded({}, {row}), csvHeader() + row) << "a new file starts with the header";
    EXPECT_EQ(withRowsAdded(csvHeader() + "0,old", {row}), csvHeader() + "0,old\r\n" + row)
        << "the old last row keeps its end";
    QByteArray resaved = "\xEF\xBB\xBF" + csvHeader();
    resaved.replace("\r\n", "\n");
    EXPECT_EQ(withRowsAdded(resaved, {row}), resaved + row)
        << "a spreadsheet's byte-order mark and bare line ends";
    EXPECT_FALSE(withRowsAdded("name,mark\r\nJo,7\r\n", {row})) << "some other file";
    EXPECT_FALSE(withRowsAdded(csvHeader().left(20), {row}));
}

// Reads a CSV file with Python's csv module: every row as a list of fields.
std::vector<QStringList> readWithPython(const QString& path) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                  path});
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
    test::ScriptedDialogs answers;
    answers.name = QString::fromUtf8("O'Brien, \"Sam\"\nGroup B \u00e9t\u00e9");
    answers.paths = {file, file, file, other};
    Session session(55u, answers.dialogs());
    session.start();
    test::playSessionRun(session, {.team = "optFive", .cont = true, .sight = 15}, 300);
    session.openNewRun();
    test::click(session.top(), "cmdNewField");
    test::playSessionRun(session, {.team = "optfour", .sight = 10}, 300);
    ASSERT_TRUE(session.saveCsv(session.top()));

    session.openNewRun();
    test::click(session.top(), "cmdSameField");
    test::playSessionRun(session, {.vehicle = true, .team = "optOne", .sight = 25}, 300);
    ASSERT_TRUE(session.saveCsv(session.top()));
    EXPECT_FALSE(session.saveCsv(session.top())) << "nothing new to add";
    ASSERT_EQ(answers.told.size(), 1u);
    EXPECT_TRUE(answers.told[0].contains(QStringLiteral("class.csv")));
    ASSERT_TRUE(session.saveCsv(session.top()));

    const std::vector<QStringList> rows = readWithPython(file);
    ASSERT_EQ(rows.size(), 4u) << "the header and one row for each run, none twice";
    EXPECT_EQ(rows[0], runColumns());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i + 1], runFields(session.runs()[i], answers.name)) << "run " << i + 1;
    }
    EXPECT_EQ(rows[2][2], answers.name);
    EXPECT_NE(rows[1][3], rows[2][3]) << "the second run played a new field";
    EXPECT_EQ(rows[2][3], rows[3][3]) << "the third run played the second's field again";
    EXPECT_EQ(rows[3][4], "Vehicles");
    EXPECT_EQ(readWithPython(other).size(), 4u) << "a new file holds every run of the session";
}

}  // namespace
}  // namespace vornell
