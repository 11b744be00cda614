// vornell-scenario: plays a scripted run of the real screens, headless, and prints a trace.
//   vornell-scenario SCENARIO.json
//   vornell-scenario - < SCENARIO.json
#include <QApplication>
#include <QFile>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "tools/scenario/scenario_input.h"
#include "tools/scenario/scenario_runner.h"
#include "ui/widgets/frame.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc != 2) {
        std::cerr << "usage: vornell-scenario SCENARIO.json | -\n";
        return vornell::scenario::kMalformed;
    }
    QApplication app(argc, argv);
    vornell::applyAppearance(app);

    QFile file;
    const bool fromStdin = std::string(argv[1]) == "-";
    const bool open = fromStdin ? file.open(stdin, QIODevice::ReadOnly)
                                : (file.setFileName(QString::fromLocal8Bit(argv[1])),
                                   file.open(QIODevice::ReadOnly));
    if (!open) {
        std::cerr << "vornell-scenario: cannot read " << argv[1] << '\n';
        return vornell::scenario::kMalformed;
    }
    const vornell::scenario::ScenarioInput input = vornell::scenario::readScenario(file);
    if (!input.error.empty()) {
        std::cerr << "vornell-scenario: " << (fromStdin ? "standard input" : argv[1]) << ' '
                  << input.error << '\n';
        return vornell::scenario::kMalformed;
    }
    // A reader that has gone away is a failed write, reported as such, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    return vornell::scenario::runScenario(input.text, std::cout, std::cerr);
}
