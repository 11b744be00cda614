#include "halting_line/operate4_all_sp_halt.h"

#include <QLabel>
#include <QLineEdit>

#include "foot/setup.h"

namespace vornell {

namespace {

FootLayout screenLayout() {
    FootLayout l;
    l.lblsec = {648, 8, 57, 25};
    l.txtSec = {720, 8, 49, 25};
    l.lblMin = {648, 40, 57, 25};
    l.txtMin = {720, 40, 49, 25};
    l.chkShow = {680, 80, 81, 33};
    l.showCaption = QStringLiteral("Show All");
    l.optMove = {656, 120, 57, 33};
    l.optAlign = {720, 120, 49, 33};
    // Spray boxes two to a line from y 168, L/A/R one row per searcher from y 264.
    l.rows = standardRows(656, 720, 168, 264, {656, 696, 736}, {656, 696, 736});
    l.lblOver = {584, 520, 81, 33};
    l.overText = QStringLiteral("Search Ended");
    l.next = {680, 520, 81, 33};
    l.nextName = QStringLiteral("cmdContinue");
    l.nextLook = {.points = 12, .bold = true};
    l.scaleBar = {32, 536, 200, 17};
    return l;
}

}  // namespace

operate4AllSpHalt::operate4AllSpHalt(SimulationState& s, Rng& rng)
    : FootScreen(s, rng, QStringLiteral("operate4AllSpHalt"),
                 QStringLiteral("Operate All spray Halt while spraying"), screenLayout()) {
    lblHalt_ =
        addLabel(this, "lblHalt", "Spray Move", {656, 464, 65, 41}, {.points = 12, .bold = true});
    txthalt_ = addTextBox(this, "txthalt", "Halt", {728, 472, 41, 25}, {.points = 9.75});
}

void operate4AllSpHalt::load() {
    selectMove();
    hideHaltDisplay();
    lblOver()->hide();
    footLoad(s_);
    hideParkedRows();
}

void operate4AllSpHalt::tick() {
    sprayPhases();
    haltCountPhase(s_);
    if (!haltTestGoesOn()) {
        return;
    }
    clearPhase(canvas_);
    realignIfAsked();
    applyEndCheck(secondEndCheck(s_));
    clockAndViewPhases();
}

ComingTick operate4AllSpHalt::comingTick() const {
    ComingTick coming = FootScreen::comingTick();
    coming.sprayClock = true;
    return coming;
}

void operate4AllSpHalt::sprayPhases() {
    for (int k = 1; k <= kSearchers; ++k) {
        if (!sprayChecked(k)) {
            continue;
        }
        const bool ended = haltingSprayPhase(s_, k, canvas_);
        showClock();
        if (ended) {
            setSprayChecked(k, false);
        }
    }
}

bool operate4AllSpHalt::haltTestGoesOn() {
    switch (haltTest(s_)) {
        case LineState::Halted:
            // The view keeps its last picture, and the grey markers of this tick's finds.
            showHaltDisplay();
            return false;
        case LineState::Released:
            uncheckAllSpray();
            hideHaltDisplay();
            txthalt_->setText(QStringLiteral("0"));
            return true;
        case LineState::Moving:
            // Two equal leading countdowns end together without a release: the display
            // would otherwise go on showing their last count over a moving line.
            hideHaltDisplay();
            applyEndCheck(firstEndCheck(s_));
            return true;
    }
    return true;
}

void operate4AllSpHalt::showHaltDisplay() {
    showNumber(txthalt_, s_.sprayTicksTotal);
    lblHalt_->show();
    txthalt_->show();
}

void operate4AllSpHalt::hideHaltDisplay() {
    lblHalt_->hide();
    txthalt_->hide();
}

// The run is over once the tick has shown the results: TimeMove stops after this tick, so
// the view keeps its last picture, no counter runs on toward its limit and the results stay
// on top. Next still brings them to the front.
void operate4AllSpHalt::showResultsFromTick() {
    emit resultsRequested();
    timeMove().stop();
}

}  // namespace vornell
