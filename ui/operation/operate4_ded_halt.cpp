/*
 * Sets up the foot screen for Organisation::DedicatedHalt and adds a third motion option and the
 * sprayer displays. The base constructor places and binds the common controls from screenLayout()
 * before the body adds the rest. Stay shares one motion value with Move and Align, so read()
 * reports whichever of the three is checked.
 */
#include "ui/operation/operate4_ded_halt.h"

#include <QCoreApplication>
#include <QRadioButton>

#include "core/engine/view_places.h"
#include "ui/operation/sprayer_displays.h"
#include "ui/widgets/frame.h"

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
    l.showCaption = QCoreApplication::translate("vornell::FootScreen", "Show All");
    l.optMove = {664, 120, 57, 33};
    l.optAlign = {728, 120, 49, 33};
    // The sixth steering row ends at y 449, just above the sprayer boxes that start at 456.
    l.rows = standardRows(664, 728, 168, 264, {672, 712, 752}, {672, 712, 752});
    l.lblOver = viewPlaces(Organisation::DedicatedHalt).endNotice;
    l.overText = QCoreApplication::translate("vornell::FootScreen", "Search Ended");
    l.next = {704, 536, 65, 33};
    l.nextName = QStringLiteral("cmdContinue");
    l.nextLook = {.points = 9.75, .bold = true};
    l.scaleBar = viewPlaces(Organisation::DedicatedHalt).scaleBar;
    return l;
}

}  // namespace

operate4DedHalt::operate4DedHalt(SimulationState& s, Rng& rng)
    : FootScreen(s, rng, Organisation::DedicatedHalt, screenLayout()) {
    // A radio button of the window like Move and Align, so the three form one group.
    QRadioButton* optStay = addOption(this, "optStay", tr("Stay"), {664, 80, 49, 33},
                                      {.back = Qt::black, .text = Qt::white});
    // Unlike Move and Align, Stay is bound with a visibility flag, so show() hides or shows it as
    // stayVisible says.
    bindings_.bindOption(optStay, Motion::Stay, &controls_.stayVisible);
    addSprayerDisplays(*this,
                       {.lblHalt = viewPlaces(Organisation::DedicatedHalt).haltDisplay,
                        .txthalt = {744, 456, 41, 25},
                        .lblSpraying = viewPlaces(Organisation::DedicatedHalt).sprayingDisplay,
                        .txtSpraying = {744, 488, 41, 25}});
    // Comes last because it looks up optStay for its key and connects the buttons that exist by
    // then.
    addAids();
}

}  // namespace vornell
