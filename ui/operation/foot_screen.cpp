/*
 * Builds the controls common to the foot screens from a layout and ties them to the values in
 * controls_. The constructor creates the widgets first and binds them afterwards, so that the
 * tick's read() and show() can reach them. The steering boxes also act on each other through their
 * toggled signals, which keeps at most one of a row checked after a click. Rows count from 1, and
 * entry 0 of each row array stays unused.
 */
#include "ui/operation/foot_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/operation/row_colours.h"

namespace vornell {

namespace {

// The order is shared: index 0, 1 or 2 here is also the index in steerX, in controls_.steer[k]
// and, one higher, in rows_[k].
constexpr std::array<const char*, 3> kSteerLetters{QT_TRANSLATE_NOOP("vornell::FootScreen", "L"),
                                                   QT_TRANSLATE_NOOP("vornell::FootScreen", "A"),
                                                   QT_TRANSLATE_NOOP("vornell::FootScreen", "R")};

}  // namespace

// Searcher 3 with sprayTop 168 and steerTop 264 gets a left Spray box at y 168 + 32 * (2 / 2) =
// 200 and steering boxes at y 264 + 32 * 2 = 328. The integer division puts searchers 1 and 2, 3
// and 4, 5 and 6 on common lines.
std::array<SearcherRowPlaces, kSearchers + 1> standardRows(int sprayLeft, int sprayRight,
                                                           int sprayTop, int steerTop,
                                                           std::array<int, 3> steerX,
                                                           std::array<int, 3> steerXRow1) {
    std::array<SearcherRowPlaces, kSearchers + 1> rows{};
    for (int k = 1; k <= kSearchers; ++k) {
        const int sprayY = sprayTop + 32 * ((k - 1) / 2);
        const int steerY = steerTop + 32 * (k - 1);
        const auto& xs = k == 1 ? steerXRow1 : steerX;
        rows[k] = {QRect(k % 2 == 1 ? sprayLeft : sprayRight, sprayY, 49, 25),
                   QRect(xs[0], steerY, 33, 25), QRect(xs[1], steerY, 33, 25),
                   QRect(xs[2], steerY, 33, 25), QString()};
    }
    return rows;
}

FootScreen::FootScreen(SimulationState& s, Rng& rng, Organisation o, const FootLayout& layout)
    : OperationScreen(s, rng, o) {
    addLabel(this, "lblsec", tr("Seconds"), layout.lblsec);
    txtSec_ = addTextBox(this, "txtSec", tr("sec"), layout.txtSec);
    txtSec_->setAccessibleName(tr("Seconds"));
    addLabel(this, "lblMin", tr("Minutes"), layout.lblMin);
    txtMin_ = addTextBox(this, "txtMin", tr("min"), layout.txtMin);
    txtMin_->setAccessibleName(tr("Minutes"));
    chkShow_ = addCheckBox(this, "chkShow", layout.showCaption, layout.chkShow);
    optMove_ = addOption(this, "optMove", tr("Move"), layout.optMove);
    optAlign_ = addOption(this, "optAlign", tr("Align"), layout.optAlign);

    for (int k = 1; k <= kSearchers; ++k) {
        const SearcherRowPlaces& places = layout.rows[k];
        const QString number = QString::number(k);
        const auto captionOr = [&places](const QString& standard) {
            return places.caption.isEmpty() ? standard : places.caption;
        };
        rows_[k][0] =
            addCheckBox(this, "chk" + number + "Spray", captionOr(tr("Spray")), places.spray,
                        {.back = rowSprayColour(k), .text = rowCaptionColour(k)});
        const std::array<QRect, 3> steerPlaces{places.l, places.a, places.r};
        for (int which = 0; which < 3; ++which) {
            // Searcher 1's A box carries a trailing space in its caption.
            QString letter = QString::fromLatin1(kSteerLetters[which]);
            // Only the caption is translated. The object name keeps the plain letter, because
            // addPlayKeys() looks the box up by a fixed name such as chk2L.
            const QString caption = tr(kSteerLetters[which]);
            const QString shown = k == 1 && which == 1 ? caption + ' ' : caption;
            QCheckBox* box =
                addCheckBox(this, "chk" + number + letter, captionOr(shown), steerPlaces[which],
                            {.back = rowColour(k), .text = rowCaptionColour(k)});
            rows_[k][1 + which] = box;
            // toggled, unlike clicked, also fires when code changes the box, and the rule in
            // steerClicked() depends on that.
            connect(box, &QCheckBox::toggled, this,
                    [this, k, which](bool checked) { steerClicked(k, which, checked); });
        }
    }

    lblOver_ =
        addLabel(this, "lblOver", layout.overText, layout.lblOver, {.points = 9.75, .bold = true});
    next_ = addButton(this, layout.nextName, tr("Next"), layout.next, layout.nextLook);
    // Binding follows creation because bindNumber() keeps the box's present text as the one to
    // return to when the value is empty.
    bindings_.bindNumber(txtSec_, controls_.seconds);
    bindings_.bindNumber(txtMin_, controls_.minutes);
    bindings_.bindShowAll(chkShow_);
    bindings_.bindOption(optMove_, Motion::Move);
    bindings_.bindOption(optAlign_, Motion::Align);
    for (int k = 1; k <= kSearchers; ++k) {
        bindings_.bindBox(rows_[k][0], controls_.spray[k]);
        for (int which = 0; which < 3; ++which) {
            bindings_.bindBox(rows_[k][1 + which], controls_.steer[k][which]);
        }
    }
    bindings_.bindShown(lblOver_, controls_.endNotice);
    connect(next_, &QPushButton::clicked, this, &OperationScreen::resultsRequested);
    addLabel(this, "Label1", "100 m", layout.scaleBar, {.back = Qt::black, .text = Qt::white});
}

// A change of one steering box clears the other two of its row, and each box so changed
// applies the same rule in turn: one click on a clear row checks the box, any click on a
// row with a checked box clears the row.
void FootScreen::steerClicked(int k, int which, bool) {
    // With A checked, a click on L checks L and clears A; A's own toggled signal then clears L,
    // and the row ends empty. It stops there because setChecked(false) on a clear box emits no
    // signal.
    for (int other = 0; other < 3; ++other) {
        if (other != which) {
            rows_[k][1 + other]->setChecked(false);
        }
    }
}

}  // namespace vornell
