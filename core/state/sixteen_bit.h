#pragma once

#include <cstdint>
#include <limits>

namespace vornell {

inline constexpr int kI16Min = std::numeric_limits<std::int16_t>::min();
inline constexpr int kI16Max = std::numeric_limits<std::int16_t>::max();

// True when v can be stored in a 16-bit field of the record.
constexpr bool fitsI16(long long v) {
    return v >= kI16Min && v <= kI16Max;
}

}  // namespace vornell
