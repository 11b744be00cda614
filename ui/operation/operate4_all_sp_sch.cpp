/*
 * Sets up the foot screen for Organisation::AllSprayMoveOn with nothing of its own beyond the
 * layout, so the base constructor does all the building and binding.
 */
#include "ui/operation/operate4_all_sp_sch.h"

#include <QCoreApplication>

#include "core/engine/view_places.h"

namespace vornell {

namespace {

FootLayout screenLayout() {
    FootLayout l;
    l.lblsec = {672, 8, 57, 25};
    l.txtSec = {736, 8, 49, 25};
    l.lblMin = {672, 40, 57, 25};
    l.txtMin = {736, 40, 49, 25};
    l.chkShow = {688, 72, 81, 25};
    l.showCaption = QCoreApplication::translate("vornell::FootScreen", "ShowAll");
    l.optMove = {672, 104, 57, 33};
    l.optAlign = {736, 104, 49, 33};
    // Searcher 1's R box stands at x 744, 8 px left of those in the other rows.
    l.rows = standardRows(672, 736, 208, 304, {672, 712, 752}, {672, 712, 744});
    l.lblOver = viewPlaces(Organisation::AllSprayMoveOn).endNotice;
    l.overText = QCoreApplication::translate("vornell::FootScreen", "Search Ended Click Next");
    l.next = {712, 528, 65, 33};
    // addAids() finds the button for the Return key by this name, so it must stay cmdNext or
    // cmdContinue.
    l.nextName = QStringLiteral("cmdNext");
    l.nextLook = {.points = 9.75, .bold = true};
    l.scaleBar = viewPlaces(Organisation::AllSprayMoveOn).scaleBar;
    return l;
}

}  // namespace

Operate4AllSpSch::Operate4AllSpSch(SimulationState& s, Rng& rng)
    : FootScreen(s, rng, Organisation::AllSprayMoveOn, screenLayout()) {
    addAids();
}

}  // namespace vornell
