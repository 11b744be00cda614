/*
 * Lays out the screen and runs its tick as a fixed sequence of phases over the shared record s_.
 * Requests are handled first, and an active one ends the tick early. Otherwise the view is
 * cleared, the sprayer treats or walks home, and the clock and view move on. The outcomes that the
 * phases return decide when the Spray boxes are unchecked and when Stay is offered or withdrawn.
 */
#include "dedicated_sprayer/operate4_ded_halt.h"

#include <QLabel>
#include <QRadioButton>

#include "dedicated_sprayer/sprayer_phase.h"
#include "foot/setup.h"

namespace vornell {

namespace {

FootLayout screenLayout() {
    FootLayout l;
    l.lblsec = {664, 8, 57, 25};
    l.txtSec = {728, 8, 49, 25};
    l.lblMin = {664, 48, 57, 25};
    l.txtMin = {728, 48, 49, 25};
    // 65 px wide from x 728 would end 1 px past the window's right edge.
    l.chkShow = {728, 80, kClientWidth - 728, 33};
    l.showCaption = QStringLiteral("Show All");
    l.optMove = {664, 120, 57, 33};
    l.optAlign = {728, 120, 49, 33};
    l.rows = standardRows(664, 728, 168, 264, {672, 712, 752}, {672, 712, 752});
    l.lblOver = {608, 536, 81, 33};
    l.overText = QStringLiteral("Search Ended");
    l.next = {704, 536, 65, 33};
    l.nextName = QStringLiteral("cmdContinue");
    l.nextLook = {.points = 9.75, .bold = true};
    l.scaleBar = {24, 536, 200, 17};
    return l;
}

// The sprayer's standing point when the screen opens: 40 px (20 m) behind the line.
constexpr int kStartX = 150;
constexpr int kStartY = 240;

}  // namespace

operate4DedHalt::operate4DedHalt(SimulationState& s, Rng& rng)
    : FootScreen(s, rng, QStringLiteral("operate4DedHalt"),
                 QStringLiteral("Operate Dedicated sprayer Seachers halt"), screenLayout()),
      // A radio button of the window like Move and Align, so the three form one group.
      optStay_(addOption(this, "optStay", "Stay", {664, 80, 49, 33},
                         {.back = Qt::black, .text = Qt::white})),
      displays_(this, {.lblHalt = {608, 456, 129, 25},
                       .txthalt = {744, 456, 41, 25},
                       .lblSpraying = {608, 488, 129, 25},
                       .txtSpraying = {744, 488, 41, 25}}) {}

void operate4DedHalt::load() {
    selectMove();
    optStay_->hide();
    s_.sprayerX = kStartX;
    s_.sprayerY = kStartY;
    lblOver()->hide();
    footLoad(s_);
    hideParkedRows();
}

void operate4DedHalt::tick() {
    requestPhase();
    sprayTotalPhase(s_);
    // Returning before clearPhase leaves the last picture in place under whatever the request
    // phase draws. It also skips clockAndViewPhases, so on these ticks the clock boxes are
    // refreshed from requestPhase instead.
    if (haltTest()) {
        return;
    }
    clearPhase(canvas_);
    applyEndCheck(stripEndTest(s_));
    realignIfAsked(kSprayerRequests);
    sprayerPhaseShown();
    // Must follow sprayerPhaseShown, which selects Move again when no treatment is running; Stay
    // can therefore count here only during a treatment.
    stayTest(s_, optStay_->isChecked());
    sprayerDrawing(s_, canvas_);
    clockAndViewPhases();
}

ComingTick operate4DedHalt::comingTick() const {
    ComingTick coming = FootScreen::comingTick();
    coming.sprayClock = true;
    coming.viewBack = optStay_->isChecked() ? 1 : 0;
    return coming;
}

void operate4DedHalt::requestPhase() {
    SprayBoxes boxes{};
    for (int k = 1; k <= kSprayerRequests; ++k) {
        boxes[k] = sprayChecked(k);
    }
    const RequestOutcomes outcomes = sprayerRequestPhase(s_, boxes, canvas_, kHaltingRequests);
    for (int k = 1; k <= kSprayerRequests; ++k) {
        // The three flags are tested separately, so a single request can refresh the clock,
        // withdraw Stay and lose its check in the same tick.
        if (outcomes[k].served) {
            showClock();
        }
        if (outcomes[k].walked) {
            withdrawStay();
        }
        if (outcomes[k].ended) {
            setSprayChecked(k, false);
        }
    }
}

bool operate4DedHalt::haltTest() {
    if (displays_.showSprayTotal(s_.sprayTicksTotal)) {
        return true;
    }
    // No request is active: a box checked meanwhile, or left waiting, drops.
    uncheckAllSpray();
    return false;
}

void operate4DedHalt::sprayerPhaseShown() {
    const SprayerOutcome outcome = sprayerPhase(s_, kHaltingReturn);
    // treated is the number of the searcher whose patch is being treated and also the index of its
    // tick count; 0 means no treatment. The early return keeps the user's choice between Move and
    // Stay from one treatment tick to the next, since falling through would withdraw Stay at once.
    if (outcome.treated > 0) {
        displays_.showTreatment(s_.sprayerSprayTicks[outcome.treated]);
        optStay_->show();
        return;
    }
    withdrawStay();
    displays_.hideTreatment();
}

void operate4DedHalt::withdrawStay() {
    // Hiding a radio button does not deselect it. Without selecting Move, a hidden Stay would
    // still read as checked in tick and comingTick.
    selectMove();
    optStay_->hide();
}

}  // namespace vornell
