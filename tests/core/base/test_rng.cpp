#include <gtest/gtest.h>

#include <random>

#include "core/base/rng.h"

namespace vornell {
namespace {

TEST(Rng, SameSeedGivesSameDraws) {
    Rng a(42);
    Rng b(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.next(), b.next());
    }
    Rng c(43);
    Rng d(42);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        same += c.next() == d.next() ? 1 : 0;
    }
    EXPECT_LT(same, 5);
}

// The generator's own twister must be the standard one word for word: through several
// refills, from seeds at both ends of the range and the default, and after a reseed in
// the middle of a block.
TEST(Rng, DrawsWhatTheStandardTwisterDraws) {
    for (const std::uint32_t seed : {0U, 1U, 5489U, 2024U, 0x7fffffffU, 0xffffffffU}) {
        Rng rng(seed);
        std::mt19937 standard(seed);
        for (int i = 0; i < 5 * 624 + 7; ++i) {
            ASSERT_EQ(rng.draw(), standard()) << "seed " << seed << ", draw " << i;
        }
        rng.seed(seed + 1);
        standard.seed(seed + 1);
        for (int i = 0; i < 2 * 624; ++i) {
            ASSERT_EQ(rng.draw(), standard()) << "reseeded " << seed + 1 << ", draw " << i;
        }
    }
    Rng byDefault;
    std::mt19937 standard;
    for (int i = 0; i < 700; ++i) {
        ASSERT_EQ(byDefault.draw(), standard());
    }
}

TEST(Rng, StaysInsideTheHalfOpenUnitInterval) {
    Rng rng(1);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float r = rng.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

// The largest 32-bit draw must still give a value below 1, and floor(Rnd x N) below N,
// even for N where a rounding product would reach N.
TEST(Rng, TopDrawStaysBelowOne) {
    const float top = static_cast<float>(0xffffffffu >> 8) * 0x1p-24f;
    EXPECT_LT(top, 1.0f);
    EXPECT_EQ(static_cast<int>(std::floor(top * 2500.0f)), 2499);
    EXPECT_EQ(static_cast<int>(std::floor(top * 73.0f)), 72);
}

// floorRnd must be floor(Rnd x n) in single precision for every n the rules use and beyond:
// negative n (products of -0 and below), and products far past the field's sizes.
TEST(Rng, FloorRndIsTheFloorOfTheSinglePrecisionProduct) {
    for (const int n : {1, 7, 73, 650, 2000, 2500, -1, -7, -650, 1 << 20, 1 << 30}) {
        Rng rng(77);
        Rng mirror(77);
        for (int i = 0; i < 20000; ++i) {
            const float product = mirror.next() * static_cast<float>(n);
            ASSERT_EQ(floorRnd(rng, n), static_cast<int>(std::floor(product)))
                << "n " << n << ", draw " << i;
        }
    }
}

TEST(Rng, ReseedingRestartsTheSequence) {
    Rng rng(9);
    const float first = rng.next();
    rng.next();
    rng.seed(9);
    EXPECT_EQ(rng.next(), first);
}

}  // namespace
}  // namespace vornell
