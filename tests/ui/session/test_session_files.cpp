// The report and the class file on disk: the report's text as a PDF reader finds it, and
// every way a save can fail leaving the old file as it was, saying which file and why,
// with the session's runs kept to save again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/session/csv.h"
#include "support/session_play.h"

namespace vornell {
namespace {

QString runTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    EXPECT_TRUE(p.waitForFinished(300000)) << tool.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << tool.toStdString() << ": "
                               << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// The seeded run whose report stands in the README.
struct ReportedRun {
    test::ScriptedDialogs answers;
    Session session{12345u, [this] {
                        answers.name = QStringLiteral("Jo Example");
                        return answers.dialogs();
                    }()};

    ReportedRun() {
        session.start();
        test::playSessionRun(session, {.team = "optFive", .cont = true, .sight = 15}, 2000);
    }
};

TEST(SessionReport, ThePdfHoldsTheRunAsShownInEmbeddedFonts) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ReportedRun run;
    QWidget* results = run.session.top();
    ASSERT_EQ(results->objectName(), "Result5");
    run.answers.paths = {pdf};
    ASSERT_TRUE(run.session.saveReport(results)) << run.answers.told.front().toStdString();

    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const RunRecord& r = run.session.runs()[0];
    const ResultTexts shownTexts = resultTexts(r.results);
    for (const Figure& f : kResultFigures) {
        // Each figure on its caption's line, as the results screen shows it.
        const QString caption = QString::fromLatin1(f.caption).simplified();
        const qsizetype at = text.indexOf(caption);
        ASSERT_GE(at, 0) << caption.toStdString();
        const QString line = text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at);
        EXPECT_TRUE(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(shownTexts.*f.text))
            << line.toStdString();
    }
    for (const QString& shown :
         {r.fieldCode, QStringLiteral("Jo Example"),
          QStringLiteral("Five on foot, all spray, the line moves on"), QStringLiteral("15 m"),
          r.debrief.swept, QStringLiteral("Missed though seen"), QStringLiteral("9 March 2026")}) {
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Typical crew"))) << "no crews played yet";
    EXPECT_FALSE(text.contains(QStringLiteral("Save report"))) << "no button on paper";

    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    // pdffonts: two header lines, then one line per font whose "emb" column says yes.
    const QStringList fonts =
        runTool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    for (qsizetype i = 2; i < fonts.size(); ++i) {
        EXPECT_TRUE(fonts[i].contains(QStringLiteral(" yes "))) << fonts[i].toStdString();
    }

    // The picture in the README is made from this report.
    const QByteArray samples = qgetenv("VORNELL_SAMPLES_DIR");
    if (!samples.isEmpty()) {
        const QString kept = QDir(QString::fromLocal8Bit(samples)).filePath("report.pdf");
        QFile::remove(kept);
        EXPECT_TRUE(QFile::copy(pdf, kept));
    }
}

// Crews' figures by hand, none of them the run's own, so each shows where it lands.
CrewFigures crewFixture(bool perfect) {
    CrewFigures f;
    f.found = perfect ? 100 : 71;
    f.results.perc = perfect ? QStringLiteral("100") : QStringLiteral("71");
    f.results.cont = perfect ? QStringLiteral("131") : QStringLiteral("123");
    f.results.outside = perfect ? QStringLiteral("33") : QStringLiteral("32");
    f.results.time = perfect ? QStringLiteral("922") : QStringLiteral("919");
    f.results.timeSqKm = perfect ? QStringLiteral("850") : QStringLiteral("841");
    f.results.total = perfect ? QStringLiteral("985") : QStringLiteral("976");
    // The figures the comparison does not show: were one printed, it would be found.
    f.results.area = f.results.patches = f.results.repos = f.results.density = f.results.pest =
        QStringLiteral("777");
    f.debrief = {perfect ? QStringLiteral("88 %") : QStringLiteral("86 %"), perfect ? 88 : 86,
                 perfect ? QStringLiteral("41") : QStringLiteral("44"),
                 perfect ? QStringLiteral("51") : QStringLiteral("55")};
    return f;
}

// From the debrief, the report is of the same run, the debrief's figures included; once
// the crews have played, their columns hold every figure their window compares, and the
// rows it does not compare say so across both columns, no cell left blank.
TEST(SessionReport, TheDebriefSavesTheSameRunWithEveryFigureOfTheCrews) {
    QTemporaryDir dir;
    ReportedRun run;
    run.session.noteReference(0, crewFixture(false), crewFixture(true));
    test::click(run.session.top(), "cmdDebrief");
    QWidget* debrief = run.session.top();
    ASSERT_EQ(debrief->objectName(), "Debrief");
    run.answers.paths = {dir.filePath(QStringLiteral("d.pdf"))};
    test::click(debrief, "cmdSaveReport");
    const QString text = runTool(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), dir.filePath(QStringLiteral("d.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(test::boxText(debrief, "txtMissedUnseen")));
    EXPECT_TRUE(text.contains(run.session.runs()[0].fieldCode));
    EXPECT_FALSE(text.contains(QStringLiteral("777"))) << "only what the comparison shows";
    const RunRecord& r = run.session.runs()[0];
    const ResultTexts own = resultTexts(r.results);
    // The table's line of a caption (the first: the debrief drawn below repeats some).
    const auto lineOf = [&text](const QString& caption) {
        const qsizetype at = text.indexOf(caption);
        return at < 0 ? QString() : text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at);
    };
    const auto expectRow = [&](const char* caption, const QString& cells) {
        const QString line = lineOf(QString::fromLatin1(caption));
        const QRegularExpression row(QRegularExpression::escape(QString::fromLatin1(caption)) +
                                     QStringLiteral("\\s+") + cells + QStringLiteral("\\s*$"));
        EXPECT_TRUE(line.contains(row)) << caption << ": '" << line.toStdString() << "'";
    };
    const auto cells = [](const QStringList& values) {
        QStringList escaped;
        for (const QString& v : values) {
            escaped << QRegularExpression::escape(v);
        }
        return escaped.join(QStringLiteral("\\s+"));
    };
    const struct {
        const char* caption;
        QString ResultTexts::*text;
        const char* typical;  // none: the row is not compared
        const char* perfect;
    } results[] = {
        {"Area searched - ha", &ResultTexts::area, nullptr, nullptr},
        {"Number of patches in searched area", &ResultTexts::patches, nullptr, nullptr},
        {"Time taken - min", &ResultTexts::time, "919", "922"},
        {"Patches found/sprayed", &ResultTexts::cont, "123", "131"},
        {"Patches sprayed outside search strip", &ResultTexts::outside, "32", "33"},
        {"Patches in search area found/sprayed %", &ResultTexts::perc, "71", "100"},
        {"Time to search/spray 1 sq km - min", &ResultTexts::timeSqKm, "841", "850"},
        {"Time taken repositioning - min", &ResultTexts::repos, nullptr, nullptr},
        {"Total time - min", &ResultTexts::total, "976", "985"},
        {"Patch density - no/sq km", &ResultTexts::density, nullptr, nullptr},
        {"Pesticide required - l", &ResultTexts::pest, nullptr, nullptr},
    };
    for (const auto& f : results) {
        expectRow(f.caption, f.typical == nullptr
                                 ? cells({own.*f.text, QStringLiteral("not compared")})
                                 : cells({own.*f.text, QString::fromLatin1(f.typical),
                                          QString::fromLatin1(f.perfect)}));
    }
    expectRow("Strip swept",
              cells({r.debrief.swept, QStringLiteral("86 %"), QStringLiteral("88 %")}));
    expectRow("Missed though seen",
              cells({r.debrief.missedSeen, QStringLiteral("44"), QStringLiteral("41")}));
    expectRow("Missed never seen",
              cells({r.debrief.missedUnseen, QStringLiteral("55"), QStringLiteral("51")}));
}

// Where a save may fail, and what the trainee is told.
struct Fault {
    const char* name;
    QString folder;  // where the old files lie
    const char* reason;
};

// Saves the report and the class file to a target that cannot take them: each is refused
// with the file's name and the reason, the old file stays byte for byte, and the runs
// stay in memory, so the same save to a good place then works.
void expectRefused(ReportedRun& run, const QString& pdf, const QString& csv, const char* reason) {
    const std::size_t runs = run.session.runs().size();
    const QByteArray oldPdf = contents(pdf);
    const QByteArray oldCsv = contents(csv);
    run.answers.told.clear();
    run.answers.paths = {pdf, csv};
    EXPECT_FALSE(run.session.saveReport(run.session.top()));
    EXPECT_FALSE(run.session.saveCsv(run.session.top()));
    ASSERT_EQ(run.answers.told.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const QString& told = run.answers.told[static_cast<std::size_t>(i)];
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(i == 0 ? pdf : csv)))
            << told.toStdString();
        const QRegularExpression why(QString::fromLatin1(reason),
                                     QRegularExpression::CaseInsensitiveOption);
        EXPECT_TRUE(told.contains(why)) << told.toStdString();
    }
    EXPECT_EQ(contents(pdf), oldPdf);
    EXPECT_EQ(contents(csv), oldCsv);
    EXPECT_EQ(run.session.runs().size(), runs);

    QTemporaryDir good;
    run.answers.paths = {good.filePath(QStringLiteral("r.pdf")),
                         good.filePath(QStringLiteral("r.csv"))};
    EXPECT_TRUE(run.session.saveReport(run.session.top()));
    EXPECT_TRUE(run.session.saveCsv(run.session.top()));
}

TEST(SessionFaults, AFolderOrAMissingFolderIsRefused) {
    QTemporaryDir dir;
    ReportedRun run;
    QDir(dir.path()).mkdir(QStringLiteral("taken.pdf"));
    QDir(dir.path()).mkdir(QStringLiteral("taken.csv"));
    expectRefused(run, dir.filePath(QStringLiteral("taken.pdf")),
                  dir.filePath(QStringLiteral("taken.csv")), "is a folder");
    expectRefused(run, dir.filePath(QStringLiteral("gone/r.pdf")),
                  dir.filePath(QStringLiteral("gone/r.csv")), "does not exist");
}

// A file of another kind, and one of runs saved by an earlier Vornell with other columns,
// get no rows, each told why.
TEST(SessionFaults, AFileOfAnotherKindGetsNoRows) {
    const struct {
        const char* text;
        const char* told;
    } cases[] = {
        {"name,mark\r\nJo,7\r\n", "not a file of Vornell runs"},
        {"Run,Finished,Trainee,Field code,Organisation,Team,Dedicated sprayer,Sight - m,"
         "Strip swept\r\n1,2026-03-09T09:30:05+01:00,Jo,0000C1S4,All spray,5,no,15,97 %\r\n",
         "saved by an earlier Vornell"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("marks.csv"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
        f.close();
        ReportedRun run;
        run.answers.paths = {file};
        EXPECT_FALSE(run.session.saveCsv(run.session.top()));
        ASSERT_EQ(run.answers.told.size(), 1u);
        EXPECT_TRUE(run.answers.told[0].contains(QString::fromLatin1(c.told))) << c.told;
        EXPECT_EQ(contents(file), c.text);
    }
}

// A folder nobody may write in. tests/session_faults_test.sh gives one as a read-only
// filesystem (VORNELL_READONLY_DIR, old files made before it was made read-only); without
// it, a folder whose write permission is taken away serves, except for root.
TEST(SessionFaults, AReadOnlyFolderIsRefused) {
    QString folder = QString::fromLocal8Bit(qgetenv("VORNELL_READONLY_DIR"));
    QTemporaryDir own;
    if (folder.isEmpty()) {
        if (geteuid() == 0) {
            GTEST_SKIP() << "root writes anywhere: run through session_faults_test.sh";
        }
        folder = own.path();
        QFile f(QDir(folder).filePath(QStringLiteral("old.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF old");
        f.close();
        QFile::setPermissions(QDir(folder).filePath(QStringLiteral("old.pdf")),
                              QFileDevice::ReadOwner);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ReportedRun run;
    const QDir d(folder);
    // An old file that cannot be replaced, and a new one that cannot be made.
    expectRefused(run, d.filePath(QStringLiteral("old.pdf")), d.filePath(QStringLiteral("new.csv")),
                  "not writable|read-only|permission denied");
    QFile::setPermissions(own.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A disk with no room left. tests/session_faults_test.sh gives a small filesystem of its
// own (VORNELL_FULL_DIR); the old files go in first, then a filler takes every byte left.
TEST(SessionFaults, AFullDiskIsRefused) {
    const QString folder = QString::fromLocal8Bit(qgetenv("VORNELL_FULL_DIR"));
    if (folder.isEmpty()) {
        GTEST_SKIP() << "needs a small filesystem: run through session_faults_test.sh";
    }
    const QDir d(folder);
    ReportedRun run;
    run.answers.paths = {d.filePath(QStringLiteral("old.pdf")),
                         d.filePath(QStringLiteral("old.csv"))};
    ASSERT_TRUE(run.session.saveReport(run.session.top()));
    ASSERT_TRUE(run.session.saveCsv(run.session.top()));
    // A second run, so that the class file has a row to add.
    run.session.openNewRun();
    test::click(run.session.top(), "cmdSameField");
    test::playSessionRun(run.session, {.team = "optSix", .cont = true, .sight = 10}, 100);
    QFile filler(d.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    expectRefused(run, d.filePath(QStringLiteral("old.pdf")), d.filePath(QStringLiteral("old.csv")),
                  "no space left");
    QFile::remove(filler.fileName());
}

// A disk with some room, but less than a report takes: the write begins, then fails.
TEST(SessionFaults, ALargerSaveOnANearlyFullDiskSaysWhy) {
    const QString folder = QString::fromLocal8Bit(qgetenv("VORNELL_FULL_DIR"));
    if (folder.isEmpty()) {
        GTEST_SKIP() << "needs a small filesystem: run through session_faults_test.sh";
    }
    const QDir d(folder);
    ReportedRun run;
    QFile filler(d.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // Room for a few blocks: less than the report's text.
    ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - 2 * 4096)));
    filler.close();
    run.answers.paths = {d.filePath(QStringLiteral("large.pdf"))};
    EXPECT_FALSE(run.session.saveReport(run.session.top()));
    ASSERT_EQ(run.answers.told.size(), 1u);
    EXPECT_TRUE(run.answers.told[0].contains(QStringLiteral("No space left on device")))
        << run.answers.told[0].toStdString();
    EXPECT_TRUE(run.session.lastSaveNote().contains(QStringLiteral("No space left on device")));
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral("large.pdf"))));
    QFile::remove(filler.fileName());
}

}  // namespace
}  // namespace vornell
