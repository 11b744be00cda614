#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace vornell {

// The run's one generator. next() is Rnd: a single-precision value in [0, 1), exact, built
// from the top 24 bits of one Mersenne Twister draw, so a seed fixes every draw of a run.
class Rng {
  public:
    explicit Rng(std::uint32_t seed = 5489u) : mt_(seed) {}

    void seed(std::uint32_t seed) { mt_.seed(seed); }

    float next() { return static_cast<float>(mt_() >> 8) * 0x1p-24f; }

  private:
    std::mt19937 mt_;
};

// floor(Rnd x n), the product kept in single precision as the rules compute it.
inline int floorRnd(Rng& rng, int n) {
    const float product = rng.next() * static_cast<float>(n);
    return static_cast<int>(std::floor(product));
}

// rounded(Rnd x n): to nearest, ties to even, the product in single precision.
inline int roundRnd(Rng& rng, int n) {
    const float product = rng.next() * static_cast<float>(n);
    return static_cast<int>(std::nearbyint(product));
}

// A seed for a program run, taken from the clock once at start.
std::uint32_t seedFromClock();

}  // namespace vornell
