/*
 * Runs the vehicle search screen on the state s_, which it shares with the phase functions. The
 * constructor makes the controls, load() fits them to the vehicles in use and sets up the field,
 * and tick() then handles stop requests, the clock and the drawing, in that order. The check boxes
 * are read by polling, so a change to one takes effect at the next tick.
 */
#include "vehicle/vehicle4.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foot/foot_screen.h"
#include "foot/phases.h"
#include "foot/setup.h"
#include "platform/frame.h"
#include "vehicle/vehicle_phases.h"

namespace vornell {

Vehicle4::Vehicle4(SimulationState& s, Rng& rng)
    : OperationScreen(s, rng, QStringLiteral("Vehicle4"),
                      QStringLiteral("Vehicle search and spray"), kTickMs) {
    addLabel(this, "lblMin", "Minutes", {712, 16, 57, 25});
    txtMin_ = addTextBox(this, "txtMin", "min", {720, 48, 49, 25});
    // addTextBox() leaves the object name "txtMin" as the accessible name, so a readable one is
    // set here.
    txtMin_->setAccessibleName(QStringLiteral("Minutes"));
    addLabel(this, "lblsec", "Seconds", {712, 88, 57, 25});
    txtSec_ = addTextBox(this, "txtSec", "sec", {720, 120, 49, 25});
    txtSec_->setAccessibleName(QStringLiteral("Seconds"));
    chkShow_ = addCheckBox(this, "chkShow", "ShowAll", {712, 240, 65, 25});
    optMove_ = addOption(this, "optMove", "Move", {712, 272, 57, 33});
    // Entry 0 is padding that lets k be the vehicle number; spray_[0] stays null, which is why
    // loops over the boxes start at 1.
    const std::array<int, 3> sprayTop{0, 320, 360};
    for (int k = 1; k <= 2; ++k) {
        spray_[k] = addCheckBox(this, "chk" + QString::number(k) + "Spray", "Spray",
                                {712, sprayTop[k], 49, 25},
                                {.back = rowSprayColour(k), .text = rowCaptionColour(k)});
    }
    lblOver_ = addLabel(this, "lblOver", "Search Ending - Prepare click Next", {688, 432, 89, 73},
                        {.points = 9.75, .bold = true});
    auto* next = addButton(this, "cmdNext", "Next", {696, 520, 65, 33}, {.points = 9.75});
    connect(next, &QPushButton::clicked, this, &OperationScreen::resultsRequested);
    addLabel(this, "Label1", "100 m", {440, 528, 200, 17}, {.back = Qt::black, .text = Qt::white});
}

void Vehicle4::load() {
    optMove_->setChecked(true);
    optMove_->hide();
    lblOver_->hide();
    placePatchesOnClumps(s_);
    placeVehicles(s_);
    // With one vehicle in use this hides box 2; with two the loop does not run.
    for (int k = vehiclesInUse(s_) + 1; k <= 2; ++k) {
        spray_[k]->hide();
    }
    countPatchesInVehicleStrip(s_);
    startView(s_);
}

void Vehicle4::tick() {
    reanchorPhase(s_);
    stopIfAsked(1);
    stopIfAsked(2);
    if (endNoticeDue(s_)) {
        lblOver_->show();
    }
    clearPhase(canvas_);
    vehicleClockPhase(s_);
    showClock();
    scatterDrawingPhase(s_, canvas_);
    clumpDrawingPhase(s_, canvas_);
    vehicleDrawingPhase(s_, canvas_);
    vehiclePatchDrawingPhase(s_, canvas_, chkShow_->isChecked());
}

ComingTick Vehicle4::comingTick() const {
    // Reads the boxes without clearing them; that is left to stopIfAsked() during the tick.
    ComingTick coming{.viewBack = kReanchorY - kVehicleStartY};
    for (int k = 1; k <= 2; ++k) {
        coming.spraying[k] = spray_[k]->isChecked();
    }
    return coming;
}

// A vehicle not in use has its box hidden and never stops.
void Vehicle4::stopIfAsked(int k) {
    // The order of the tests matters: stopPhase() is called only for a vehicle in use whose box is
    // checked. If it returns false the box stays checked, and the request is made again at the
    // next tick.
    if (k <= vehiclesInUse(s_) && spray_[k]->isChecked() && stopPhase(s_, k)) {
        spray_[k]->setChecked(false);
    }
}

void Vehicle4::showClock() {
    showNumber(txtSec_, s_.elapsedSeconds);
    showNumber(txtMin_, s_.elapsedMinutes);
}

}  // namespace vornell
