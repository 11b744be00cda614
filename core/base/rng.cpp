#include "core/base/rng.h"

#include <chrono>
#include <cstring>

namespace vornell {

namespace {

constexpr std::size_t kN = 624;
constexpr std::size_t kM = 397;
constexpr std::uint32_t kMatrix = 0x9908b0dfU;
constexpr std::uint32_t kUpper = 0x80000000U;
constexpr std::uint32_t kLower = 0x7fffffffU;

// One word twisted from word i's top bit, word i + 1's lower bits and the word m on.
constexpr std::uint32_t twist(std::uint32_t at, std::uint32_t next, std::uint32_t far) {
    const std::uint32_t y = (at & kUpper) | (next & kLower);
    return far ^ (y >> 1U) ^ ((0U - (y & 1U)) & kMatrix);
}

// Four words side by side, as the compiler's vector extension lays them in one register.
using Four = std::uint32_t __attribute__((vector_size(16)));

Four load(const std::uint32_t* at) {
    Four v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void store(std::uint32_t* at, Four v) {
    std::memcpy(at, &v, sizeof v);
}

// Words from..to-1 twisted four at a time, the word m on (or m - n back) at far - from
// beyond each. Four in a row may go together because none of them reads another's new
// word: each reads only itself, the old word after it and a word at least 227 away.
std::size_t twistFours(std::uint32_t* w, std::size_t from, std::size_t to, std::ptrdiff_t far) {
    const Four upper = {kUpper, kUpper, kUpper, kUpper};
    const Four lower = {kLower, kLower, kLower, kLower};
    const Four one = {1U, 1U, 1U, 1U};
    const Four matrix = {kMatrix, kMatrix, kMatrix, kMatrix};
    std::size_t i = from;
    for (; i + 4 <= to; i += 4) {
        const Four y = (load(w + i) & upper) | (load(w + i + 1) & lower);
        const Four odd = -(y & one);
        store(w + i, load(w + static_cast<std::ptrdiff_t>(i) + far) ^ (y >> 1U) ^ (odd & matrix));
    }
    return i;
}

}  // namespace

void Rng::seed(std::uint32_t seed) {
    words_[0] = seed;
    for (std::size_t i = 1; i < kN; ++i) {
        const std::uint32_t last = words_[i - 1];
        words_[i] = 1812433253U * (last ^ (last >> 30U)) + static_cast<std::uint32_t>(i);
    }
    index_ = kWords;
}

void Rng::refill() {
    std::uint32_t* const w = words_.data();
    constexpr auto ahead = static_cast<std::ptrdiff_t>(kM);
    constexpr auto back = static_cast<std::ptrdiff_t>(kM) - static_cast<std::ptrdiff_t>(kN);
    // Words 0..226 take the old word m on; words 227..622 the new word n - m back, which the
    // pass has already made; word 623 wraps round to the new word 0.
    for (std::size_t i = twistFours(w, 0, kN - kM, ahead); i < kN - kM; ++i) {
        w[i] = twist(w[i], w[i + 1], w[i + kM]);
    }
    for (std::size_t i = twistFours(w, kN - kM, kN - 1, back); i < kN - 1; ++i) {
        w[i] = twist(w[i], w[i + 1], w[i + kM - kN]);
    }
    w[kN - 1] = twist(w[kN - 1], w[0], w[kM - 1]);
    index_ = 0;
}

std::uint32_t seedFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto wide = static_cast<std::uint64_t>(ticks);
    return static_cast<std::uint32_t>(wide ^ (wide >> 32));
}

}  // namespace vornell
