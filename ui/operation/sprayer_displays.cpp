/*
 * Makes a caption and a box for each of two displays, at places the caller chooses, then ties each
 * pair to its value through the screen's bindings. The widgets must exist before they are bound,
 * and the screen must already be constructed, since its bindings are used here.
 */
#include "ui/operation/sprayer_displays.h"

#include <QCoreApplication>
#include <QLabel>

#include "ui/operation/operation_screen.h"
#include "ui/widgets/display_box.h"
#include "ui/widgets/frame.h"

namespace vornell {

namespace {

constexpr Look kDisplayLabel{.points = 9.75, .bold = true};
constexpr Look kDisplayBox{.points = 9.75};

}  // namespace

// A free function has no tr(), so the translation context is spelled out; changing that string
// would detach these texts from their existing translations.
void addSprayerDisplays(OperationScreen& screen, const SprayerDisplayPlaces& places) {
    QLabel* lblHalt =
        addLabel(&screen, "lblHalt",
                 QCoreApplication::translate("vornell::SprayerDisplays", "Sprayer moving"),
                 places.lblHalt, kDisplayLabel);
    DisplayBox* txthalt = addTextBox(
        &screen, "txthalt", QCoreApplication::translate("vornell::SprayerDisplays", "Halt"),
        places.txthalt, kDisplayBox);
    QLabel* lblSpraying =
        addLabel(&screen, "lblSpraying",
                 QCoreApplication::translate("vornell::SprayerDisplays", "Sprayer spraying"),
                 places.lblSpraying, kDisplayLabel);
    DisplayBox* txtSpraying = addTextBox(
        &screen, "txtSpraying", QCoreApplication::translate("vornell::SprayerDisplays", "Spray"),
        places.txtSpraying, kDisplayBox);
    // The values come from the screen's own bindings, so no second set of halt and spraying values
    // is kept here.
    ControlBindings& bindings = screen.bindings();
    bindings.bindDisplay(lblHalt, txthalt, bindings.values().halt);
    bindings.bindDisplay(lblSpraying, txtSpraying, bindings.values().spraying);
}

}  // namespace vornell
