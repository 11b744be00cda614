/*
 * Checks how a field is drawn from a seed and how clumps that lie too close together are thinned.
 * generationStep and then selectionStep fill one record from one random generator, and the first
 * tests look at the finished record: its repeatability, its ranges and its clump count. The later
 * tests run thinClumps beside thinClumpsByDoubleLoop on equal copies and want the same clumps
 * left, first on small hand-made cases and then on thousands of random clumps. Clumps are numbered
 * from 1 throughout, and a clump with a 0 in either coordinate counts as absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/field/field_generation.h"

namespace vornell {
namespace {

// The order matters: selection counts the clumps that generation has placed, and both steps take
// the same generator, so the field follows from the seed alone.
std::unique_ptr<SimulationState> generated(std::uint32_t seed) {
    auto s = std::make_unique<SimulationState>();
    Rng rng(seed);
    generationStep(*s, rng);
    selectionStep(*s, rng);
    return s;
}

TEST(FieldGeneration, SameSeedGivesSameField) {
    const auto a = generated(2024);
    const auto b = generated(2024);
    EXPECT_EQ(a->patchCount, b->patchCount);
    EXPECT_EQ(a->clumpX, b->clumpX);
    EXPECT_EQ(a->clumpY, b->clumpY);
    EXPECT_EQ(a->clumpCount, b->clumpCount);
    EXPECT_EQ(a->scatterDotX, b->scatterDotX);
    EXPECT_EQ(a->scatterDotY, b->scatterDotY);
    const auto c = generated(2025);
    EXPECT_NE(a->clumpX, c->clumpX);
}

// patchCount is the very first draw after seeding: floor(Rnd x 73) + 10.
TEST(FieldGeneration, PatchCountIsTheFirstDraw) {
    for (std::uint32_t seed : {1u, 77u, 123456u}) {
        // A second generator on the same seed repeats the first draw. If generation drew anything
        // before the patch count, the two would no longer agree.
        Rng probe(seed);
        const int expected = static_cast<int>(std::floor(probe.next() * 73.0f)) + 10;
        EXPECT_EQ(generated(seed)->patchCount, expected) << "seed " << seed;
    }
}

TEST(FieldGeneration, ValuesStayInTheirRangesOverManySeeds) {
    int fewestPatches = 100;
    int mostPatches = 0;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        const auto s = generated(seed);
        fewestPatches = std::min<int>(fewestPatches, s->patchCount);
        mostPatches = std::max<int>(mostPatches, s->patchCount);
        ASSERT_GE(s->patchCount, 10);
        ASSERT_LE(s->patchCount, 82);
        int present = 0;
        for (int i = 1; i <= kGeneratedClumps; ++i) {
            const int x = s->clumpX[i];
            const int y = s->clumpY[i];
            ASSERT_GE(x, 0);
            ASSERT_LE(x, 649);
            // A clump drawn at x 0 is as absent as one thinned out, so neither is counted nor held
            // to the limits on y.
            if (x != 0 && y != 0) {
                ++present;
                // The first 2000 clumps keep to y 200..2199, while the later ones may lie anywhere
                // from 0 to 2499. A 0 among those means absent, hence the lower limit of 1.
                ASSERT_GE(y, i <= 2000 ? 200 : 1) << "clump " << i;
                ASSERT_LE(y, i <= 2000 ? 2199 : 2499) << "clump " << i;
            }
        }
        ASSERT_EQ(s->clumpCount, present);
        ASSERT_GT(present, 1700);
        ASSERT_LT(present, 2050);
        for (int b = 1; b <= kScatterBlocks; ++b) {
            // Blocks are numbered from 1 in the record but from 0 in the table.
            const ScatterBlock& block = kScatterBlockTable[b - 1];
            ASSERT_EQ(s->scatterOriginX[b], block.originX);
            ASSERT_EQ(s->scatterOriginY[b], block.originY);
            for (int i = 1; i <= kScatterDots; ++i) {
                ASSERT_GE(s->scatterDotX[b][i], 0);
                ASSERT_LE(s->scatterDotX[b][i], block.extentX);
                ASSERT_GE(s->scatterDotY[b][i], 0);
                ASSERT_LE(s->scatterDotY[b][i], block.extentY);
            }
        }
    }
    // Over 300 fields the draw reaches near both ends of 10..82.
    EXPECT_LE(fewestPatches, 12);
    EXPECT_GE(mostPatches, 80);
}

TEST(FieldGeneration, ScatterOffsetsAreRoundedNotFloored) {
    // Rounding to nearest reaches the extent itself; flooring never would.
    bool reachedExtent = false;
    for (std::uint32_t seed = 0; seed < 20 && !reachedExtent; ++seed) {
        const auto s = generated(seed);
        for (int i = 1; i <= kScatterDots; ++i) {
            // With 100 as the extent of block 1, a draw that scales to 99.6 rounds to 100 but
            // would floor to 99.
            reachedExtent = reachedExtent || s->scatterDotX[1][i] == 100;
        }
    }
    EXPECT_TRUE(reachedExtent);
}

TEST(FieldGeneration, ClumpCountAddsToWhatTheRecordHolds) {
    auto s = std::make_unique<SimulationState>();
    Rng rng(5);
    generationStep(*s, rng);
    // Set between the two steps, the 3 survives into the total because selection adds to the count
    // and doesn't reset it. A true count therefore needs a record that starts at 0.
    s->clumpCount = 3;
    selectionStep(*s, rng);
    const auto fresh = generated(5);
    EXPECT_EQ(s->clumpCount, fresh->clumpCount + 3);
}

// Slot 0 of both lists is filler, so that the first clump added has number 1, as in the record.
struct Clumps {
    std::vector<i16> x{0};
    std::vector<i16> y{0};
    void add(int cx, int cy) {
        x.push_back(static_cast<i16>(cx));
        y.push_back(static_cast<i16>(cy));
    }
};

// Thinning sets a removed clump to (0, 0) in its place, so expected has as many entries as clumps,
// in the same order.
struct ThinningCase {
    const char* name;
    std::vector<std::pair<int, int>> clumps;
    std::vector<std::pair<int, int>> expected;  // coordinates after thinning
};

class Thinning : public ::testing::TestWithParam<ThinningCase> {};

TEST_P(Thinning, FastAndDoubleLoopKeepTheSameClumps) {
    const ThinningCase& c = GetParam();
    Clumps fast;
    for (auto [cx, cy] : c.clumps) {
        fast.add(cx, cy);
    }
    // The copy must be taken before either call, because both thin their lists in place.
    Clumps literal = fast;
    thinClumps(fast.x, fast.y);
    thinClumpsByDoubleLoop(literal.x, literal.y);
    std::vector<std::pair<int, int>> fastResult;
    std::vector<std::pair<int, int>> literalResult;
    for (std::size_t i = 1; i < fast.x.size(); ++i) {
        fastResult.emplace_back(fast.x[i], fast.y[i]);
        literalResult.emplace_back(literal.x[i], literal.y[i]);
    }
    EXPECT_EQ(fastResult, c.expected);
    EXPECT_EQ(literalResult, c.expected);
}

// A clump goes when an earlier one that is still present lies at most 7 away in both x and y,
// unless the two coincide exactly. Order in the list decides, not position. In
// RemovedClumpRemovesNothing, 106 falls to 100, being 6 away; 112 is also 6 from 106, but that one
// is gone, and 12 from 100 is too far, so 112 stays.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, Thinning,
    ::testing::Values(
        ThinningCase{
            "SevenApartBothWaysRemovesTheLater", {{100, 300}, {107, 307}}, {{100, 300}, {0, 0}}},
        ThinningCase{"LaterRemovedEvenWhenItComesFirstInSpace",
                     {{107, 307}, {100, 300}},
                     {{107, 307}, {0, 0}}},
        ThinningCase{
            "EightApartInXBothSurvive", {{100, 300}, {108, 300}}, {{100, 300}, {108, 300}}},
        ThinningCase{
            "EightApartInYBothSurvive", {{100, 300}, {103, 308}}, {{100, 300}, {103, 308}}},
        ThinningCase{"ExactDuplicatesBothSurviveAndBothRemove",
                     {{200, 500}, {200, 500}, {203, 504}},
                     {{200, 500}, {200, 500}, {0, 0}}},
        ThinningCase{"DuplicatesOfARemovedClumpGoToo",
                     {{200, 500}, {205, 505}, {205, 505}},
                     {{200, 500}, {0, 0}, {0, 0}}},
        ThinningCase{"ZeroXNeverRemovesAndIsNeverRemoved",
                     {{0, 500}, {3, 503}, {4, 504}},
                     {{0, 500}, {3, 503}, {0, 0}}},
        ThinningCase{"ZeroYIsAbsentToo", {{300, 0}, {302, 3}}, {{300, 0}, {302, 3}}},
        ThinningCase{"RemovedClumpRemovesNothing",
                     {{100, 100}, {106, 100}, {112, 100}},
                     {{100, 100}, {0, 0}, {112, 100}}},
        ThinningCase{"NegativeOffsetsAcrossCells",
                     {{16, 16}, {9, 23}, {23, 9}},
                     {{16, 16}, {0, 0}, {0, 0}}}),
    [](const ::testing::TestParamInfo<ThinningCase>& p) { return std::string(p.param.name); });

TEST(Thinning, FastMatchesDoubleLoopOnGeneratedFields) {
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        auto s = std::make_unique<SimulationState>();
        Rng rng(seed);
        // The patch count uses up the first draw, as it does in generation, and the clumps take
        // the draws after it.
        s->patchCount = static_cast<i16>(floorRnd(rng, 73) + 10);
        for (int i = 1; i <= kGeneratedClumps; ++i) {
            s->clumpX[i] = static_cast<i16>(floorRnd(rng, 650));
            s->clumpY[i] =
                static_cast<i16>(i <= 2000 ? floorRnd(rng, 2000) + 200 : floorRnd(rng, 2500));
        }
        // The copies keep the unthinned clumps for the fast way, since the double loop overwrites
        // the record's own.
        ClumpArray fastX = s->clumpX;
        ClumpArray fastY = s->clumpY;
        thinClumps(fastX, fastY);
        thinClumpsByDoubleLoop(s->clumpX, s->clumpY);
        ASSERT_EQ(fastX, s->clumpX) << "seed " << seed;
        ASSERT_EQ(fastY, s->clumpY) << "seed " << seed;
    }
}

// A dense field, where chains of near neighbours are the rule, not the exception.
TEST(Thinning, FastMatchesDoubleLoopOnACrowdedPatch) {
    Rng rng(99);
    Clumps fast;
    for (int i = 0; i < 3000; ++i) {
        // With 3,000 clumps on 60 x 60 points, exact duplicates and zero coordinates turn up among
        // the near neighbours.
        fast.add(floorRnd(rng, 60), floorRnd(rng, 60));
    }
    Clumps literal = fast;
    thinClumps(fast.x, fast.y);
    thinClumpsByDoubleLoop(literal.x, literal.y);
    EXPECT_EQ(fast.x, literal.x);
    EXPECT_EQ(fast.y, literal.y);
}

// Clumps spread far wider than a field, on both sides of 0, where the cells no longer fit
// those of a field.
TEST(Thinning, FastMatchesDoubleLoopBeyondAField) {
    Rng rng(5);
    Clumps fast;
    for (int i = 0; i < 4000; ++i) {
        // This gives x from -300 to 299 and y from -3000 to 2999.
        fast.add(floorRnd(rng, 600) - 300, floorRnd(rng, 6000) - 3000);
    }
    Clumps literal = fast;
    thinClumps(fast.x, fast.y);
    thinClumpsByDoubleLoop(literal.x, literal.y);
    EXPECT_EQ(fast.x, literal.x);
    EXPECT_EQ(fast.y, literal.y);
    // Slot 0 and the clumps drawn at x 0, about 7 in 4,000, are counted as well, so the limit lies
    // far above what would be found without thinning.
    EXPECT_GT(std::count(fast.x.begin(), fast.x.end(), 0), 100);  // many were thinned out
}

}  // namespace
}  // namespace vornell
