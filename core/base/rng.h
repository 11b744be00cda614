#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace vornell {

// The run's one generator. next() is Rnd: a single-precision value in [0, 1), exact, built
// from the top 24 bits of one Mersenne Twister draw, so a seed fixes every draw of a run.
// The twister is MT19937 as std::mt19937 defines it, draw for draw; it is kept here so that
// its refill of 624 words goes four words at a time: one word at a time, the refill cost a
// study run about a tenth of its time.
class Rng {
  public:
    explicit Rng(std::uint32_t seed = 5489u) { this->seed(seed); }

    void seed(std::uint32_t seed);

    float next() { return static_cast<float>(draw() >> 8) * 0x1p-24f; }

    // One 32-bit draw: the twister's next word, tempered.
    std::uint32_t draw() {
        if (index_ >= kWords) {
            refill();
        }
        std::uint32_t y = words_[static_cast<std::size_t>(index_++)];
        y ^= y >> 11U;
        y ^= (y << 7U) & 0x9d2c5680U;
        y ^= (y << 15U) & 0xefc60000U;
        return y ^ (y >> 18U);
    }

  private:
    static constexpr int kWords = 624;

    // Twists all 624 words into the next ones.
    void refill();

    std::array<std::uint32_t, kWords> words_{};
    int index_ = kWords;
};

// floor(Rnd x n), the product kept in single precision as the rules compute it. The floor
// is taken by truncating and stepping down where that went up: exact for any product in
// int's range, and without std::floor's path for huge values, which cost a field's
// thousands of draws more than the draws themselves.
inline int floorRnd(Rng& rng, int n) {
    const float product = rng.next() * static_cast<float>(n);
    const int towardZero = static_cast<int>(product);
    return towardZero - static_cast<int>(product < static_cast<float>(towardZero));
}

// rounded(Rnd x n): to nearest, ties to even, the product in single precision.
inline int roundRnd(Rng& rng, int n) {
    const float product = rng.next() * static_cast<float>(n);
    return static_cast<int>(std::nearbyint(product));
}

// A seed for a program run, taken from the clock once at start.
std::uint32_t seedFromClock();

}  // namespace vornell
