#include <gtest/gtest.h>

#include "core/engine/result_texts.h"
#include "core/engine/results.h"
#include "core/state/sixteen_bit.h"

namespace vornell {
namespace {

struct RunCounts {
    int searchers;
    int sightPx;
    int inStrip;
    int sprayed;
    int outside;
    int minutes;
    int patchCount;
};

struct ResultRow {
    const char* name;
    RunCounts run;
    ResultTexts shown;
};

class Results : public ::testing::TestWithParam<ResultRow> {};

TEST_P(Results, FiguresAsTheBoxesShowThem) {
    const ResultRow& row = GetParam();
    SimulationState s;
    s.searcherCount = static_cast<i16>(row.run.searchers);
    s.sightPx = static_cast<i16>(row.run.sightPx);
    s.patchesInStrip = static_cast<i16>(row.run.inStrip);
    s.patchesSprayed = static_cast<i16>(row.run.sprayed);
    s.patchesOutside = static_cast<i16>(row.run.outside);
    s.elapsedMinutes = static_cast<i16>(row.run.minutes);
    s.patchCount = static_cast<i16>(row.run.patchCount);
    const ResultTexts r = resultTexts(computeResults(s));
    const ResultTexts& e = row.shown;
    EXPECT_EQ(r.area, e.area);
    EXPECT_EQ(r.patches, e.patches);
    EXPECT_EQ(r.cont, e.cont);
    EXPECT_EQ(r.perc, e.perc);
    EXPECT_EQ(r.time, e.time);
    EXPECT_EQ(r.timeSqKm, e.timeSqKm);
    EXPECT_EQ(r.outside, e.outside);
    EXPECT_EQ(r.density, e.density);
    EXPECT_EQ(r.pest, e.pest);
    EXPECT_EQ(r.repos, e.repos);
    EXPECT_EQ(r.total, e.total);
}

// Worked by hand: area = n x s / 10 ha; per km2 = minutes x 100 / area; density =
// patches / 0.325; pesticide = density x 2 / 100 l; repositioning = (2000 / (n x s x 2) + 1)
// strips at 2 min (vehicles) or 5 min (on foot).
INSTANTIATE_TEST_SUITE_P(
    Cases, Results,
    ::testing::Values(
        ResultRow{"FourSearchersSightTwenty",
                  {4, 20, 10, 8, 0, 17, 40},
                  {"8", "10", "8", "80", "17", "212", "0", "123", "2.46", "65", "277"}},
        ResultRow{"OneVehicleSightEighty",
                  {1, 80, 5, 5, 0, 9, 10},
                  {"8", "5", "5", "100", "9", "112", "0", "30", "0.6", "26", "138"}},
        ResultRow{"EightyTwoPatches",
                  {5, 30, 30, 25, 2, 17, 82},
                  {"15", "30", "25", "76", "17", "113", "2", "252", "5.04", "35", "148"}},
        ResultRow{"SeventeenMinutesTwelveHectares",
                  {6, 20, 12, 10, 0, 17, 50},
                  {"12", "12", "10", "83", "17", "141", "0", "153", "3.06", "45", "186"}},
        ResultRow{"EverythingInTheStripSprayed",
                  {3, 40, 7, 7, 0, 20, 20},
                  {"12", "7", "7", "100", "20", "166", "0", "61", "1.22", "45", "211"}},
        ResultRow{"NoPatchInTheStrip",
                  {5, 30, 0, 1, 1, 16, 10},
                  {"15", "0", "1", "-", "16", "106", "1", "30", "0.6", "35", "141"}},
        ResultRow{"NoTeamChosen",
                  {0, 30, 0, 0, 0, 17, 33},
                  {"0", "0", "0", "-", "17", "-", "0", "101", "2.02", "-", "-"}},
        ResultRow{"SliderNeverDragged",
                  {5, 0, 2, 0, 0, 17, 33},
                  {"0", "2", "0", "0", "17", "-", "0", "101", "2.02", "-", "-"}},
        // 272 minutes x 100 passes 32767 in 16 bits; worked wide it is 27200 per ha.
        ResultRow{"LongRunDoesNotWrap",
                  {1, 10, 3, 3, 0, 272, 10},
                  {"1", "3", "3", "100", "272", "27200", "0", "30", "0.6", "202", "27402"}}),
    [](const ::testing::TestParamInfo<ResultRow>& p) { return std::string(p.param.name); });

// The load keeps four figures in the record; one that is undefined leaves its field alone.
TEST(Results, RecordKeepsTheComputedFigures) {
    SimulationState s;
    s.searcherCount = 4;
    s.sightPx = 20;
    s.elapsedMinutes = 17;
    s.patchCount = 10;
    storeResults(s, computeResults(s));
    EXPECT_EQ(s.areaHa, 8);
    EXPECT_EQ(s.minutesPerSqKm, 212);
    EXPECT_EQ(s.densityPerSqKm, 30);
    EXPECT_EQ(s.reposMinutes, 65);

    SimulationState unchosen;
    unchosen.minutesPerSqKm = 77;
    unchosen.reposMinutes = 88;
    unchosen.patchCount = 10;
    const vornell::Results r = computeResults(unchosen);
    EXPECT_EQ(r.areaHa, 0);
    EXPECT_FALSE(r.minutesPerSqKm);
    EXPECT_FALSE(r.reposMinutes);
    EXPECT_FALSE(r.totalMinutes);
    storeResults(unchosen, r);
    EXPECT_EQ(unchosen.areaHa, 0);
    EXPECT_EQ(unchosen.minutesPerSqKm, 77);
    EXPECT_EQ(unchosen.reposMinutes, 88);
    EXPECT_EQ(unchosen.densityPerSqKm, 30);
}

// The pesticide is kept as a double and shown in single precision. For every field a
// record can hold, the box shows the single-precision litres (density x 2 in single
// precision, divided by 100), and that text read back is the double kept.
TEST(Results, PesticideShownInSinglePrecisionAndKeptExactly) {
    SimulationState s;
    int defined = 0;
    for (int patches = 0; patches <= kI16Max; ++patches) {
        s.patchCount = static_cast<i16>(patches);
        const vornell::Results r = computeResults(s);
        if (!r.densityPerSqKm) {
            ASSERT_FALSE(r.pesticideL) << patches;
            continue;
        }
        ++defined;
        ASSERT_TRUE(r.pesticideL) << patches;
        const float single = static_cast<float>(*r.densityPerSqKm * 2) / 100.0f;
        const QString shown = resultTexts(r).pest;
        ASSERT_EQ(shown, generalForm(single)) << patches;
        ASSERT_EQ(shown.toDouble(), *r.pesticideL) << patches;
    }
    EXPECT_GT(defined, 10000);
}

TEST(Results, GeneralForm) {
    EXPECT_EQ(generalForm(83.0f), "83");
    EXPECT_EQ(generalForm(3.06f), "3.06");
    EXPECT_EQ(generalForm(0.6f), "0.6");
    EXPECT_EQ(generalForm(5.04f), "5.04");
    EXPECT_EQ(generalForm(0.0f), "0");
}

// How far the run came, from its frontmost member: the foot line starts at screen y 200
// and the vehicles at 120, with the view at 2050, and the end is 2000 px further on.
TEST(StripReached, FromTheFrontmostMemberOnTheField) {
    struct Row {
        const char* why;
        int members, startY, scroll, y1, y2;
        int percent;
    };
    for (const Row& row : {
             Row{"foot, at the start", 2, 200, 2050, 200, 200, 0},
             Row{"foot, half way", 2, 200, 1050, 200, 200, 50},
             Row{"foot, one px short of 23 %", 2, 200, 1591, 200, 200, 22},
             Row{"foot, 23 %", 2, 200, 1590, 200, 200, 23},
             Row{"foot, a searcher behind", 2, 200, 1050, 260, 200, 50},
             Row{"foot, at the end notice", 2, 200, 50, 200, 200, 100},
             Row{"foot, past the end", 2, 200, -30, 200, 200, 100},
             Row{"vehicle that stood 100 ticks", 1, 120, 1050, 220, -10, 45},
             Row{"second vehicle further on", 2, 120, 1050, 220, 120, 50},
             Row{"no team: the view", 0, 200, 1050, -10, -10, 50},
         }) {
        SimulationState s;
        s.scrollY = static_cast<i16>(row.scroll);
        s.searcherY[1] = static_cast<i16>(row.y1);
        s.searcherY[2] = static_cast<i16>(row.y2);
        EXPECT_EQ(stripReachedPercent(s, row.members, row.startY), row.percent) << row.why;
    }
}

// A short run keeps the rules' figures, which set the whole strip's area against the time
// of the part searched; its note says so and estimates the time per km\u00b2 at the run's
// pace: minutes / (reached / 100) x 100 / area, floor.
TEST(StripReached, TheNoteOfAShortRunEstimatesItsTimePerSqKm) {
    struct Row {
        const char* why;
        int searchers, sightPx, minutes, seconds, reached;
        int area, rulesPerSqKm;  // the rules' figures, worked by hand
        const char* estimate;    // the note's, worked by hand; "" for none
    };
    for (const Row& row : {
             // 4 x 100 px / 10 = 40 ha; 0 min x 100 / 40 = 0; 40 s = 0.667 min for 2 %:
             // 33.3 min for the strip's 40 ha, x 100 / 40 = 83.3.
             Row{"2 % of the strip", 4, 100, 0, 40, 2, 40, 0, "83"},
             // 5 x 30 / 10 = 15 ha; 52 x 100 / 15 = 346.7; 52.5 min / 0.5 = 105 min,
             // x 100 / 15 = 700.
             Row{"half the strip", 5, 30, 52, 3150, 50, 15, 346, "700"},
             // 6 x 50 / 10 = 30 ha; 1 x 100 / 30 = 3.3; 1.25 min / 0.99 x 100 / 30 = 4.2.
             Row{"all but the last", 6, 50, 1, 75, 99, 30, 3, "4"},
             // 104 x 100 / 15 = 693.3, and nothing to estimate.
             Row{"the whole strip", 5, 30, 104, 6240, 100, 15, 693, nullptr},
             Row{"not yet 1 %", 5, 30, 0, 5, 0, 15, 0, ""},
             Row{"no team, no area", 0, 0, 9, 540, 40, 0, -1, ""},
             // A record whose seconds do not make its minutes: the minutes, 9 / 0.4 x 100 /
             // 15 = 150.
             Row{"minutes alone", 5, 30, 9, 0, 40, 15, 60, "150"},
         }) {
        SimulationState s;
        s.searcherCount = static_cast<i16>(row.searchers);
        s.sightPx = static_cast<i16>(row.sightPx);
        s.elapsedMinutes = static_cast<i16>(row.minutes);
        s.elapsedSeconds = static_cast<i16>(row.seconds);
        const vornell::Results r = computeResults(s);
        EXPECT_EQ(r.areaHa.value_or(0), row.area) << row.why;
        EXPECT_EQ(r.minutesPerSqKm.value_or(-1), row.rulesPerSqKm) << row.why;
        const std::string note = shortRunText(row.reached, r).toStdString();
        if (row.estimate == nullptr) {
            EXPECT_EQ(note, "") << row.why;
            continue;
        }
        std::string expected = "Run ended at " + std::to_string(row.reached) +
                               " % of the strip, so \u201cTime to search/spray 1 sq km\u201d and "
                               "\u201cTotal time\u201d are too low: they set the whole strip's "
                               "area against the time of the part searched.";
        if (*row.estimate != '\0') {
            expected += std::string(" Estimate, had the rest gone at the same pace: ") +
                        row.estimate + " min to search/spray 1 sq km.";
        }
        EXPECT_EQ(note, expected) << row.why;
    }
}

}  // namespace
}  // namespace vornell
