#pragma once

#include <cstdint>

#include "core/operation/controls.h"
#include "core/state/simulation_state.h"

namespace vornell {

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
    std::uint64_t value() const { return h_; }

  private:
    void mix(std::uint64_t v);

    std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace vornell
