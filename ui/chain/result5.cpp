#include "ui/chain/result5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/engine/result_texts.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/language.h"

namespace vornell {

Result5::Result5(SimulationState& s) : s_(s) {
    setupWindow(*this, QStringLiteral("Result5"), tr("Results"), colour::windowFace);
    const auto figure = [this](const char* label, const char* caption, QRect labelPlace,
                               const char* box, const char* initial, QPoint boxPlace) {
        addLabel(this, label, tr(caption), labelPlace);
        QLineEdit* shown = addTextBox(this, box, initial, QRect(boxPlace, QSize(81, 33)));
        shown->setAccessibleName(tr(caption).simplified());
        return shown;
    };
    txtArea_ = figure("lblarea", QT_TR_NOOP("Area searched - ha"), {152, 24, 113, 25}, "txtArea",
                      "areasch", {280, 24});
    txtPatches_ = figure("lblSearched", QT_TR_NOOP("Number of patches in searched area"),
                         {152, 72, 105, 33}, "txtPatches", "NumPatcch", {280, 72});
    txtTime_ = figure("lblTime", QT_TR_NOOP("Time taken - min"), {152, 128, 105, 33}, "txtTime",
                      "Time sch", {280, 128});
    txtCont_ = figure("lblCont", QT_TR_NOOP("Patches found/sprayed"), {152, 184, 105, 33},
                      "txtCont", "Ptch cont", {280, 184});
    txtOutside_ = figure("lblOutside", QT_TR_NOOP("Patches sprayed outside search strip"),
                         {392, 184, 89, 41}, "txtOutside", "outside", {504, 192});
    // Three lines of caption need more than the other captions' 33 px: the box beside it
    // stays where it is.
    txtPerc_ = figure("lblPercont", QT_TR_NOOP("Patches in search area found/sprayed %"),
                      {152, 236, 105, 41}, "txtPerc", "% Cont", {280, 240});
    txtTimesqkm_ = figure("lblTimekm", QT_TR_NOOP("  Time to search/spray 1 sq km - min"),
                          {48, 336, 113, 33}, "txtTimesqkm", "Time sq km", {64, 384});
    txtRepos_ = figure("lblRepos", QT_TR_NOOP("Time taken  repositioning  -  min"),
                       {192, 336, 113, 33}, "txtRepos", "Repos", {208, 384});
    txtTotTime_ = figure("lblTotTime", QT_TR_NOOP("Total time - min"), {336, 336, 113, 33},
                         "txtTotTime", "Total", {352, 384});
    txtDensity2_ = figure("lblDensity", QT_TR_NOOP("     Patch density   - no/sq km"),
                          {480, 336, 113, 33}, "txtDensity2", "density2", {496, 384});
    txtPest_ = figure("lblPest", QT_TR_NOOP("Pesticide required - l"), {624, 336, 113, 33},
                      "txtPest", "Pesticide", {640, 384});
    // The field code stands in the free bottom-left corner, on the buttons' row.
    addLabel(this, "lblCode", tr("Field code"), {48, 528, 81, 33});
    txtCode_ =
        addTextBox(this, "txtCode", QString(), {136, 528, 97, 33}, {.points = 9.75, .bold = true});
    txtCode_->setAccessibleName(tr("Field code"));
    // Beside the first figures, in room the figures leave free down to the row of "Patches
    // sprayed outside search strip"; hidden unless a run ended short of the end of the strip.
    lblShortRun_ = addLabel(this, "lblShortRun", "", {392, 24, 369, 121});
    lblShortRun_->hide();
    auto* end = addButton(this, "cmdEnd", tr("End"), {680, 528, 81, 33}, {.points = 9.75});
    connect(end, &QPushButton::clicked, this, &Result5::endClicked);
    auto* debrief =
        addButton(this, "cmdDebrief", tr("Debrief"), {584, 528, 81, 33}, {.points = 9.75});
    connect(debrief, &QPushButton::clicked, this, &Result5::debriefClicked);
    // The session's buttons stand in the free places of the bottom rows.
    struct SessionButton {
        const char* name = nullptr;
        const char* caption = nullptr;
        QRect place;
        void (Result5::*clicked)() = nullptr;
    };
    const SessionButton session[] = {
        {"cmdNewRun", QT_TR_NOOP("New run"), {248, 528, 81, 33}, &Result5::newRunClicked},
        {"cmdRuns", QT_TR_NOOP("Runs"), {336, 528, 81, 33}, &Result5::runsClicked},
        {"cmdSaveReport",
         QT_TR_NOOP("Save report..."),
         {552, 472, 113, 33},
         &Result5::saveReportClicked},
        {"cmdSaveCsv", QT_TR_NOOP("Save CSV..."), {680, 472, 81, 33}, &Result5::saveCsvClicked},
        // The run's own: in the free row beneath the first figures.
        {"cmdReplay", QT_TR_NOOP("Replay"), {552, 288, 113, 33}, &Result5::replayClicked},
        {"cmdSaveRun", QT_TR_NOOP("Save run..."), {680, 288, 81, 33}, &Result5::saveRunClicked},
    };
    for (const auto& b : session) {
        auto* button =
            addButton(this, QString::fromLatin1(b.name), tr(b.caption), b.place, {.points = 9.75});
        connect(button, &QPushButton::clicked, this, b.clicked);
    }
    auto* compare =
        addButton(this, "cmdCompare", tr("Compare"), {488, 528, 81, 33}, {.points = 9.75});
    compare->setToolTip(tr("Your run beside two reference crews on the same field"));
    connect(compare, &QPushButton::clicked, this, &Result5::compareClicked);
    clickOnReturn(this, {end});
    // Beside the last row of the first figures, in room they leave free; hidden until a run
    // that used an aid says so.
    lblAids_ = addLabel(this, "lblAids", QString(), {392, 240, 369, 33});
    lblAids_->hide();
    // Beneath the second figures' boxes, in room the rules' screen leaves free; hidden under
    // Sure, the rules' own way of seeing.
    lblDetection_ = addLabel(this, "lblDetection", QString(), {48, 424, 497, 33});
    lblDetection_->hide();
    addSaveStatus(this, {48, 464, 497, 49});
}

void Result5::showAids(const QString& note) {
    lblAids_->setText(note);
    lblAids_->setVisible(!note.isEmpty());
}

void Result5::showDetection(const QString& note) {
    lblDetection_->setText(note);
    lblDetection_->setVisible(!note.isEmpty());
}

void Result5::showFieldCode(const QString& code) {
    txtCode_->setText(code);
}

void Result5::load() {
    shown_ = computeResults(s_);
    storeResults(s_, shown_);
    const ResultTexts r = resultTexts(shown_);
    txtArea_->setText(r.area);
    txtPatches_->setText(r.patches);
    txtCont_->setText(r.cont);
    txtPerc_->setText(numberInLocale(r.perc));
    txtTime_->setText(r.time);
    txtTimesqkm_->setText(r.timeSqKm);
    txtOutside_->setText(r.outside);
    txtDensity2_->setText(r.density);
    txtPest_->setText(numberInLocale(r.pest));
    txtRepos_->setText(r.repos);
    txtTotTime_->setText(r.total);
}

void Result5::showShortRun(int reachedPercent) {
    reached_ = reachedPercent;
    const QString text = shortRunText(reachedPercent, shown_);
    lblShortRun_->setText(text);
    lblShortRun_->setAccessibleName(text);
    // As tall as its lines need, within the room it has.
    const int room = 121;
    const int wanted = lblShortRun_->heightForWidth(lblShortRun_->width()) + 8;
    lblShortRun_->resize(lblShortRun_->width(), std::clamp(wanted, 41, room));
    lblShortRun_->setVisible(!text.isEmpty());
}

}  // namespace vornell
