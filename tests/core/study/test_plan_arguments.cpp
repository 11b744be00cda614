// vornell-plan's command line, word for word: what each bad argument makes the program say
// and the status it exits with, which argument is named when several are wrong, which
// lines still only ask for the usage, and a CSV that cannot be written.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringList>

#include "core/study/plan_arguments.h"

#include "support/plan_process.h"

namespace vornell {
namespace {

using test::Output;
using test::plan;

// One command line and what it must lead to. The arguments go to the program as a list, with no
// shell between, so empty ones and ones with spaces arrive as written.
struct Row {
    QStringList args;
    const char* problem;  // what follows "vornell-plan: "; null when the usage is printed
};

// Each row is a run of its own, checked on exit status, standard output and standard error
// together. A refused line exits with 2 and writes only to standard error; a request for the usage
// exits with 0 and writes only to standard output.
TEST(PlanArguments, EachBadArgumentIsNamedWordForWordAndExitsWithTwo) {
    // Some rows turn on a detail. Field 999999992 with 10 fields ends at 999999992 + 10 - 1 =
    // 1000000001, one past the limit. "vehicle1," splits into two names, the second empty, and
    // "all" already includes vehicle1. "--seed=1=2" is cut at its first equals sign, so the value
    // is "1=2". Dashes do not count as characters of a field code: "--" is no code and "-h" has
    // one character. With the usage asked for, an unknown organisation is still refused, but a
    // crew named twice or sights that no organisation can see from are not.
    const std::vector<Row> rows{
        // The master field.
        {{}, "give the master field with --code CODE or --seed N"},
        {{"--organisations", "foot4-halt", "--sights", "30"},
         "give the master field with --code CODE or --seed N"},
        {{"--seed", "-1"}, "--seed '-1' is not a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"},
         "--seed '4294967296' is not a whole number from 0 to 4294967295"},
        {{"--seed", ""}, "--seed '' is not a whole number from 0 to 4294967295"},
        {{"--seed", "+1"}, "--seed '+1' is not a whole number from 0 to 4294967295"},
        {{"--seed", " 1"}, "--seed ' 1' is not a whole number from 0 to 4294967295"},
        {{"--seed=1=2"}, "--seed '1=2' is not a whole number from 0 to 4294967295"},
        {{"--code", "2XM1SJDD"},
         "--code '2XM1SJDD': The last character, the check, does not match the others: a "
         "character is mistyped."},
        {{"--code", ""}, "--code '': No field code is typed."},
        {{"--code", "2XM1SJD!"},
         "--code '2XM1SJD!': A field code holds only letters and digits, not \"!\"."},
        {{"--seed", "1", "--code", "2XM1SJDC"},
         "give the master field once, with --code or with --seed"},
        {{"--seed", "1", "--seed", "1"}, "give the master field once, with --code or with --seed"},
        // Numbers.
        {{"--seed", "1", "--fields", "0"}, "--fields '0' is not a whole number from 1 to 10000"},
        {{"--seed", "1", "--fields", "10001"},
         "--fields '10001' is not a whole number from 1 to 10000"},
        {{"--seed=1", "--fields=", "--crews=typical"},
         "--fields '' is not a whole number from 1 to 10000"},
        {{"--seed", "1", "--first-field", "1000000001"},
         "--first-field '1000000001' is not a whole number from 1 to 1000000000"},
        {{"--seed", "1", "--first-field", "999999992", "--fields", "10"},
         "--first-field and --fields go past field 1000000000"},
        {{"--seed", "1", "--threads", "0"}, "--threads '0' is not a whole number from 1 to 1024"},
        {{"--seed", "1", "--threads", "1025"},
         "--threads '1025' is not a whole number from 1 to 1024"},
        // Lists.
        {{"--seed", "1", "--organisations", "foot7-halt"},
         "--organisations: unknown organisation 'foot7-halt' (see --help)"},
        {{"--seed", "1", "--organisations", "vehicle1,"},
         "--organisations: unknown organisation '' (see --help)"},
        {{"--seed", "1", "--organisations", "all,vehicle1"},
         "--organisations names 'vehicle1' twice"},
        {{"--seed", "1", "--sights", "10,,20"},
         "--sights: '' is not a sight in metres, 5 to 40 in steps of 5"},
        {{"--seed", "1", "--sights", "45"},
         "--sights: '45' is not a sight in metres, 5 to 40 in steps of 5"},
        {{"--seed", "1", "--organisations", "foot4-halt", "--sights", "30"},
         "no organisation of --organisations can see from any sight of --sights"},
        {{"--seed", "1", "--crews", ""}, "--crews: unknown crew '' (perfect or typical)"},
        {{"--seed", "1", "--crews", "typical,typical"}, "--crews names 'typical' twice"},
        {{"--seed", "1", "--crews", "perfect,perfect,perfect"}, "--crews names 'perfect' twice"},
        {{"--seed", "1", "--crews", "typical,perfect,typical"}, "--crews names 'typical' twice"},
        // Shards and the output file.
        {{"--seed", "1", "--shard", "0/4"},
         "--shard '0/4' is not I/N, the I-th of N parts (1 <= I <= N <= 1000000)"},
        {{"--seed", "1", "--shard", "5/4"},
         "--shard '5/4' is not I/N, the I-th of N parts (1 <= I <= N <= 1000000)"},
        {{"--seed", "1", "--shard", "1/"},
         "--shard '1/' is not I/N, the I-th of N parts (1 <= I <= N <= 1000000)"},
        {{"--seed", "1", "--shard", "2"},
         "--shard '2' is not I/N, the I-th of N parts (1 <= I <= N <= 1000000)"},
        {{"--seed", "1", "--output", ""}, "--output needs a file name"},
        {{"--seed", "1", "--summary", "--output", "runs.csv"},
         "--summary with --output: the file holds the runs; 'vornell-plan merge --summary "
         "FILE' makes their summary"},
        // Arguments that are not this program's, named as typed.
        {{"--seed", "1", "--fields"}, "--fields needs a value"},
        {{"--code", "2XM1SJDC", "--seed"}, "--seed needs a value"},
        {{"--seed", "1", "--summary="}, "--summary takes no value"},
        {{"--seed", "1", "--speed=3"}, "unknown argument '--speed'"},
        {{"--seed", "1", "--h"}, "unknown argument '--h'"},
        {{"--seed", "1", "--=3"}, "unknown argument '--'"},
        {{"--seed", "1", "--"}, "unknown argument '--'"},
        {{"--seed", "1", "-"}, "unknown argument '-'"},
        {{"--seed", "1", "foo"}, "unknown argument 'foo'"},
        {{"--seed", "1", "-x"}, "unknown argument '-x'"},
        {{"--seed", "1", "-hh"}, "unknown argument '-hh'"},
        {{"--seed", "1", "-h=1"}, "unknown argument '-h=1'"},
        {{"-help"}, "unknown argument '-help'"},
        {{"-seed", "1"}, "unknown argument '-seed'"},
        // An option's value is the next argument, whatever it looks like.
        {{"--fields", "--seed", "1"}, "--fields '--seed' is not a whole number from 1 to 10000"},
        {{"--code", "--"}, "--code '--': No field code is typed."},
        {{"--code", "-h"}, "--code '-h': A field code has 8 characters; this one has 1."},
        // Of several faults, the first in the order of the arguments.
        {{"--seed", "x", "--speed"}, "--seed 'x' is not a whole number from 0 to 4294967295"},
        {{"--speed", "--seed", "x"}, "unknown argument '--speed'"},
        {{"--fields", "0", "--seed", "x"}, "--fields '0' is not a whole number from 1 to 10000"},
        {{"--seed", "x", "--fields", "0"}, "--seed 'x' is not a whole number from 0 to 4294967295"},
        {{"--seed", "1", "--fields", "0", "--organisations", "bad"},
         "--fields '0' is not a whole number from 1 to 10000"},
        {{"--seed", "1", "--code", "x", "--fields"},
         "give the master field once, with --code or with --seed"},
        // The usage asked for is printed even when the study would be refused, but not
        // past an argument that cannot be read.
        {{"--help", "--speed"}, "unknown argument '--speed'"},
        {{"--help", "--seed", "x"}, "--seed 'x' is not a whole number from 0 to 4294967295"},
        {{"--organisations", "bad", "--help"},
         "--organisations: unknown organisation 'bad' (see --help)"},
        {{"--help"}, nullptr},
        {{"-h"}, nullptr},
        {{"--help=x"}, nullptr},
        {{"--seed", "1", "-h"}, nullptr},
        {{"--help", "--organisations", "foot4-halt", "--sights", "30"}, nullptr},
        {{"-h", "--seed", "1", "--crews", "typical,typical"}, nullptr},
    };
    // Taken from planUsage() itself, so a change to the usage text needs no change here; the rows
    // check that it is printed whole and alone.
    const QByteArray usage = QByteArray::fromStdString(planUsage());
    for (const Row& r : rows) {
        const Output o = plan(r.args);
        // Brackets round each argument keep empty ones and spaces visible in a failure: the row
        // with " 1" shows as [--seed] [ 1]. The checks below do not stop the loop, so this is what
        // tells which row failed.
        const std::string line = '[' + r.args.join(QStringLiteral("] [")).toStdString() + ']';
        // These rows end here, before the null problem could be used in the message built below.
        if (r.problem == nullptr) {
            EXPECT_EQ(o.exitCode, 0) << line;
            EXPECT_EQ(o.out, usage) << line;
            EXPECT_EQ(o.err, "") << line;
            continue;
        }
        EXPECT_EQ(o.exitCode, 2) << line;
        // Standard output is where the CSV goes, so a refused line must leave it empty.
        EXPECT_EQ(o.out, "") << line;
        // The whole of standard error is compared, so a second problem or a progress line would
        // fail the row. That is how the rows with several wrong arguments prove that just the
        // first is reported.
        EXPECT_EQ(o.err,
                  QByteArray("vornell-plan: ") + r.problem + "\nTry 'vornell-plan --help'.\n")
            << line;
    }
}

TEST(PlanArguments, OutputThatCannotBeWrittenExitsWithOne) {
    // On Linux this device can be opened, but writes to it fail as if the disk were full. Systems
    // without it skip the test.
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full to write to";
    }
    // The second argument sends standard output to the device. One field, organisation, sight and
    // crew make a single run, the least that still has a CSV to write, and explain the "1 of 1
    // runs" below.
    const Output csv = plan({"--seed", "7", "--fields", "1", "--organisations", "vehicle1",
                             "--sights", "5", "--crews", "perfect"},
                            QStringLiteral("/dev/full"));
    // Status 1 tells a failed write from the 2 of a refused command line, so a script can tell the
    // two apart.
    EXPECT_EQ(csv.exitCode, 1);
    // After the progress lines, which depend on how fast the run plays.
    EXPECT_TRUE(
        csv.err.endsWith("vornell-plan: 1 of 1 runs\n"
                         "vornell-plan: could not write the CSV to standard output\n"))
        << csv.err.toStdString();
    // The usage goes to standard output too, so the same device makes it fail, here without any
    // study being played.
    const Output help = plan({"--help"}, QStringLiteral("/dev/full"));
    EXPECT_EQ(help.exitCode, 1);
    // Unlike the CSV, a usage that cannot be written is told by the exit status alone.
    EXPECT_EQ(help.err, "");
}

}  // namespace
}  // namespace vornell
