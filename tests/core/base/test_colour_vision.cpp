/*
 * Checks the colour helpers against values worked out by hand: contrast ratios of colour pairs,
 * and how greys and pure primaries look under each colour deficiency.
 */
#include <gtest/gtest.h>

#include "core/base/colour_vision.h"

namespace vornell {
namespace {

TEST(ColourVision, ContrastRatiosOfKnownPairs) {
    struct Row {
        QRgb a;
        QRgb b;
        // The lighter luminance plus 0.05 over the darker plus 0.05: red on black gives 0.2626 /
        // 0.05 = 5.252.
        double ratio;
    };
    // Luminances: red 0.2126, mid grey 0x808080 0.2159 (its channel 0.2159 made linear).
    for (const Row& r : {Row{0xffffffffu, 0xff000000u, 21.0}, Row{0xff000000u, 0xffffffffu, 21.0},
                         Row{0xffff0000u, 0xff000000u, 5.252}, Row{0xffffffffu, 0xff808080u, 3.949},
                         Row{0xff123456u, 0xff123456u, 1.0}, Row{0x00ffffffu, 0xff000000u, 21.0}}) {
        // Swapped black and white, and white with alpha 0, still expect 21: neither argument order
        // nor alpha may count.
        EXPECT_NEAR(contrastRatio(r.a, r.b), r.ratio, 0.001) << std::hex << r.a << " " << r.b;
    }
}

TEST(ColourVision, SimulationKeepsGreysAndMovesTheMissingConesColours) {
    for (const Deficiency d : kDeficiencies) {
        SCOPED_TRACE(deficiencyName(d));
        for (const QRgb grey : {0xff000000u, 0xff808080u, 0xffffffffu, 0x80404040u}) {
            const QRgb seen = simulated(grey, d);
            // One step of slack per channel absorbs rounding; alpha must match exactly.
            EXPECT_LE(std::abs(qRed(seen) - qRed(grey)), 1);
            EXPECT_LE(std::abs(qGreen(seen) - qGreen(grey)), 1);
            EXPECT_LE(std::abs(qBlue(seen) - qBlue(grey)), 1);
            EXPECT_EQ(qAlpha(seen), qAlpha(grey));
        }
    }
    // Pure red without red cones: (0.152, 0.115, -0.004) linear, so (109, 95, 0); pure blue
    // without blue cones: (-0.179, 0.148, 0.304), so (0, 107, 150).
    EXPECT_EQ(simulated(0xffff0000u, Deficiency::Protanopia), 0xff6d5f00u);
    // Red at -0.179 is out of range and must clamp to 0.
    EXPECT_EQ(simulated(0xff0000ffu, Deficiency::Tritanopia), 0xff006b96u);
    EXPECT_STREQ(deficiencyName(Deficiency::Deuteranopia), "deuteranopia");
}

}  // namespace
}  // namespace vornell
