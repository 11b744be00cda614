#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/state/simulation_state.h"

namespace vornell::test {

// FNV-1a over the values of the record, in declaration order.
class RecordHasher {
  public:
    std::uint64_t value() const { return h_; }

    void operator()(i16 v) { mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    void operator()(double v) {
        mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v * 1024.0)));
    }
    template <class Sequence>
    void operator()(const Sequence& values) {
        mix(values.size());
        for (const auto& v : values) {
            (*this)(v);
        }
    }

  private:
    void mix(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xffu;
            h_ *= 1099511628211ull;
        }
    }

    std::uint64_t h_ = 1469598103934665603ull;
};

// A hash of every field of the record but the generated field, for golden-run tests.
inline std::uint64_t recordHash(const SimulationState& s) {
    RecordHasher hasher;
    visitFields(s, FieldSet::Run, [&hasher](const char*, const auto& v) { hasher(v); });
    return hasher.value();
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
