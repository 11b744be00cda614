#include "dedicated_sprayer/operate4_ded_sch.h"

#include <QCheckBox>
#include <QLabel>

#include "dedicated_sprayer/sprayer_phase.h"
#include "operation/setup.h"

namespace vornell {

namespace {

// Row 6 exists but is never shown: its boxes stand apart, all captioned "Check1".
SearcherRowPlaces hiddenRowSix() {
    return {.spray = {512, 128, 81, 33},
            .l = {512, 208, 49, 33},
            .a = {512, 288, 49, 33},
            .r = {512, 248, 49, 33},
            .caption = QStringLiteral("Check1")};
}

FootLayout screenLayout() {
    FootLayout l;
    l.lblsec = {672, 8, 57, 25};
    l.txtSec = {736, 8, 49, 25};
    l.lblMin = {672, 48, 57, 25};
    l.txtMin = {736, 48, 49, 25};
    // 65 px wide from x 736 would reach past the window's right edge and cut "Show All"
    // off there; held inside the window the caption wraps onto two lines instead.
    l.chkShow = {736, 80, kClientWidth - 736, 33};
    l.showCaption = QStringLiteral("Show All");
    l.optMove = {672, 120, 57, 33};
    l.optAlign = {736, 120, 49, 33};
    l.rows = standardRows(672, 736, 168, 264, {672, 712, 752}, {672, 712, 752});
    l.rows[6] = hiddenRowSix();
    l.lblOver = {584, 512, 121, 33};
    l.overText = QStringLiteral("Search Ended Click Next");
    l.next = {712, 512, 65, 33};
    l.nextName = QStringLiteral("cmdContinue");
    l.nextLook = {.points = 9.75, .bold = true};
    l.scaleBar = {24, 528, 200, 17};
    return l;
}

QRect stayPlace(int k) {
    return k == kSearchers ? QRect(512, 168, 81, 33) : QRect(616, 264 + 32 * (k - 1), 49, 25);
}

// The sprayer's standing point when the screen opens, 10 px ahead of its home y, and the
// x it heads for until the line gives it one.
constexpr int kStartX = 150;
constexpr int kStartY = 210;
constexpr int kStartHomeX = 200;

}  // namespace

operate4DedSch::operate4DedSch(SimulationState& s, Rng& rng)
    : FootScreen(s, rng, QStringLiteral("operate4DedSch"),
                 QStringLiteral("Operate Dedicated sprayer-searchers move."), screenLayout()),
      displays_(this, {.lblHalt = {608, 432, 129, 25},
                       .txthalt = {744, 432, 41, 25},
                       .lblSpraying = {608, 472, 129, 25},
                       .txtSpraying = {744, 472, 41, 25}}) {
    for (int k = 1; k <= kSearchers; ++k) {
        stay_[k] =
            addCheckBox(this, "chkStay" + QString::number(k),
                        k == kSearchers ? QStringLiteral("Check1") : QStringLiteral("Stay"),
                        stayPlace(k), {.back = rowSprayColour(k), .text = rowCaptionColour(k)});
        // Tab visits a row's Stay box right after its Spray box.
        setTabOrder(sprayBox(k), stay_[k]);
    }
}

void operate4DedSch::load() {
    // Row 6 is never shown, whatever the team.
    for (int which = 0; which < 3; ++which) {
        steerBox(kSearchers, which)->hide();
    }
    sprayBox(kSearchers)->hide();
    stayBoxTrim();
    selectMove();
    s_.sprayerHomeX = kStartHomeX;
    s_.sprayerX = kStartX;
    s_.sprayerY = kStartY;
    lblOver()->hide();
    footLoad(s_);
    hideParkedRows();
}

void operate4DedSch::tick() {
    stayBoxTrim();
    clearPhase(canvas_);
    requestPhase();
    // The end-of-search test is made only on the ticks of an active request.
    if (sprayTotalShown() && endOfSearchReached(s_)) {
        showEndNotice();
    }
    stayAndCatchUpPhase(s_, stayBoxes());
    if (realignIfAsked()) {
        realignSprayer(s_);
    }
    applyEndCheck(stripEndTest(s_));  // the results hand-over
    // While a request is active the standing point is left alone: it marches with the line.
    if (!requestActive(s_)) {
        sprayerPhaseShown();
    }
    sprayerDrawing(s_, canvas_);
    clockAndViewPhases();
}

void operate4DedSch::stayBoxTrim() {
    for (int k = lastServedSearcher(s_) + 1; k <= kSearchers; ++k) {
        stay_[k]->hide();
    }
}

void operate4DedSch::requestPhase() {
    SprayBoxes boxes{};
    for (int k = 1; k <= kSprayerRequests; ++k) {
        boxes[k] = sprayChecked(k);
    }
    const RequestOutcomes outcomes = sprayerRequestPhase(s_, boxes, canvas_, kMovingRequests);
    for (int k = 1; k <= kSprayerRequests; ++k) {
        if (outcomes[k].served) {
            stayBoxesForServed(k);
        }
        if (outcomes[k].ended) {
            setSprayChecked(k, false);
        }
    }
}

void operate4DedSch::stayBoxesForServed(int k) {
    for (int v = 1; v <= lastServedSearcher(s_); ++v) {
        if (v == k) {
            stay_[v]->hide();
            stay_[v]->setChecked(false);
        } else {
            stay_[v]->show();
        }
    }
}

bool operate4DedSch::sprayTotalShown() {
    sprayTotalPhase(s_);
    if (displays_.showSprayTotal(s_.sprayTicksTotal)) {
        return true;
    }
    uncheckAllSpray();
    return false;
}

void operate4DedSch::sprayerPhaseShown() {
    const SprayerOutcome outcome = sprayerPhase(s_, kMovingReturn);
    if (outcome.treated > 0) {
        displays_.showTreatment(s_.sprayerSprayTicks[outcome.treated]);
        if (outcome.treated <= lastServedSearcher(s_)) {
            stay_[outcome.treated]->show();
        }
        return;
    }
    displays_.hideTreatment();
}

StayBoxes operate4DedSch::stayBoxes() const {
    StayBoxes stay{};
    for (int k = 1; k <= kSprayerRequests; ++k) {
        stay[k] = stay_[k]->isChecked();
    }
    return stay;
}

}  // namespace vornell
