#include "dedicated_sprayer/sprayer_displays.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/frame.h"

namespace vornell {

namespace {

constexpr Look kDisplayLabel{.points = 9.75, .bold = true};
constexpr Look kDisplayBox{.points = 9.75};

}  // namespace

SprayerDisplays::SprayerDisplays(QWidget* screen, const SprayerDisplayPlaces& places)
    : lblHalt_(addLabel(screen, "lblHalt", "Sprayer moving", places.lblHalt, kDisplayLabel)),
      txthalt_(addTextBox(screen, "txthalt", "Halt", places.txthalt, kDisplayBox)),
      lblSpraying_(
          addLabel(screen, "lblSpraying", "Sprayer spraying", places.lblSpraying, kDisplayLabel)),
      txtSpraying_(addTextBox(screen, "txtSpraying", "Spray", places.txtSpraying, kDisplayBox)) {}

bool SprayerDisplays::showSprayTotal(int sprayTicksTotal) {
    if (sprayTicksTotal > 0) {
        lblHalt_->show();
        txthalt_->show();
        showNumber(txthalt_, sprayTicksTotal);
        return true;
    }
    lblHalt_->hide();
    txthalt_->hide();
    showNumber(txthalt_, 0);
    return false;
}

void SprayerDisplays::showTreatment(int ticksLeft) {
    lblSpraying_->show();
    txtSpraying_->show();
    showNumber(txtSpraying_, ticksLeft);
}

void SprayerDisplays::hideTreatment() {
    lblSpraying_->hide();
    txtSpraying_->hide();
}

}  // namespace vornell
