/*
 * Sets up the foot screen for Organisation::AllSprayHalt and adds a captioned halt display.
 * screenLayout() is evaluated first and handed to the base constructor, which builds and binds the
 * common controls; the body then adds the display.
 */
#include "ui/operation/operate4_all_sp_halt.h"

#include <QCoreApplication>
#include <QLabel>

#include "core/engine/view_places.h"

namespace vornell {

namespace {

FootLayout screenLayout() {
    FootLayout l;
    const ViewPlaces& over = viewPlaces(Organisation::AllSprayHalt);
    l.lblsec = over.clockCaptions[0];
    l.txtSec = {720, 8, 49, 25};
    l.lblMin = over.clockCaptions[1];
    l.txtMin = {720, 40, 49, 25};
    l.chkShow = {680, 80, 81, 33};
    // A free function has no tr() of its own, so the translation context is named.
    l.showCaption = QCoreApplication::translate("vornell::FootScreen", "Show All");
    l.optMove = {656, 120, 57, 33};
    l.optAlign = {720, 120, 49, 33};
    // Spray boxes two to a line from y 168, L/A/R one row per searcher from y 264.
    l.rows = standardRows(656, 720, 168, 264, {656, 696, 736}, {656, 696, 736});
    l.lblOver = over.endNotice;
    l.overText = QCoreApplication::translate("vornell::FootScreen", "Search Ended");
    l.next = {680, 520, 81, 33};
    l.nextName = QStringLiteral("cmdContinue");
    l.nextLook = {.points = 12, .bold = true};
    l.scaleBar = over.scaleBar;
    return l;
}

}  // namespace

operate4AllSpHalt::operate4AllSpHalt(SimulationState& s, Rng& rng)
    : FootScreen(s, rng, Organisation::AllSprayHalt, screenLayout()) {
    // The sixth steering row ends at y 264 + 32 * 5 + 25 = 449, which leaves the halt display room
    // from 464.
    lblHalt_ = addLabel(this, "lblHalt", tr("Spray Move"), {656, 464, 65, 41},
                        {.points = 12, .bold = true});
    txthalt_ = addTextBox(this, "txthalt", tr("Halt"), {728, 472, 41, 25}, {.points = 9.75});
    bindings_.bindDisplay(lblHalt_, txthalt_, controls_.halt);
    addAids();
}

}  // namespace vornell
