#pragma once

#include <cstdint>

#include "core/operation/controls.h"
#include "core/state/simulation_state.h"

namespace vornell {

// FNV-1a over values of the record: each scalar as a 64-bit integer (a double in
// 1/1024ths), each array with its length first.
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

    void mix(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xffu;
            h_ *= 1099511628211ull;
        }
    }

  private:
    std::uint64_t h_ = 1469598103934665603ull;
};

// A digest of every field of the record but the generated field (which the seed fixes):
// FNV-1a over the fields in declaration order, each scalar as a 64-bit integer (a double
// in 1/1024ths), each array with its length first. Two records with the same digest are,
// for every purpose of a replay, the same record.
std::uint64_t recordDigest(const SimulationState& s);

// A digest of a whole run, tick by tick: the record's digest and every control's value
// after the load and after each tick, in order, so that a change anywhere in the run (a
// box checked a few ticks earlier, though the run ends as it did) changes it.
class RunDigest {
  public:
    void add(const SimulationState& s, const Controls& c);
    std::uint64_t value() const { return hasher_.value(); }

  private:
    RecordHasher hasher_;
};

}  // namespace vornell
