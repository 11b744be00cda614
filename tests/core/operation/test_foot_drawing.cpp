#include <gtest/gtest.h>

#include <set>

#include "core/operation/palette.h"
#include "core/operation/phases.h"
#include "support/fixture.h"
#include "support/pixels.h"

namespace vornell {
namespace {

using test::pixelsOf;

using test::Fixture;

const QRgb kBack = qRgb(255, 224, 192);

std::set<std::pair<int, int>> shifted(std::initializer_list<std::pair<int, int>> offsets, int x,
                                      int y) {
    std::set<std::pair<int, int>> out;
    for (auto [dx, dy] : offsets) {
        out.emplace(x + dx, y + dy);
    }
    return out;
}

const std::initializer_list<std::pair<int, int>> kFive{{0, 0}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}};
const std::initializer_list<std::pair<int, int>> kNine{{0, 0}, {2, 0},  {-2, 0}, {0, 2},  {0, -2},
                                                       {3, 3}, {-3, 3}, {3, -3}, {-3, -3}};

TEST(PatchDrawing, OneFiveOrNineDotsByDistance) {
    Fixture f(3, 15);     // searchers at x 60, 120, 180, y 200; inner 10, middle 20, sight 30
    f.patchAt(125, 205);  // inner square of searcher 2: nine dots
    f.patchAt(195, 185);  // middle square of searcher 3: five dots
    f.patchAt(90, 230);   // sight corner of searchers 1 and 2: one dot (drawn twice)
    f.patchAt(300, 200);  // nobody sees it
    Canvas canvas(792, 573, kBack);
    patchDrawingPhase(f.s, canvas, false);
    auto expected = shifted(kNine, 125, 205);
    expected.merge(shifted(kFive, 195, 185));
    expected.emplace(90, 230);
    EXPECT_EQ(pixelsOf(canvas, palette::black), expected);
}

TEST(PatchDrawing, ShowAllDrawsEveryPatchButNeverASprayedOne) {
    Fixture f(2, 15);
    f.patchAt(400, 100);
    const int sprayed = f.patchAt(90, 200);
    f.s.patchX[sprayed] = 1000;
    Canvas canvas(792, 573, kBack);
    canvas.setFillSolid(true);
    patchDrawingPhase(f.s, canvas, true);
    const auto black = pixelsOf(canvas, palette::black);
    EXPECT_TRUE(black.contains({400, 100}));
    EXPECT_TRUE(black.contains({401, 100}));  // the circle of radius 1
    EXPECT_TRUE(black.contains({403, 103}));
    for (auto [x, y] : black) {
        EXPECT_LT(std::abs(x - 400), 4);
        EXPECT_LT(std::abs(y - 100), 4);
    }
    Canvas none(792, 573, kBack);
    f.s.patchX[1] = 1000;
    patchDrawingPhase(f.s, none, true);
    EXPECT_TRUE(pixelsOf(none, palette::black).empty());
}

TEST(ClumpDrawing, ClumpsNearTheViewAsSolidGreenCircles) {
    Fixture f(2, 15, 1000);
    f.s.clumpCount = 3;
    f.s.fieldClumpX = {0, 300, 50, 500};
    f.s.fieldClumpY = {0, 1100, 1581, 1899};  // screen y 100, 581 (too low), 899
    Canvas canvas(792, 573, kBack);
    clumpDrawingPhase(f.s, canvas);
    EXPECT_TRUE(canvas.fillSolid());
    const auto green = pixelsOf(canvas, palette::green);
    EXPECT_EQ(green.size(), 21u);  // one radius-2 circle, filled
    EXPECT_TRUE(green.contains({300, 100}));
    EXPECT_TRUE(green.contains({302, 100}));
}

// Dots are offset from their block's origin; only blocks whose origin's screen y lies in
// -100..580 are drawn, whatever their dots' offsets.
TEST(ScatterDrawing, BlocksWhoseOriginIsNearTheView) {
    Fixture f(2, 15, 300);
    const std::array<int, kScatterBlocks + 1> originScreenY{0,    -100, 580,  581,
                                                            -101, 5000, 5000, 5000};
    for (int b = 1; b <= kScatterBlocks; ++b) {
        f.s.scatterOriginX[b] = static_cast<i16>(100 * b);
        f.s.scatterOriginY[b] = static_cast<i16>(originScreenY[b] + 300);
        for (int i = 1; i <= kScatterDots; ++i) {
            f.s.scatterDotX[b][i] = static_cast<i16>(i % 20);
            // Every dot of the two blocks just outside the band would show on the image.
            f.s.scatterDotY[b][i] = static_cast<i16>(originScreenY[b] < 0 ? 150 : -10);
        }
    }
    Canvas canvas(792, 573, kBack);
    scatterDrawingPhase(f.s, canvas);
    std::set<std::pair<int, int>> expected;
    for (int i = 1; i <= kScatterDots; ++i) {
        expected.emplace(100 + i % 20, 50);
        expected.emplace(200 + i % 20, 570);
    }
    EXPECT_EQ(pixelsOf(canvas, kScatterColour), expected);
}

TEST(SearcherDrawing, EachInItsColourParkedOnesNot) {
    Fixture f(6, 10);
    f.s.searcherCount = 5;
    Canvas canvas(792, 573, kBack);
    canvas.setFillSolid(true);  // as the clump drawing leaves it
    searcherDrawingPhase(f.s, canvas);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(canvas.pixel(f.s.searcherX[k], 200), kSearcherColour[k]) << k;
        EXPECT_EQ(canvas.pixel(f.s.searcherX[k] + 4, 200), kSearcherColour[k]) << k;
    }
    EXPECT_EQ(canvas.pixel(f.s.searcherX[6], 200), kBack);
}

}  // namespace
}  // namespace vornell
