#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/replay/record_digest.h"
#include "core/state/simulation_state.h"

namespace vornell::test {

// The replay's own hasher and digest: the golden hashes are digests of the record.
using vornell::RecordHasher;

// A hash of every field of the record but the generated field, for golden-run tests.
inline std::uint64_t recordHash(const SimulationState& s) {
    return recordDigest(s);
}

// Each field of the record but the generated field, by name, with a hash of its value.
inline std::vector<std::pair<std::string, std::uint64_t>> fieldHashes(const SimulationState& s) {
    std::vector<std::pair<std::string, std::uint64_t>> fields;
    visitFields(s, FieldSet::Run, [&fields](const char* name, const auto& v) {
        RecordHasher hasher;
        hasher(v);
        fields.emplace_back(name, hasher.value());
    });
    return fields;
}

// The names of the fields in which two records differ, the generated field aside.
inline std::vector<std::string> differingFields(const SimulationState& a,
                                                const SimulationState& b) {
    const auto fa = fieldHashes(a);
    const auto fb = fieldHashes(b);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < fa.size(); ++i) {
        if (fa[i].second != fb[i].second) {
            names.push_back(fa[i].first);
        }
    }
    return names;
}

}  // namespace vornell::test
