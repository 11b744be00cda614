#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/simulation_state.h"
#include "support/record_hash.h"

namespace vornell::test {

// Every this many ticks, and at the end, a golden trace holds a hash of each field.
inline constexpr int kFieldCheckpoint = 100;

// The 32 bits of a hash that a trace keeps.
inline std::string shortHash(std::uint64_t h) {
    std::ostringstream out;
    out << std::hex << std::setw(8) << std::setfill('0') << ((h ^ (h >> 32)) & 0xffffffffu);
    return out.str();
}

// A run's trace: a line "tick hash" after the load and after every tick, and at each
// checkpoint a line "@tick name=hash ..." of every field.
struct GoldenTrace {
    std::vector<std::string> ticks;
    std::map<int, std::map<std::string, std::string>> fields;
};

inline void record(GoldenTrace& trace, int tick, const SimulationState& s, bool checkpoint) {
    trace.ticks.push_back(shortHash(test::recordHash(s)));
    if (checkpoint) {
        auto& fields = trace.fields[tick];
        for (const auto& [name, hash] : test::fieldHashes(s)) {
            fields[name] = shortHash(hash);
        }
    }
}

inline std::filesystem::path tracePath(const std::string& name) {
    return std::filesystem::path(VORNELL_GOLDEN_DIR) / (name + ".txt");
}

inline void write(const GoldenTrace& trace, const std::filesystem::path& path) {
    std::ofstream out(path);
    for (std::size_t tick = 0; tick < trace.ticks.size(); ++tick) {
        out << tick << ' ' << trace.ticks[tick] << '\n';
        const auto fields = trace.fields.find(static_cast<int>(tick));
        if (fields != trace.fields.end()) {
            out << '@' << tick;
            for (const auto& [name, hash] : fields->second) {
                out << ' ' << name << '=' << hash;
            }
            out << '\n';
        }
    }
}

inline GoldenTrace read(const std::filesystem::path& path) {
    GoldenTrace trace;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        if (line.starts_with('@')) {
            words.ignore(1);
            int tick = 0;
            words >> tick;
            std::string field;
            while (words >> field) {
                const auto eq = field.find('=');
                trace.fields[tick][field.substr(0, eq)] = field.substr(eq + 1);
            }
            continue;
        }
        int tick = 0;
        std::string hash;
        words >> tick >> hash;
        trace.ticks.push_back(hash);
    }
    return trace;
}

// Where two traces part: the first tick whose record differs, and the fields that differ
// at the first checkpoint from there on.
inline std::string firstDifference(const GoldenTrace& expected, const GoldenTrace& actual) {
    std::size_t tick = 0;
    while (tick < expected.ticks.size() && tick < actual.ticks.size() &&
           expected.ticks[tick] == actual.ticks[tick]) {
        ++tick;
    }
    if (tick == expected.ticks.size() && tick == actual.ticks.size()) {
        return {};
    }
    std::ostringstream out;
    out << "the record first differs after tick " << tick;
    const auto checkpoint = expected.fields.lower_bound(static_cast<int>(tick));
    const auto seen = checkpoint == expected.fields.end() ? actual.fields.end()
                                                          : actual.fields.find(checkpoint->first);
    if (seen != actual.fields.end()) {
        out << "; at tick " << checkpoint->first << " these fields differ:";
        for (const auto& [name, hash] : checkpoint->second) {
            const auto other = seen->second.find(name);
            if (other == seen->second.end() || other->second != hash) {
                out << ' ' << name;
            }
        }
    }
    return out.str();
}

}  // namespace vornell::test
