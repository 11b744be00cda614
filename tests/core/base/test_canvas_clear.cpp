// The clear puts back only what was drawn since the last one: whatever was drawn, and
// however much, every pixel must be background after it, and point sets drawn at once
// must be the pixels that plotting them one by one gives.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "core/base/canvas.h"
#include "support/pixels.h"

namespace vornell {
namespace {

using test::pixelsOf;

const QRgb kBack = qRgb(255, 224, 192);

// Rounds of seeded drawing, from a few pixels to so much that a full fill is cheaper, with
// a copy of the picture held over some clears (the clear must not write into it); after
// every clear the whole canvas is background and the held copy is unchanged.
TEST(CanvasClear, LeavesOnlyBackgroundWhateverWasDrawn) {
    constexpr int kW = 83;
    constexpr int kH = 71;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rnd(seed);
        const auto between = [&rnd](int lo, int hi) {
            return lo + static_cast<int>(rnd() % static_cast<unsigned>(hi - lo + 1));
        };
        Canvas canvas(kW, kH, kBack);
        for (int round = 0; round < 12; ++round) {
            const int ops = round % 4 == 3 ? 3000 : between(0, 60);
            for (int op = 0; op < ops; ++op) {
                canvas.setForeColor(qRgb(between(0, 255), 0, between(0, 255)));
                canvas.setFillColor(qRgb(0, between(0, 255), 0));
                canvas.setFillSolid(between(0, 1) != 0);
                canvas.setPenWidth(between(1, 5));
                const int x = between(-20, kW + 20);
                const int y = between(-20, kH + 20);
                switch (between(0, 3)) {
                    case 0:
                        canvas.plot(x, y);
                        break;
                    case 1:
                        canvas.circle(x, y, between(0, 20));
                        break;
                    case 2:
                        canvas.line(x, y, x + between(-30, 30), y + between(-30, 30));
                        break;
                    default: {
                        std::array<int, 16> dx{};
                        std::array<int, 16> dy{};
                        for (std::size_t i = 0; i < dx.size(); ++i) {
                            dx[i] = between(-12, 12);
                            dy[i] = between(-12, 12);
                        }
                        canvas.plots(x, y, std::span<const int>(dx), std::span<const int>(dy),
                                     canvas.foreColor());
                    }
                }
            }
            const bool hold = round % 3 == 1;
            const QImage held = hold ? canvas.image() : QImage();
            const QImage drawn = hold ? canvas.image().copy() : QImage();
            canvas.clear();
            EXPECT_EQ(pixelsOf(canvas, kBack).size(), static_cast<std::size_t>(kW * kH))
                << "round " << round;
            if (hold) {
                EXPECT_EQ(held, drawn) << "round " << round;
            }
        }
    }
}

// A set of points as one call, wholly on the image, across each edge and wholly off it,
// gives the pixels and the reported change of plotting each point.
TEST(CanvasClear, PointSetsDrawAsSinglePlots) {
    const std::vector<int> dx{0, 3, -3, 5, 0, 7, -1};
    const std::vector<int> dy{0, -2, 4, 4, 6, -5, 0};
    const QRgb c = qRgb(151, 40, 0);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {20, 15}, {1, 15}, {38, 15}, {20, 2}, {20, 27}, {-40, 5}, {90, 90}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        Canvas one(40, 30, kBack);
        Canvas each(40, 30, kBack);
        TileSet changed(40, 30);
        one.takeChanged(changed);
        each.takeChanged(changed);
        changed.clear();
        one.plots(x, y, std::span<const int>(dx), std::span<const int>(dy), c);
        for (std::size_t i = 0; i < dx.size(); ++i) {
            each.plot(x + dx[i], y + dy[i], c);
        }
        EXPECT_EQ(one.image(), each.image());
        one.takeChanged(changed);
        for (int py = 0; py < 30; ++py) {
            for (int px = 0; px < 40; ++px) {
                if (one.pixel(px, py) != kBack) {
                    EXPECT_TRUE(changed.contains(px, py)) << px << "," << py;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vornell
