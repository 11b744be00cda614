// The debrief's colours: every pair that carries meaning stands at 3:1 at least, for every
// reader and as readers without red, green or blue cones see it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/colour_vision.h"
#include "core/operation/palette.h"
#include "ui/debrief/debrief_map.h"

namespace vornell {
namespace {

struct Pair {
    std::string what;
    QRgb a;
    QRgb b;
};

// What must be told apart on the map and its legend, with 3:1 wanted for each.
std::vector<Pair> meaningfulPairs() {
    std::vector<Pair> pairs{
        {"swept against a gap", mapColour::swept, mapColour::stripGap},
        {"swept against unswept ground", mapColour::swept, mapColour::ground},
        {"the unreached hatch against its ground", mapColour::unreachedHatch, mapColour::ground},
        {"a lane edge's light dots on swept ground", mapColour::lane, mapColour::swept},
        {"a lane edge's dark dots against its light ones", mapColour::outline, mapColour::lane},
        {"a found mark inside its outline", mapColour::foundIn, mapColour::outline},
        {"a found-outside mark inside its outline", mapColour::foundOut, mapColour::outline},
        {"a missed-though-seen cross on its halo", mapColour::missedSeen, mapColour::outline},
        // The sprayer's track is the operation screens' grey, dashed.
        {"the sprayer's track on its halo", palette::grey, mapColour::halo},
    };
    // Every mark, stand, track halo and edge has the outline's black at its edge; the squares
    // of patches never seen are drawn in it.
    for (const auto& [name, ground] : {std::pair{"ground", mapColour::ground},
                                       {"a gap", mapColour::stripGap},
                                       {"swept ground", mapColour::swept},
                                       {"the unreached hatch", mapColour::unreachedHatch}}) {
        pairs.push_back({std::string("an outline on ") + name, mapColour::outline, ground});
    }
    for (int k = 1; k <= 6; ++k) {
        pairs.push_back(
            {"track " + std::to_string(k) + " on its halo", trackColour(k), mapColour::halo});
    }
    return pairs;
}

TEST(DebriefColours, EveryPairThatCarriesMeaningReachesThreeToOne) {
    EXPECT_EQ(mapColour::halo, mapColour::outline);
    EXPECT_EQ(mapColour::edge, mapColour::outline);
    EXPECT_EQ(mapColour::missedUnseen, mapColour::outline);
    for (const Pair& p : meaningfulPairs()) {
        EXPECT_GE(contrastRatio(p.a, p.b), 3.0) << p.what;
    }
}

TEST(DebriefColours, ThePairsStayApartUnderEachColourVisionDeficiency) {
    for (const Deficiency d : kDeficiencies) {
        for (const Pair& p : meaningfulPairs()) {
            EXPECT_GE(contrastRatio(simulated(p.a, d), simulated(p.b, d)), 3.0)
                << p.what << " under " << deficiencyName(d);
        }
    }
}

}  // namespace
}  // namespace vornell
