/*
 * Builds the two caption-and-box pairs on the caller's screen, at the caller's places but with
 * names, first texts and looks fixed here.
 */
#include "dedicated_sprayer/sprayer_displays.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/frame.h"

namespace vornell {

namespace {

constexpr Look kDisplayLabel{.points = 9.75, .bold = true};
constexpr Look kDisplayBox{.points = 9.75};

}  // namespace

SprayerDisplays addSprayerDisplays(QWidget* screen, const SprayerDisplayPlaces& places) {
    // Braces evaluate in order, so the widgets are created in the order written, which Qt also
    // takes as their default tab order.
    return {
        .lblHalt = addLabel(screen, "lblHalt", "Sprayer moving", places.lblHalt, kDisplayLabel),
        .txthalt = addTextBox(screen, "txthalt", "Halt", places.txthalt, kDisplayBox),
        .lblSpraying =
            addLabel(screen, "lblSpraying", "Sprayer spraying", places.lblSpraying, kDisplayLabel),
        .txtSpraying = addTextBox(screen, "txtSpraying", "Spray", places.txtSpraying, kDisplayBox)};
}

}  // namespace vornell
