/*
 * Lays out the two-vehicle screen in its constructor: each control is made at a fixed place and,
 * where it carries a value, tied to a field of the base class's controls_. Ticking, painting and
 * keys stay with the base class. The aids are added last, once every other control exists.
 */
#include "ui/operation/vehicle4.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/engine/view_places.h"
#include "ui/operation/row_colours.h"
#include "ui/widgets/display_box.h"
#include "ui/widgets/frame.h"

namespace vornell {

Vehicle4::Vehicle4(SimulationState& s, Rng& rng) : OperationScreen(s, rng, Organisation::Vehicles) {
    addLabel(this, "lblMin", tr("Minutes"), {712, 16, 57, 25});
    DisplayBox* txtMin = addTextBox(this, "txtMin", tr("min"), {720, 48, 49, 25});
    // The visible label is a separate widget, so the box is given a name of its own for screen
    // readers.
    txtMin->setAccessibleName(tr("Minutes"));
    addLabel(this, "lblsec", tr("Seconds"), {712, 88, 57, 25});
    DisplayBox* txtSec = addTextBox(this, "txtSec", tr("sec"), {720, 120, 49, 25});
    txtSec->setAccessibleName(tr("Seconds"));
    bindings_.bindNumber(txtSec, controls_.seconds);
    bindings_.bindNumber(txtMin, controls_.minutes);
    bindings_.bindShowAll(addCheckBox(this, "chkShow", tr("ShowAll"), {712, 240, 65, 25}));
    bindings_.bindOption(addOption(this, "optMove", tr("Move"), {712, 272, 57, 33}), Motion::Move,
                         &controls_.moveVisible);
    // Entry 0 is unused, so vehicle k reads its own top: 320 for the first box and 360 for the
    // second.
    const std::array<int, 3> sprayTop{0, 320, 360};
    for (int k = 1; k <= 2; ++k) {
        // For k = 1 this makes chk1Spray, black on pale cyan; for k = 2, chk2Spray, white on red.
        bindings_.bindBox(addCheckBox(this, "chk" + QString::number(k) + "Spray", tr("Spray"),
                                      {712, sprayTop[k], 49, 25},
                                      {.back = rowSprayColour(k), .text = rowCaptionColour(k)}),
                          controls_.spray[k]);
    }
    bindings_.bindShown(addLabel(this, "lblOver", tr("Search Ending - Prepare click Next"),
                                 {688, 432, 89, 73}, {.points = 9.75, .bold = true}),
                        controls_.endNotice);
    auto* next = addButton(this, "cmdNext", tr("Next"), {696, 520, 65, 33}, {.points = 9.75});
    // Signal to signal: a click only passes the request on, and ending the run is left to
    // endRun().
    connect(next, &QPushButton::clicked, this, &OperationScreen::resultsRequested);
    addLabel(this, "Label1", "100 m", viewPlaces(Organisation::Vehicles).scaleBar,
             {.back = Qt::black, .text = Qt::white});
    addAids();
}

}  // namespace vornell
