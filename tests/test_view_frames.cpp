// The pictures a run draws, frame by frame, must not change when the drawing gets faster:
// many seeded frames of every organisation, hashed, against the hashes the drawing made
// before its fast paths; and random drawing operations against a plain reference canvas
// that clips every pixel on its own.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QPainter>

#include <cstdint>
#include <random>

#include "platform/canvas.h"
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
    const char* name;
    std::uint32_t seed;
    Choice choice;
    int members;
    std::uint64_t hash;  // of every frame of the run, made by the drawing before its fast paths
};

// Each run: a trainee who sprays what shows, random clicks on every box but Next, and a
// frame hashed after every tick, so that clumps at the edges, patches in and out of sight,
// markers, the sprayer's walk, ShowAll and realigned lines all come into the pictures.
TEST(ViewFrames, EveryOrganisationDrawsTheSamePicturesAsBefore) {
    const FrameCase cases[] = {
        {"moving line",
         11,
         {.team = "optFive", .cont = true, .sight = 15},
         5,
         0xcc4d3515529a9b43ull},
        {"moving line, six at 25 m",
         12,
         {.team = "optSix", .cont = true, .sight = 25},
         6,
         0x88f2e0621cc2c677ull},
        {"halting line", 21, {.team = "optFive", .sight = 10}, 5, 0xc1518682099677a7ull},
        {"halting line, four at 20 m",
         22,
         {.team = "optfour", .sight = 20},
         4,
         0x96d7a80e9d2ec5b5ull},
        {"dedicated, halting",
         31,
         {.team = "optFive", .sprayer = true, .sight = 15},
         4,
         0x766826ebde9c2354ull},
        {"dedicated, moving on",
         41,
         {.team = "optSix", .sprayer = true, .cont = true, .sight = 12},
         5,
         0x4a9ad461c20033c3ull},
        {"one vehicle",
         51,
         {.vehicle = true, .team = "optOne", .sight = 20},
         1,
         0x2aacd549739f2db3ull},
        {"two vehicles",
         52,
         {.vehicle = true, .team = "optTwo", .sight = 40},
         2,
         0xe9074139da4402b3ull},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = test::startRun(c.seed, c.choice);
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : run.screen->findChildren<QAbstractButton*>()) {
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

}  // namespace
}  // namespace vornell
