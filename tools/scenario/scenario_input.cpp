#include "tools/scenario/scenario_input.h"

#include <array>

namespace vornell::scenario {

namespace {

std::string sizeText(qint64 bytes) {
    constexpr qint64 kMb = qint64{1024} * 1024;
    return bytes % kMb == 0 ? std::to_string(bytes / kMb) + " MB"
                            : std::to_string(bytes) + " bytes";
}

}  // namespace

ScenarioInput readScenario(QIODevice& in, qint64 limit) {
    ScenarioInput input;
    std::array<char, std::size_t{64} * 1024> chunk{};
    for (;;) {
        const qint64 n = in.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (n < 0) {
            return {.text = {}, .error = "cannot be read: " + in.errorString().toStdString()};
        }
        if (n == 0) {
            return input;
        }
        input.text.append(chunk.data(), static_cast<qsizetype>(n));
        if (input.text.size() > limit) {
            return {.text = {}, .error = "is larger than " + sizeText(limit)};
        }
    }
}

}  // namespace vornell::scenario
