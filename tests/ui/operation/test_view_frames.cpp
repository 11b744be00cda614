// The pictures a run draws, frame by frame, must not change when the drawing gets faster:
// many seeded frames of every organisation, hashed, against the hashes the drawing made
// before its fast paths; and random drawing operations against a plain reference canvas
// that clips every pixel on its own.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "core/base/canvas.h"
#include "support/run.h"
#include "support/trainee.h"

namespace vornell {
namespace {

using test::Choice;

// FNV-style over the pixels of every row, a pixel at a time.
std::uint64_t pictureHash(const QImage& image, std::uint64_t h) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            h ^= row[x] | 0xff000000u;
            h *= 1099511628211ull;
        }
    }
    return h;
}

struct FrameCase {
    const char* name = "";
    std::uint32_t seed = 0;
    int members = 0;
    Choice choice;
    std::uint64_t hash = 0;  // of every frame of the run, made by the drawing before its fast paths
};

// Each run: a trainee who sprays what shows, random clicks on every box but Next, and a
// frame hashed after every tick, so that clumps at the edges, patches in and out of sight,
// markers, the sprayer's walk, ShowAll and realigned lines all come into the pictures.
TEST(ViewFrames, EveryOrganisationDrawsTheSamePicturesAsBefore) {
    const FrameCase cases[] = {
        {"moving line",
         11,
         5,
         {.team = "optFive", .cont = true, .sight = 15},
         0xcc4d3515529a9b43ull},
        {"moving line, six at 25 m",
         12,
         6,
         {.team = "optSix", .cont = true, .sight = 25},
         0x88f2e0621cc2c677ull},
        {"halting line", 21, 5, {.team = "optFive", .sight = 10}, 0xc1518682099677a7ull},
        {"halting line, four at 20 m",
         22,
         4,
         {.team = "optfour", .sight = 20},
         0x96d7a80e9d2ec5b5ull},
        {"dedicated, halting",
         31,
         4,
         {.team = "optFive", .sprayer = true, .sight = 15},
         0x766826ebde9c2354ull},
        {"dedicated, moving on",
         41,
         5,
         {.team = "optSix", .sprayer = true, .cont = true, .sight = 12},
         0x4a9ad461c20033c3ull},
        {"one vehicle",
         51,
         1,
         {.vehicle = true, .team = "optOne", .sight = 20},
         0x2aacd549739f2db3ull},
        {"two vehicles",
         52,
         2,
         {.vehicle = true, .team = "optTwo", .sight = 40},
         0xe9074139da4402b3ull},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = test::startRun(c.seed, c.choice);
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : test::rulesButtons(run.screen)) {
            if (!b->text().contains(QStringLiteral("Next"))) {
                buttons.push_back(b);
            }
        }
        std::mt19937 pick(c.seed);
        std::uint64_t h = 1469598103934665603ull;
        for (int i = 0; i < 300; ++i) {
            run.tick();
            h = pictureHash(run.screen->canvas().image(), h);
            test::sprayWhatIsSeen(run, c.members);
            if (i % 4 == 0) {
                test::clickSomeButtons(pick, buttons);
            }
        }
        EXPECT_EQ(h, c.hash);
    }
}

// The drawing as it was before its fast paths: every pixel clipped on its own, circles
// row by row from their shape.
class ReferenceCanvas {
  public:
    ReferenceCanvas(int width, int height, QRgb background)
        : image_(width, height, QImage::Format_RGB32) {
        image_.fill(background);
    }
    const QImage& image() const { return image_; }
    void clear(QRgb background) { image_.fill(background); }

    QRgb fore = qRgb(0, 0, 0);
    QRgb fill = qRgb(0, 0, 0);
    bool fillSolid = false;

    void plot(int x, int y, QRgb c) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
            image_.setPixel(x, y, c);
        }
    }
    void circle(int cx, int cy, int r) {
        if (r <= 0) {
            plot(cx, cy, fore);
            return;
        }
        for (int dy = -r; dy <= r; ++dy) {
            const int w = halfWidth(r, dy);
            const int inner = std::min({w - 1, halfWidth(r, dy - 1), halfWidth(r, dy + 1)});
            for (int dx = -w; dx <= w; ++dx) {
                const bool inside = dx >= -inner && dx <= inner;
                if (!inside) {
                    plot(cx + dx, cy + dy, fore);
                } else if (fillSolid) {
                    plot(cx + dx, cy + dy, fill);
                }
            }
        }
    }

    void line(int x1, int y1, int x2, int y2, int width) {
        QPainter painter(&image_);
        QPen pen{QColor::fromRgb(fore)};
        pen.setWidth(width);
        pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(x1, y1, x2, y2);
    }

  private:
    static int halfWidth(int r, int dy) {
        const int reach = r * r + r - dy * dy;
        return reach < 0 ? -1 : static_cast<int>(std::sqrt(static_cast<double>(reach)));
    }

    QImage image_;
};

// Seeded sequences of plots, lines and circles of every radius the screens use and more, wholly
// on the image and across each edge, against the reference; and every pixel that changed
// between two looks lies where the canvas said it might have.
TEST(CanvasDrawing, CirclesAndDotsAreTheReferencePixelsAndChangesAreReported) {
    const QRgb back = qRgb(255, 224, 192);
    const QRgb colours[] = {qRgb(0, 255, 0), qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(255, 0, 0)};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rnd(seed);
        const auto between = [&rnd](int lo, int hi) {
            return lo + static_cast<int>(rnd() % static_cast<unsigned>(hi - lo + 1));
        };
        Canvas canvas(97, 61, back);
        ReferenceCanvas reference(97, 61, back);
        TileSet changed(97, 61);
        canvas.takeChanged(changed);
        QImage before = canvas.image().copy();
        for (int op = 0; op < 400; ++op) {
            const int kind = between(0, 9);
            if (kind == 0) {
                canvas.setForeColor(colours[between(0, 3)]);
                canvas.setFillColor(between(0, 1) ? canvas.foreColor() : colours[between(0, 3)]);
                canvas.setFillSolid(between(0, 2) != 0);
                reference.fore = canvas.foreColor();
                reference.fill = canvas.fillColor();
                reference.fillSolid = canvas.fillSolid();
            } else if (kind <= 3) {
                const int x = between(-3, 99);
                const int y = between(-3, 63);
                canvas.plot(x, y);
                reference.plot(x, y, reference.fore);
            } else if (kind == 4 && op % 3 == 0) {
                const int x = between(-5, 100);
                const int y = between(-5, 64);
                const int x2 = x + between(-6, 6);
                const int y2 = y + between(-8, 8);
                canvas.setPenWidth(between(0, 1) ? 1 : 4);
                canvas.line(x, y, x2, y2);
                reference.line(x, y, x2, y2, canvas.penWidth());
            } else if (kind == 4 && op % 50 == 4) {
                canvas.clear();
                reference.clear(back);
            } else {
                const int r = between(0, 1) ? between(0, 4) : between(5, 20);
                const int x = between(-r - 2, 98 + r);
                const int y = between(-r - 2, 62 + r);
                canvas.circle(x, y, r);
                reference.circle(x, y, r);
            }
            if (op % 7 == 0) {
                changed.clear();
                canvas.takeChanged(changed);
                const QImage& now = canvas.image();
                ASSERT_TRUE(now.convertToFormat(QImage::Format_RGB32) == reference.image())
                    << "after operation " << op;
                for (int y = 0; y < now.height(); ++y) {
                    for (int x = 0; x < now.width(); ++x) {
                        if (now.pixel(x, y) != before.pixel(x, y)) {
                            ASSERT_TRUE(changed.contains(x, y)) << x << "," << y;
                        }
                    }
                }
                before = now.copy();
            }
        }
    }
}

}  // namespace
}  // namespace vornell
