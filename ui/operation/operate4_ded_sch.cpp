#include "ui/operation/operate4_ded_sch.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <cstddef>

#include "core/engine/view_places.h"
#include "ui/operation/row_colours.h"
#include "ui/operation/sprayer_displays.h"
#include "ui/widgets/frame.h"

namespace vornell {

namespace {

// Row 6 exists but is never shown: its boxes stand apart, all captioned "Check1".
SearcherRowPlaces hiddenRowSix() {
    return {.spray = {512, 128, 81, 33},
            .l = {512, 208, 49, 33},
            .a = {512, 288, 49, 33},
            .r = {512, 248, 49, 33},
            .caption = QStringLiteral("Check1")};  // untranslated: never shown
}

FootLayout screenLayout() {
    FootLayout l;
    l.lblsec = {672, 8, 57, 25};
    l.txtSec = {736, 8, 49, 25};
    l.lblMin = {672, 48, 57, 25};
    l.txtMin = {736, 48, 49, 25};
    // 65 px wide from x 736 would reach past the window's right edge and cut "Show All"
    // off there; held inside the window the caption wraps onto two lines instead.
    l.chkShow = {736, 80, kClientWidth - 736, 33};
    l.showCaption = QCoreApplication::translate("vornell::FootScreen", "Show All");
    l.optMove = {672, 120, 57, 33};
    l.optAlign = {736, 120, 49, 33};
    l.rows = standardRows(672, 736, 168, 264, {672, 712, 752}, {672, 712, 752});
    l.rows[6] = hiddenRowSix();
    l.lblOver = viewPlaces(Organisation::DedicatedMoveOn).endNotice;
    l.overText = QCoreApplication::translate("vornell::FootScreen", "Search Ended Click Next");
    l.next = {712, 512, 65, 33};
    l.nextName = QStringLiteral("cmdContinue");
    l.nextLook = {.points = 9.75, .bold = true};
    l.scaleBar = viewPlaces(Organisation::DedicatedMoveOn).scaleBar;
    return l;
}

QRect stayPlace(int k) {
    return viewPlaces(Organisation::DedicatedMoveOn).stay[static_cast<std::size_t>(k)];
}

}  // namespace

operate4DedSch::operate4DedSch(SimulationState& s, Rng& rng)
    : FootScreen(s, rng, Organisation::DedicatedMoveOn, screenLayout()) {
    addSprayerDisplays(*this,
                       {.lblHalt = viewPlaces(Organisation::DedicatedMoveOn).haltDisplay,
                        .txthalt = {744, 432, 41, 25},
                        .lblSpraying = viewPlaces(Organisation::DedicatedMoveOn).sprayingDisplay,
                        .txtSpraying = {744, 472, 41, 25}});
    for (int k = 1; k <= kSearchers; ++k) {
        QCheckBox* stay =
            addCheckBox(this, "chkStay" + QString::number(k),
                        // untranslated: row 6 is never shown
                        k == kSearchers ? QStringLiteral("Check1") : tr("Stay"), stayPlace(k),
                        {.back = rowSprayColour(k), .text = rowCaptionColour(k)});
        bindings_.bindBox(stay, controls_.stay[k]);
        // Tab visits a row's Stay box right after its Spray box.
        setTabOrder(sprayBox(k), stay);
    }
    addAids();
}

}  // namespace vornell
