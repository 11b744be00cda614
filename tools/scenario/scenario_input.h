#pragma once

#include <QByteArray>
#include <QIODevice>
#include <string>

namespace vornell::scenario {

// The largest scenario the runner reads. Real scenarios are a few kilobytes; the limit
// keeps an endless input such as /dev/zero from growing the runner until it is killed.
inline constexpr qint64 kMaxScenarioBytes = 64LL * 1024 * 1024;

// A scenario's text as read, or why it could not be read (the text is then empty).
struct ScenarioInput {
    QByteArray text;
    std::string error;  // empty when the whole input was read
};

// Reads all of in up to its end, refusing an input longer than limit bytes as soon as
// more than limit have come, without reading on.
ScenarioInput readScenario(QIODevice& in, qint64 limit = kMaxScenarioBytes);

}  // namespace vornell::scenario
