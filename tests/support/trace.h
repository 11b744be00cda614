/*
 * Feeds a scenario to the runner through string streams, so a test can check its exit code and
 * messages, then look up single values in the parsed output by path.
 */
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <sstream>
#include <string>
#include <vector>

#include "tools/scenario/scenario_runner.h"

namespace vornell::test {

// A scenario played in this process, its trace split into JSON lines.
struct ScenarioTrace {
    int exitCode = 0;
    std::vector<QJsonObject> lines;
    std::string messages;

    // Needs at least one line: back() on an empty vector is undefined.
    const QJsonObject& last() const { return lines.back(); }
};

inline ScenarioTrace play(const QByteArray& scenario) {
    std::ostringstream out;
    std::ostringstream err;
    ScenarioTrace trace;
    trace.exitCode = scenario::runScenario(scenario, out, err);
    trace.messages = err.str();
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        // Text that doesn't parse as a JSON object still adds an empty object, so indexes in lines
        // match the output's line numbers.
        trace.lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    }
    return trace;
}

// The value at a dotted path such as "state.searcherX.3" or "controls.Select3.txtTeam.text".
inline QJsonValue at(const QJsonObject& line, const QString& path) {
    QJsonValue v = line;
    for (const QString& part : path.split(QLatin1Char('.'))) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        // A number indexes only an array, from zero, so "searcherX.3" is the fourth element; on an
        // object it is a key. A missing step gives Undefined, which carries through the remaining
        // parts.
        v = isIndex && v.isArray() ? v.toArray().at(index) : v.toObject().value(part);
    }
    return v;
}

}  // namespace vornell::test
