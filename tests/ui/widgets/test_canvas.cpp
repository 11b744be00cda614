/*
 * Draws on small canvases and checks which pixels come out in which colour, then does the same for
 * the program's icon. Each canvas test starts from a fresh Canvas filled with kBack, draws on it,
 * and either reads single points with pixel() or takes the coordinates of one colour from
 * pixelsOf(). The icon test compares the 16 px drawing with a shrunken larger one, and needs an
 * application whose window icon is already set.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/base/canvas.h"
#include "support/pixels.h"

namespace vornell {
namespace {

using test::pixelsOf;

// The three colours differ, so a pixel's colour alone tells background, outline and fill apart.
const QRgb kBack = qRgb(255, 224, 192);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);

TEST(Canvas, StartsClearAndClearsToItsBackground) {
    Canvas c(20, 10, kBack);
    EXPECT_EQ(pixelsOf(c, kBack).size(), 200u);
    c.plot(3, 4, kRed);
    EXPECT_EQ(c.pixel(3, 4), kRed);
    c.clear();
    EXPECT_EQ(pixelsOf(c, kBack).size(), 200u);
}

// Points off the left, right and top, and one off both ways. The whole image is searched, so (10,
// 5) wrapping round into the next row would be found too.
TEST(Canvas, PlotOutsideTheImageIsDropped) {
    Canvas c(10, 10, kBack);
    c.plot(-1, 0, kRed);
    c.plot(10, 5, kRed);
    c.plot(1000, 300, kRed);
    c.plot(4, -3, kRed);
    EXPECT_TRUE(pixelsOf(c, kRed).empty());
}

// A radius-2 circle: a 5 x 5 disc without its corners, the 3 x 3 middle inside.
TEST(Canvas, CircleOutlineAndSolidFill) {
    Canvas c(20, 20, kBack);
    c.setForeColor(kRed);
    c.setFillColor(kGreen);
    c.setFillSolid(true);
    c.circle(10, 10, 2);
    std::set<std::pair<int, int>> inside;
    for (int y = 9; y <= 11; ++y) {
        for (int x = 9; x <= 11; ++x) {
            inside.emplace(x, y);
        }
    }
    EXPECT_EQ(pixelsOf(c, kGreen), inside);
    const auto outline = pixelsOf(c, kRed);
    // 25 pixels of the 5 x 5 square, less 4 corners and the 9 inside, leave 12.
    EXPECT_EQ(outline.size(), 12u);
    EXPECT_TRUE(outline.contains({8, 10}));
    EXPECT_TRUE(outline.contains({12, 10}));
    EXPECT_TRUE(outline.contains({10, 8}));
    EXPECT_TRUE(outline.contains({11, 12}));
    EXPECT_FALSE(outline.contains({8, 8}));  // corners stay off
}

// setFillSolid() is not called, so the fill colour must go unused. The odd-coloured centre pixel
// shows that the inside is not painted over in the background colour either.
TEST(Canvas, TransparentFillLeavesTheInside) {
    Canvas c(20, 20, kBack);
    c.setForeColor(kRed);
    c.setFillColor(kGreen);
    c.plot(10, 10, qRgb(1, 2, 3));
    c.circle(10, 10, 4);
    EXPECT_TRUE(pixelsOf(c, kGreen).empty());
    EXPECT_EQ(c.pixel(10, 10), qRgb(1, 2, 3));
    EXPECT_EQ(c.pixel(6, 10), kRed);
    EXPECT_EQ(c.pixel(14, 10), kRed);
    EXPECT_EQ(c.pixel(10, 6), kRed);
}

TEST(Canvas, GraphicsStateSurvivesClearing) {
    Canvas c(20, 20, kBack);
    c.setForeColor(kRed);
    c.setFillColor(kGreen);
    c.setFillSolid(true);
    c.setPenWidth(4);
    c.clear();
    EXPECT_EQ(c.foreColor(), kRed);
    EXPECT_EQ(c.fillColor(), kGreen);
    EXPECT_TRUE(c.fillSolid());
    EXPECT_EQ(c.penWidth(), 4);
}

TEST(Canvas, CircleClippedAtTheEdges) {
    Canvas c(10, 10, kBack);
    c.setForeColor(kRed);
    c.setFillColor(kGreen);
    c.setFillSolid(true);
    c.circle(0, 0, 2);
    // Lies wholly off the image; drawing it must simply do nothing.
    c.circle(1000, 5, 1);
    c.circle(9, 9, 4);
    EXPECT_EQ(c.pixel(0, 0), kGreen);
    EXPECT_EQ(c.pixel(2, 0), kRed);
    EXPECT_EQ(c.pixel(9, 9), kGreen);
}

TEST(Canvas, LinesInPenWidthOneAndFour) {
    Canvas c(30, 30, kBack);
    c.setForeColor(kRed);
    c.line(2, 5, 20, 5);
    const auto thin = pixelsOf(c, kRed);
    EXPECT_TRUE(thin.contains({2, 5}));
    EXPECT_TRUE(thin.contains({20, 5}));
    for (auto [x, y] : thin) {
        EXPECT_EQ(y, 5);
    }
    c.clear();
    c.setPenWidth(4);
    c.line(10, 10, 10, 16);
    const auto thick = pixelsOf(c, kRed);
    std::set<int> columns;
    for (auto [x, y] : thick) {
        // Row 13 is halfway along the line from 10 to 16, so the shape of its ends cannot alter
        // the count.
        if (y == 13) {
            columns.insert(x);
        }
    }
    EXPECT_EQ(columns.size(), 4u);
}

}  // namespace
}  // namespace vornell

#include <QApplication>
#include <QSet>

#include "ui/widgets/app_icon.h"

namespace vornell {
namespace {

// Every window takes the program's icon; the small sizes are a drawing of their own, not
// the large one shrunk, and they use few colours, so the shapes stay apart at 16 px.
TEST(ProgramIcon, WindowsCarryItAndTheSmallSizesAreTheirOwnDrawing) {
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    const QIcon icon = programIcon();
    for (int size : {16, 24, 32, 48, 256}) {
        EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    }
    const QImage small = programIconImage(16);
    const QImage shrunk =
        programIconImage(128).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Both are brought to one format, since images of different formats could compare unequal
    // whatever they show.
    EXPECT_NE(small.convertToFormat(QImage::Format_ARGB32),
              shrunk.convertToFormat(QImage::Format_ARGB32));
    // A searcher's colour fills whole pixels of the small drawing.
    int cyan = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            cyan += small.pixelColor(x, y) == QColor(0, 255, 255) ? 1 : 0;
        }
    }
    // Only exact cyan counts, so pixels blended at an edge do not help reach 4.
    EXPECT_GE(cyan, 4);
}

}  // namespace
}  // namespace vornell
