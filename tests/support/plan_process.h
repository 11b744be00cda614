#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vornell::test {

// What vornell-plan did with one command line: its exit status (-1 when it did not end of
// itself), standard output and standard error.
struct Output {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the vornell-plan built beside the tests; with outputFile its standard output goes
// there instead (and out stays empty). The time-out only catches a hang.
inline Output plan(const QStringList& args, const QString& outputFile = {}) {
    QProcess p;
    if (!outputFile.isEmpty()) {
        p.setStandardOutputFile(outputFile);
    }
    p.start(QStringLiteral(VORNELL_PLAN_BINARY), args);
    p.waitForFinished(600000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

}  // namespace vornell::test
