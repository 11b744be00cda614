// The debrief: its figures and map from small hand-made logs, and the window behind the
// results screen in whole runs.
#include <gtest/gtest.h>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/debrief/figures.h"
#include "core/debrief/swept.h"
#include "support/captions.h"
#include "support/organisations.h"
#include "support/run.h"
#include "support/trainee.h"
#include "support/windows.h"
#include "ui/debrief/debrief.h"
#include "ui/debrief/debrief_map.h"
#include "ui/debrief/layout.h"

namespace vornell {
namespace {

using test::Choice;
using test::startRun;

// A line of searchers in their lanes (lineLeftX 60, 2 sightPx apart) marching straight
// from field y 2250 up to `to`, one observation per px, with no patches yet.
RunLog straightLine(int members, int sightPx, int to = 150) {
    RunLog log;
    log.team.members = members;
    log.team.strip = {60 - sightPx, 60 - sightPx + 2 * sightPx * members};
    log.sightPx = sightPx;
    for (int k = 1; k <= members; ++k) {
        for (int y = 2250; y >= to; --y) {
            log.tracks[k].push_back({60 + 2 * (k - 1) * sightPx, y});
        }
    }
    log.patches.resize(1);
    return log;
}

// Searcher k walks at x from field y `from` up to `to` instead of in its lane.
void driftOff(RunLog& log, int k, int x, int from, int to) {
    for (FieldPoint& p : log.tracks[k]) {
        if (p.y <= from && p.y >= to) {
            p.x = x;
        }
    }
}

LoggedPatch patch(int x, int y, bool seen, bool found) {
    LoggedPatch p;
    p.at = {x, y};
    p.placed = x != 0 || y != 0;
    p.seen = seen;
    p.found = found;
    p.foundAt = p.at;
    return p;
}

LoggedPatch asked(LoggedPatch p) {
    p.sprayAsked = true;
    return p;
}

// --- The swept share -----------------------------------------------------------------------

struct CoverCase {
    std::string name;
    RunLog log;
    long long stripPx;
    long long sweptPx;
    const char* shown;
};

std::vector<CoverCase> coverCases() {
    std::vector<CoverCase> cases;
    // Two searchers of sightPx 10 at x 60 and 80: the strip is x 50..90, 41 px by 2000.
    cases.push_back({"StraightLineSweepsAll", straightLine(2, 10), 82000, 82000, "100 %"});
    // Searcher 2 walks at x 90 from y 1200 up to 1000: its squares there cover x 80..100,
    // so x 71..79 is nobody's from y 1190 up to 1010 (its squares in its lane reach 1009
    // from ahead and 1191 from behind): 9 x 181 px.
    RunLog gap = straightLine(2, 10);
    driftOff(gap, 2, 90, 1200, 1000);
    cases.push_back({"DriftGapLowersItByTheGap", gap, 82000, 82000 - 9 * 181, "98 %"});
    // A line that stops at field y 250, where the end notice first shows, leaves y 200..239.
    cases.push_back(
        {"LineStoppingAtTheEndNotice", straightLine(2, 10, 250), 82000, 82000 - 41 * 40, "98 %"});
    // Six searchers of the widest foot sight: 601 px by 2000.
    cases.push_back(
        {"SixAtTheWidestSight", straightLine(6, 50), 601LL * 2000, 601LL * 2000, "100 %"});
    return cases;
}

class StripCoverOf : public ::testing::TestWithParam<CoverCase> {};

TEST_P(StripCoverOf, CountsTheStripsFieldPixelsInSomeSightSquare) {
    const CoverCase& c = GetParam();
    const DebriefFigures f = debriefFigures(c.log, sweptRects(c.log));
    EXPECT_TRUE(f.stripHasArea);
    EXPECT_EQ(f.cover.stripPx, c.stripPx);
    EXPECT_EQ(f.cover.sweptPx, c.sweptPx);
    EXPECT_EQ(debriefTexts(f).swept, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Logs, StripCoverOf, ::testing::ValuesIn(coverCases()),
                         [](const ::testing::TestParamInfo<CoverCase>& p) { return p.param.name; });

// The strip's pixels that some rectangle holds, counted one by one: a model that shares
// nothing with the sweep over the rectangles' edges.
long long countedPixels(const Strip& strip, const std::vector<FieldRect>& rects) {
    long long n = 0;
    const auto width = static_cast<std::size_t>(strip.right - strip.left + 1);
    std::vector<char> held(width);
    for (int y = kSectionTop; y <= kSectionBottom; ++y) {
        std::fill(held.begin(), held.end(), 0);
        for (const FieldRect& r : rects) {
            if (y < r.top || y > r.bottom) {
                continue;
            }
            for (int x = std::max(r.left, strip.left); x <= std::min(r.right, strip.right); ++x) {
                held[static_cast<std::size_t>(x - strip.left)] = 1;
            }
        }
        n += std::count(held.begin(), held.end(), 1);
    }
    return n;
}

TEST(StripCover, EqualsAPixelByPixelCountOnRandomRectangles) {
    // Rectangles that overlap, touch, nest, stand partly or wholly outside the strip and the
    // section, and some empty ones, over narrow strips so that the count stays quick.
    std::mt19937 mt(20261230);
    const auto draw = [&mt](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(mt);
    };
    for (int c = 0; c < 1000; ++c) {
        const int left = draw(0, 100);
        const Strip strip{left, left + draw(-1, 40)};
        std::vector<FieldRect> rects(static_cast<std::size_t>(draw(0, 8)));
        for (FieldRect& r : rects) {
            r.left = draw(left - 15, left + 50);
            r.right = r.left + draw(-2, 30);
            r.top = draw(100, 2250);
            r.bottom = r.top + draw(-2, 600);
        }
        const StripCover cover = stripCover(strip, rects);
        if (strip.empty()) {
            EXPECT_EQ(cover.stripPx, 0) << c;
            EXPECT_EQ(cover.sweptPx, 0) << c;
            continue;
        }
        EXPECT_EQ(cover.stripPx, (strip.right - strip.left + 1) * 2000LL) << c;
        ASSERT_EQ(cover.sweptPx, countedPixels(strip, rects)) << c;
    }
}

TEST(SweptRects, SquaresAtOneXJoinWhileTheyTouch) {
    RunLog log;
    log.team.members = 1;
    log.sightPx = 5;
    log.tracks[1] = {{100, 100}, {100, 111}};  // rows 95..105 and 106..116 touch
    EXPECT_EQ(sweptRects(log), (std::vector<FieldRect>{{95, 95, 105, 116}}));
    log.tracks[1] = {{100, 100}, {100, 112}};  // row 106 between them
    EXPECT_EQ(sweptRects(log), (std::vector<FieldRect>{{95, 95, 105, 105}, {95, 107, 105, 117}}));
    log.tracks[1] = {{100, 100}, {101, 99}, {101, 100}};  // a step sideways starts anew
    EXPECT_EQ(sweptRects(log), (std::vector<FieldRect>{{95, 95, 105, 105}, {96, 94, 106, 105}}));
}

TEST(SweptRects, TheDedicatedSprayerSweepsNothing) {
    RunLog log = straightLine(0, 10);
    log.team.sprayer = true;
    log.sprayerTrack = {{150, 1240}, {150, 1239}};
    EXPECT_TRUE(sweptRects(log).empty());
}

TEST(Stands, FirstPlaceOfEachStretchAtOneFieldY) {
    const std::vector<FieldPoint> track{{60, 900}, {60, 899}, {59, 899}, {59, 899},
                                        {59, 898}, {70, 880}, {70, 880}};
    EXPECT_EQ(stands(track), (std::vector<FieldPoint>{{60, 899}, {70, 880}}));
    EXPECT_TRUE(stands({{60, 900}, {60, 899}}).empty());
}

// --- Fates and counts ----------------------------------------------------------------------

TEST(PatchFate, FoundInOrOutsideTheStripByWhereItWasSprayedEdgesIncluded) {
    const RunLog log = straightLine(2, 10);  // strip x 50..90
    struct Row {
        LoggedPatch p;
        std::optional<PatchFate> fate;
    };
    const std::vector<Row> rows{
        {patch(49, 1000, true, true), PatchFate::FoundOutside},
        {patch(50, 1000, true, true), PatchFate::FoundInStrip},
        {patch(90, 1000, true, true), PatchFate::FoundInStrip},
        {patch(91, 1000, true, true), PatchFate::FoundOutside},
        {patch(70, 1000, true, false), PatchFate::MissedSeen},
        {asked(patch(70, 1000, true, false)), PatchFate::MissedSeenAsked},
        {asked(patch(70, 1000, true, true)), PatchFate::FoundInStrip},
        {patch(70, 1000, false, false), PatchFate::MissedUnseen},
        {patch(0, 0, false, false), std::nullopt},
        // Left unplaced at field (0, 0) and sprayed long after the search: off the strip.
        {patch(0, 0, true, true), PatchFate::FoundOutside},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(patchFate(log, rows[i].p), rows[i].fate) << "row " << i;
    }
}

TEST(DebriefFigures, CountTheStripsPatchesByFateAndEverySeenOne) {
    RunLog log = straightLine(2, 10);                            // strip x 50..90
    log.patches.push_back(patch(60, 1500, true, true));          // found in the strip
    log.patches.push_back(patch(85, 700, true, true));           // found in the strip
    log.patches.push_back(patch(40, 900, true, true));           // found outside
    log.patches.push_back(patch(75, 1200, true, false));         // missed though seen
    log.patches.push_back(asked(patch(80, 1100, true, false)));  // seen, Spray checked
    log.patches.push_back(asked(patch(20, 1100, true, false)));  // the same off the strip
    log.patches.push_back(patch(30, 1300, true, false));         // seen off the strip, missed
    log.patches.push_back(patch(88, 400, false, false));         // missed never seen
    log.patches.push_back(patch(300, 800, false, false));        // off the strip, never seen
    log.patches.push_back(patch(0, 0, false, false));            // unplaced
    const DebriefFigures f = debriefFigures(log, sweptRects(log));
    EXPECT_EQ(f.inStrip, 5);
    EXPECT_EQ(f.foundInStrip, 2);
    EXPECT_EQ(f.missedSeen, 2);
    EXPECT_EQ(f.missedAsked, 1);
    EXPECT_EQ(f.missedUnseen, 1);
    EXPECT_EQ(f.foundOutside, 1);
    EXPECT_EQ(f.found, 3);
    EXPECT_EQ(f.seen, 7);
    const DebriefTexts t = debriefTexts(f);
    EXPECT_EQ(t.inStrip, "5");
    EXPECT_EQ(t.foundInStrip, "2");
    EXPECT_EQ(t.stripShare, "40 %");
    EXPECT_EQ(t.missedSeen, "2");
    EXPECT_EQ(t.missedAsked, "1");
    EXPECT_EQ(t.missedUnseen, "1");
    EXPECT_EQ(t.foundOutside, "1");
    EXPECT_EQ(t.seenShare, "42 %");
}

LoggedPatch noticed(LoggedPatch p) {
    p.noticed = true;
    return p;
}

// Under a field preset a patch in sight shows only once noticed: the patches in sight that
// never showed are told apart from those never in sight and those noticed but not sprayed,
// on the map, in the figures and in the window, whose ten rows all fit.
TEST(DebriefFigures, AFieldPresetTellsInSightNotNoticedApart) {
    RunLog log = straightLine(2, 10);  // strip x 50..90
    log.fieldDetection = true;
    log.patches.push_back(noticed(patch(60, 1500, true, true)));   // found in the strip
    log.patches.push_back(patch(62, 1400, true, true));            // sprayed though not noticed
    log.patches.push_back(noticed(patch(75, 1200, true, false)));  // noticed, not sprayed
    log.patches.push_back(asked(noticed(patch(80, 1100, true, false))));  // the same, asked
    log.patches.push_back(patch(70, 1000, true, false));                  // in sight, unnoticed
    log.patches.push_back(asked(patch(72, 900, true, false)));            // the same, asked
    log.patches.push_back(patch(30, 800, true, false));                   // off the strip
    log.patches.push_back(patch(88, 400, false, false));                  // never in sight
    EXPECT_EQ(patchFate(log, log.patches[2]), PatchFate::FoundInStrip);
    EXPECT_EQ(patchFate(log, log.patches[3]), PatchFate::MissedSeen);
    EXPECT_EQ(patchFate(log, log.patches[4]), PatchFate::MissedSeenAsked);
    EXPECT_EQ(patchFate(log, log.patches[5]), PatchFate::MissedUnnoticed);
    EXPECT_EQ(patchFate(log, log.patches[6]), PatchFate::MissedUnnoticed);
    EXPECT_EQ(patchFate(log, log.patches[8]), PatchFate::MissedUnseen);
    const DebriefFigures f = debriefFigures(log, sweptRects(log));
    EXPECT_TRUE(f.fieldDetection);
    EXPECT_EQ(f.inStrip, 7);
    EXPECT_EQ(f.foundInStrip, 2);
    EXPECT_EQ(f.missedSeen, 2);
    EXPECT_EQ(f.missedAsked, 1);
    EXPECT_EQ(f.missedUnnoticed, 2);
    EXPECT_EQ(f.missedUnseen, 1);

    Debrief debrief(log);
    debrief.load();
    EXPECT_EQ(test::captionsCutOff(&debrief), std::vector<std::string>{});
    EXPECT_EQ(test::text(&debrief, "lblMissedSeen"), "Noticed, not sprayed");
    EXPECT_EQ(test::text(&debrief, "txtMissedSeen"), "2");
    EXPECT_EQ(test::text(&debrief, "txtMissedUnnoticed"), "2");
    EXPECT_EQ(test::text(&debrief, "txtMissedUnseen"), "1");
    debrief.showDetection(QStringLiteral("Field: hard targets"));
    debrief.showAids(QStringLiteral("Aids: sight squares, paused once, speed up to x2"));
    EXPECT_TRUE(test::shown(&debrief, "lblDetection"));
    EXPECT_EQ(test::captionsCutOff(&debrief), std::vector<std::string>{});

    // Under Sure the window is the nine rows it always was.
    log.fieldDetection = false;
    Debrief sure(log);
    sure.load();
    EXPECT_EQ(sure.findChild<QWidget*>(QStringLiteral("txtMissedUnnoticed")), nullptr);
    EXPECT_EQ(test::text(&sure, "lblMissedSeen"), "Missed though seen");
}

// No team, or no sight: nothing to share out, and nothing breaks.
TEST(DebriefFigures, UndefinedSharesShowADash) {
    RunLog noTeam;
    noTeam.team.strip = {60, 60};  // what the strip formula gives with no searchers
    noTeam.patches = {LoggedPatch{}, patch(300, 900, false, false)};
    RunLog noSight = straightLine(5, 0);
    noSight.patches = {LoggedPatch{}, patch(300, 900, false, false)};
    for (const RunLog* log : {&noTeam, &noSight}) {
        const DebriefFigures f = debriefFigures(*log, sweptRects(*log));
        EXPECT_FALSE(f.stripHasArea);
        const DebriefTexts t = debriefTexts(f);
        EXPECT_EQ(t.swept, "-");
        EXPECT_EQ(t.inStrip, "0");
        EXPECT_EQ(t.stripShare, "-");
        EXPECT_EQ(t.seenShare, "-");
        EXPECT_EQ(t.missedUnseen, "0");
    }
}

// --- The map -------------------------------------------------------------------------------

QRgb mapPixel(const QImage& picture, double fieldX, double fieldY) {
    const QPointF at = toMap(fieldX, fieldY);
    return picture.pixel(static_cast<int>(at.x()), static_cast<int>(at.y())) | 0xff000000u;
}

TEST(DebriefMap, ShowsTheGapInTheStripSweptGroundAndEachPatchByItsFate) {
    // Searchers of sightPx 20 at x 60 and 100 (strip x 40..120); searcher 2 walks at x 130
    // from y 1200 up to 1000, which leaves x 81..109 unseen from y 1180 up to 1020.
    RunLog log = straightLine(2, 20);
    driftOff(log, 2, 130, 1200, 1000);
    log.patches.push_back(patch(95, 1150, false, false));  // in the gap
    log.patches.push_back(patch(300, 1800, true, false));  // seen, far right
    log.patches.push_back(patch(400, 1500, true, true));   // found off the strip
    const QImage picture = debriefPicture(log, sweptRects(log));
    EXPECT_EQ(picture.size(), QSize(kClientWidth, kClientHeight));
    EXPECT_EQ(mapPixel(picture, 95, 1060), mapColour::stripGap);
    EXPECT_EQ(mapPixel(picture, 48, 1600), mapColour::swept);
    EXPECT_EQ(mapPixel(picture, 145, 1100), mapColour::swept);  // beyond the strip's edge
    EXPECT_EQ(mapPixel(picture, 250, 1000), mapColour::ground);
    EXPECT_EQ(mapPixel(picture, 300, 1800), mapColour::missedSeen);
    EXPECT_EQ(mapPixel(picture, 400, 1500), mapColour::foundOut);
    // Searcher 2's track where it drifted, in its colour.
    EXPECT_EQ(mapPixel(picture, 130, 1100), trackColour(2));
    // The map's top edge is field y 120, 20 map px above the end of the section; 100 m is
    // 200 field px, 50 map px.
    EXPECT_DOUBLE_EQ(toMap(0, kSectionTop).y() - toMap(0, kMapFieldTop).y(), 20.0);
    EXPECT_DOUBLE_EQ(toMap(200, 0).x() - toMap(0, 0).x(), 50.0);
}

// A line that stopped at field y 1200: the strip ahead of its last squares (y 1180 and
// up, with sightPx 20) is ground the run never reached, hatched over the ground's colour,
// where a gap the line left is red. The mark of a patch asked for is ringed.
TEST(DebriefMap, GroundNeverReachedIsHatchedApartFromTheGaps) {
    RunLog log = straightLine(2, 20, 1200);
    driftOff(log, 2, 130, 1600, 1400);
    log.patches.push_back(asked(patch(300, 1800, true, false)));
    EXPECT_EQ(reachedFrom(log), 1180);
    const QImage picture = debriefPicture(log, sweptRects(log));
    EXPECT_EQ(mapPixel(picture, 95, 1500), mapColour::stripGap);
    EXPECT_EQ(mapPixel(picture, 48, 1190), mapColour::swept);
    std::set<QRgb> ahead;
    for (int y = 300; y < 1170; y += 4) {
        for (int x : {48, 56, 64, 72, 88, 96, 104, 112}) {  // clear of the lanes' edges
            ahead.insert(mapPixel(picture, x, y));
        }
    }
    EXPECT_EQ(ahead, (std::set<QRgb>{mapColour::ground, mapColour::unreachedHatch}));
    // The ring around the cross, 5 map px left of the patch; a patch not asked for has none.
    EXPECT_EQ(mapPixel(picture, 300, 1800), mapColour::missedSeen);
    EXPECT_NE(mapPixel(picture, 300 - 20.5, 1800), mapColour::ground);
    log.patches.back().sprayAsked = false;
    EXPECT_EQ(mapPixel(debriefPicture(log, sweptRects(log)), 300 - 20.5, 1800), mapColour::ground);

    RunLog none;
    none.team.members = 1;
    EXPECT_EQ(reachedFrom(none), std::nullopt);
}

TEST(DebriefMap, AnEmptyRunDrawsBareGround) {
    RunLog log;
    log.team.strip = {60, 60};
    const QImage picture = debriefPicture(log, sweptRects(log));
    for (int y = 0; y < kMapFieldBottom - kMapFieldTop; y += 37) {
        for (int x = 0; x < kFieldWidth; x += 13) {
            ASSERT_EQ(mapPixel(picture, x, kMapFieldTop + y), mapColour::ground) << x << ", " << y;
        }
    }
}

// --- The window, behind the results --------------------------------------------------------

TEST(Debrief, OpensOnceFromItsButtonBesideEndAndComesToTheFrontAgain) {
    auto run = startRun(12, Choice{.team = "optFive", .cont = true, .sight = 15});
    run.tick(300);
    run.click("cmdNext");
    QWidget* results = run.chain->top();
    auto* button = test::control<QPushButton>(results, "cmdDebrief");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Debrief");
    EXPECT_EQ(button->geometry(), QRect(584, 528, 81, 33));
    EXPECT_EQ(test::captionsCutOff(results), std::vector<std::string>{});

    test::click(results, "cmdDebrief");
    QWidget* debrief = run.chain->top();
    ASSERT_EQ(debrief->objectName(), "Debrief");
    EXPECT_EQ(debrief->windowTitle(), "Debrief");
    EXPECT_FALSE(debrief->isModal());
    EXPECT_TRUE(results->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(debrief->size(), QSize(kClientWidth, kClientHeight));
    EXPECT_EQ(test::control(debrief, "lblScale")->width(), 50);  // 100 m on the map
    EXPECT_EQ(test::text(debrief, "lblScale"), "100 m");
    const QImage picture = static_cast<Debrief*>(debrief)->picture();
    const std::string swept = test::text(debrief, "txtSwept");

    run.tick(200);
    test::click(results, "cmdDebrief");
    EXPECT_EQ(run.chain->top(), debrief);
    EXPECT_EQ(run.chain->windows().size(), 6u);
    EXPECT_EQ(static_cast<Debrief*>(debrief)->picture(), picture);
    EXPECT_EQ(test::text(debrief, "txtSwept"), swept);
}

TEST(Debrief, ClosingItClosesOnlyItAndDebriefOpensItAgain) {
    auto run = startRun(12, Choice{.vehicle = true, .team = "optOne", .sight = 20});
    run.tick(50);
    run.click("cmdNext");
    QWidget* results = run.chain->top();
    test::click(results, "cmdDebrief");
    QWidget* debrief = run.chain->top();
    const QImage picture = static_cast<Debrief*>(debrief)->picture();
    debrief->close();
    EXPECT_FALSE(run.chain->ended());
    EXPECT_FALSE(debrief->isVisible());
    for (QWidget* w : run.chain->windows()) {
        EXPECT_EQ(w->isVisible(), w != debrief) << w->objectName().toStdString();
    }
    test::click(results, "cmdDebrief");
    EXPECT_TRUE(debrief->isVisible());
    EXPECT_EQ(run.chain->top(), debrief);
    EXPECT_EQ(static_cast<Debrief*>(debrief)->picture(), picture);
}

// Whole runs of every organisation with a trainee spraying what shows: the debrief's
// figures agree with the results where both show the same thing, and the strip's patches
// are each found, missed though seen or missed never seen.
using Organisation = test::OrganisationCase;

class DebriefAfterRun : public ::testing::TestWithParam<Organisation> {};

std::string tracksCaption(const Choice& choice) {
    std::string text = choice.vehicle ? "Each vehicle's track in its colour"
                                      : "Each searcher's track in its colour";
    return choice.sprayer ? text + "; the dedicated sprayer's dashed grey" : text;
}

TEST_P(DebriefAfterRun, AgreesWithTheResultsAndCaptionsFit) {
    const Organisation& o = GetParam();
    auto run = startRun(77, o.choice);
    test::playWithTrainee(run, 2060, o.members);
    if (run.chain->top() == run.screen) {
        run.click(run.screen->findChild<QPushButton*>(QStringLiteral("cmdNext")) ? "cmdNext"
                                                                                 : "cmdContinue");
    }
    QWidget* results = test::windowNamed(*run.chain, "Result5");
    ASSERT_NE(results, nullptr);
    test::click(results, "cmdDebrief");
    QWidget* debrief = run.chain->top();
    ASSERT_EQ(debrief->objectName(), "Debrief");
    EXPECT_EQ(test::captionsCutOff(debrief), std::vector<std::string>{});
    EXPECT_EQ(test::text(debrief, "lblKeyTracks"), tracksCaption(o.choice));

    const auto number = [&](QWidget* w, const char* name) {
        return std::stoi(test::text(w, name));
    };
    EXPECT_GT(number(results, "txtCont"), 0) << "the trainee found nothing";
    EXPECT_EQ(number(debrief, "txtInStrip"), number(results, "txtPatches"));
    EXPECT_EQ(number(debrief, "txtFoundIn") + number(debrief, "txtFoundOut"),
              number(results, "txtCont"));
    EXPECT_EQ(number(debrief, "txtFoundOut"), number(results, "txtOutside"));
    EXPECT_EQ(test::text(debrief, "txtStripShare"), test::text(results, "txtPerc") + " %");
    EXPECT_EQ(number(debrief, "txtFoundIn") + number(debrief, "txtMissedSeen") +
                  number(debrief, "txtMissedUnseen"),
              number(debrief, "txtInStrip"));
    const int swept = number(debrief, "txtSwept");
    EXPECT_GT(swept, 0);
    EXPECT_LE(swept, 100);
}

INSTANTIATE_TEST_SUITE_P(OnMain, DebriefAfterRun, ::testing::ValuesIn(test::organisationCases()),
                         test::caseName);

// Runs the selection screen lets through without a team or a sight: an empty map and
// dashes, no crash.
TEST(Debrief, DegenerateRunsShowDashes) {
    for (const Choice& choice :
         {Choice{}, Choice{.team = "optFive"}, Choice{.team = "", .sight = 10},
          Choice{.vehicle = true, .team = ""}, Choice{.vehicle = true, .team = "optTwo"}}) {
        auto run = startRun(5, choice);
        run.tick(2100);
        if (run.chain->top() == run.screen) {
            run.click(run.screen->findChild<QPushButton*>(QStringLiteral("cmdNext"))
                          ? "cmdNext"
                          : "cmdContinue");
        }
        QWidget* results = test::windowNamed(*run.chain, "Result5");
        ASSERT_NE(results, nullptr);
        test::click(results, "cmdDebrief");
        QWidget* debrief = run.chain->top();
        ASSERT_EQ(debrief->objectName(), "Debrief");
        EXPECT_EQ(test::text(debrief, "txtSwept"), "-");
        EXPECT_EQ(test::text(debrief, "txtSeenShare"), "-");
        EXPECT_EQ(test::text(debrief, "txtInStrip"), test::text(results, "txtPatches"));
        EXPECT_EQ(test::captionsCutOff(debrief), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace vornell
