#pragma once

#include <QByteArray>
#include <ostream>

namespace vornell::scenario {

// Exit statuses of a scenario run.
inline constexpr int kCompleted = 0;
inline constexpr int kMalformed = 1;
inline constexpr int kStepFailed = 2;

// Plays a scenario (JSON text) on the real screens and writes one trace line per step, or
// per tick of a tick step, to trace. A malformed scenario is reported on messages. Needs a
// QApplication; never runs its event loop, so no timer fires by itself.
int runScenario(const QByteArray& text, std::ostream& trace, std::ostream& messages);

}  // namespace vornell::scenario
