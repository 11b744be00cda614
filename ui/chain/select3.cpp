/*
 * Lets the user set up a run as foot or vehicle and writes the choices into the shared
 * SimulationState. The constructor makes the controls and wires them, then load hides all but the
 * two opening buttons and the spacing note, and a click on Foot or Vehicle shows that way's
 * controls. Team, vehicle, sprayer and sight choices go to the state at once, and the boxes then
 * show the number the state holds. Halt or continue and the detection preset stay in the buttons
 * alone, and are read from them by footChoice and detection when asked.
 */
#include "ui/chain/select3.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/engine/selection.h"
#include "core/field/field_generation.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/keys.h"

namespace vornell {

namespace {

// One back colour for each set of choices that belong together: One and Two, the three team sizes,
// the sprayer box, and the halt and continue pair.
const QColor kVehicleOption{128, 255, 255};
const QColor kTeamOption{0, 255, 255};
const QColor kSprayerBox{128, 255, 128};
const QColor kHaltBox{255, 255, 128};

// Where the sight that is set is told: under the foot slider, or under the vehicle
// slider's box, in room that no control of the screen uses.
constexpr QRect kSightSetFoot{392, 494, 273, 33};
// The vehicle box ends at 312 + 33 = 345, so this label starts 7 pixels below it and takes the
// slider's left edge and width (40, 273).
constexpr QRect kSightSetVehicle{40, 352, 273, 33};

// The detection choice, in the bottom left corner, which neither way's controls use.
constexpr QRect kDetectLabel{8, 505, 88, 25};
constexpr QRect kDetectSure{104, 505, 140, 25};
// The right column ends at 248 + 140 = 388, just short of the foot sight label's left edge at 392.
// The two share the same height on the screen, so a wider button here would run into that label.
constexpr QRect kDetectEasy{248, 505, 140, 25};
constexpr QRect kDetectAverage{104, 538, 140, 25};
constexpr QRect kDetectHard{248, 538, 140, 25};

}  // namespace

// The state is held by reference and must outlive the window. The handlers connected below use the
// control pointers, so all the controls are made first.
Select3::Select3(SimulationState& s, QWidget* parent) : Window(parent), s_(s) {
    setupWindow(*this, QStringLiteral("Select3"), tr("Select"), colour::selectionBack);
    const Look big{.points = 24, .bold = true};
    const Look plain{.points = 12};
    const Look bold{.points = 12, .bold = true};
    const Look small{.points = 9.75};

    cmdVehicle_ = addButton(this, "cmdVehicle", tr("Vehicle - click"), {48, 16, 265, 33}, big);
    cmdFoot_ = addButton(this, "cmdFoot", tr("Foot - click"), {416, 16, 241, 33}, big);
    lblVehicles_ =
        addLabel(this, "lblVehicles", tr("Number of vehicles"), {56, 72, 153, 25}, plain);
    txtVehicles_ = addTextBox(this, "txtVehicles", "Text1", {232, 72, 73, 28}, bold);
    optOne_ = addOption(this, "optOne", tr("One"), {88, 112, 81, 33},
                        {.points = 12, .bold = true, .back = kVehicleOption});
    optTwo_ = addOption(this, "optTwo", tr("Two"), {208, 112, 81, 33},
                        {.points = 12, .bold = true, .back = kVehicleOption});
    lblPtchDistV_ = addLabel(this, "lblPtchDistV", tr("Max distance patch visible - m"),
                             {104, 192, 161, 41}, plain);
    hsbVDist_ = addSlider(this, "hsbVDist", {40, 256, 273, 33}, 5, 40, 5);
    txtVDist_ = addTextBox(this, "txtVDist", "Text1", {136, 312, 81, 33}, bold);
    cmdNextV_ = addButton(this, "cmdNextV", tr("Next"), {344, 416, 81, 33}, bold);
    lblSpacing_ = addLabel(this, "lblSpacing",
                           tr("Spacing between searchers or vehicles twice the max distance from "
                              "which a patch can be seen. "),
                           {96, 408, 209, 89}, plain);
    lblTeam_ = addLabel(this, "lblTeam", tr("Number in team"), {416, 64, 161, 25}, plain);
    txtTeam_ = addTextBox(this, "txtTeam", "Text1", {592, 64, 65, 25}, bold);
    optfour_ = addOption(this, "optfour", tr("Four"), {416, 96, 73, 33},
                         {.points = 12, .bold = true, .back = kTeamOption});
    optFive_ = addOption(this, "optFive", tr("Five"), {504, 96, 73, 33},
                         {.points = 12, .bold = true, .back = kTeamOption});
    optSix_ = addOption(this, "optSix", tr("Six"), {592, 96, 65, 33},
                        {.points = 12, .bold = true, .back = kTeamOption});
    chkSprayer_ =
        addCheckBox(this, "chkSprayer", tr("Click for dedicated sprayer"), {416, 136, 241, 41},
                    {.points = 12, .bold = true, .back = kSprayerBox});
    lblsearchers_ =
        addLabel(this, "lblsearchers",
                 tr("Number of searchers.If no dedicated sprayer searchers also treat."),
                 {440, 192, 161, 81}, plain);
    txtSearchers_ = addTextBox(this, "txtSearchers", "Text1", {480, 288, 81, 33}, bold);
    lblHaltCont_ =
        addLabel(this, "lblHaltCont",
                 tr("All searchers may halt while a patch is being sprayed or they may "
                    "continue searching"),
                 {624, 192, 137, 73}, {.points = 9.75, .align = Qt::AlignLeft | Qt::AlignTop});
    chkHalt_ = addCheckBox(this, "chkHalt", tr("Searchers halt - Click"), {632, 272, 121, 41},
                           {.points = 9.75, .back = kHaltBox});
    chkContinue_ = addCheckBox(this, "chkContinue", tr("Searchers continue - Click"),
                               {632, 320, 121, 49}, {.points = 9.75, .back = kHaltBox});
    lblDist_ =
        addLabel(this, "lblDist", tr("Max distance patch visible - m"), {432, 344, 161, 49}, plain);
    txtDist_ = addTextBox(this, "txtDist", "Text1", {488, 408, 81, 33}, bold);
    hsbDist_ = addSlider(this, "hsbDist", {392, 456, 273, 33}, 5, 25, 5);
    cmdNext_ = addButton(this, "cmdNext", tr("Next"), {688, 512, 81, 33}, small);
    // Made empty and at the foot place: showSightSet gives it its text, and the Foot and Vehicle
    // handlers move it to the slider in use.
    lblSightSet_ = addLabel(this, "lblSightSet", "", kSightSetFoot, small);
    lblDetect_ = addLabel(this, "lblDetect", tr("Detection"), kDetectLabel, small);
    optDetectSure_ = addOption(this, "optDetectSure", tr("Sure (the rules)"), kDetectSure, small);
    optDetectEasy_ =
        addOption(this, "optDetectEasy", tr("Field: easy targets"), kDetectEasy, small);
    optDetectAverage_ =
        addOption(this, "optDetectAverage", tr("Field: average"), kDetectAverage, small);
    optDetectHard_ =
        addOption(this, "optDetectHard", tr("Field: hard targets"), kDetectHard, small);
    // Radio buttons under one parent exclude each other unless they are grouped, so without this
    // group a Detection choice would clear the team or vehicle choice. The window is the group's
    // parent and deletes it.
    detectGroup_ = new QButtonGroup(this);
    for (QRadioButton* option :
         {optDetectSure_, optDetectEasy_, optDetectAverage_, optDetectHard_}) {
        detectGroup_->addButton(option);
        option->setToolTip(
            tr("Sure: a patch shows the moment it lies in a sight square, as the "
               "rules have it. Field: it shows once noticed, by a chance that falls "
               "with distance, as field trials find such targets."));
    }
    // An exclusive group starts with nothing checked, so the default is set by hand to match what
    // detection returns when no preset is checked.
    optDetectSure_->setChecked(true);
    // The choice is made before Next, whichever way: its one stop comes after the slider.
    setTabOrder(hsbDist_, optDetectSure_);
    // Each call puts its second control straight after its first, so the pair gives slider,
    // Detection, Next. The second call has to follow the first, since it builds on the place Sure
    // was just given.
    setTabOrder(optDetectSure_, cmdNext_);
    showSightSet();
    // The display boxes are named after the labels beside them.
    txtVehicles_->setAccessibleName(lblVehicles_->text());
    txtVDist_->setAccessibleName(lblPtchDistV_->text());
    hsbVDist_->setAccessibleName(lblPtchDistV_->text());
    txtTeam_->setAccessibleName(lblTeam_->text());
    // The label here is two sentences long, too much to be read out as a name, so the box gets a
    // short one of its own.
    txtSearchers_->setAccessibleName(tr("Number of searchers"));
    txtDist_->setAccessibleName(lblDist_->text());
    hsbDist_->setAccessibleName(lblDist_->text());

    // Foot or vehicle: the other button goes for good.
    connect(cmdFoot_, &QPushButton::clicked, this, [this] {
        // Hiding the other button also records the way chosen: the vehicle Next handler below
        // looks at whether Vehicle is hidden.
        cmdVehicle_->hide();
        lblSightSet_->setGeometry(kSightSetFoot);
        lblSightSet_->show();
        // The sprayer box is left out on purpose of this list: chooseTeam shows it, so a sprayer
        // can be asked for only once a team size is set.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 cmdNext_, lblDist_, lblTeam_, lblsearchers_, hsbDist_, optfour_, optFive_, optSix_,
                 txtSearchers_, txtTeam_, txtDist_, lblHaltCont_, chkContinue_, chkHalt_,
                 lblDetect_, optDetectSure_, optDetectEasy_, optDetectAverage_, optDetectHard_}) {
            w->show();
        }
    });
    connect(cmdVehicle_, &QPushButton::clicked, this, [this] {
        cmdFoot_->hide();
        lblSightSet_->setGeometry(kSightSetVehicle);
        lblSightSet_->show();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 cmdNextV_, hsbVDist_, optOne_, optTwo_, lblPtchDistV_, lblVehicles_, txtVDist_,
                 txtVehicles_, lblDetect_, optDetectSure_, optDetectEasy_, optDetectAverage_,
                 optDetectHard_}) {
            w->show();
        }
    });

    // A change of choice toggles two buttons, the one losing the check and the one gaining it.
    // Going from Four to Five sends false from Four and true from Five, and only the true one may
    // call its handler.
    const auto onSelected = [this](QRadioButton* option, auto handler) {
        connect(option, &QRadioButton::toggled, this, [handler](bool checked) {
            if (checked) {
                handler();
            }
        });
    };
    onSelected(optfour_, [this] { chooseTeam(4); });
    onSelected(optFive_, [this] { chooseTeam(5); });
    onSelected(optSix_, [this] { chooseTeam(6); });
    onSelected(optOne_, [this] { chooseVehicles(1); });
    onSelected(optTwo_, [this] { chooseVehicles(2); });

    // Check boxes act on every change of state, whether clicked or set by another handler.
    connect(chkSprayer_, &QCheckBox::toggled, this, [this](bool checked) {
        // Only checking the box acts on the state. Clearing it leaves the state and the searcher
        // number as they are, while footChoice reads the box itself.
        if (checked) {
            chooseSprayer(s_);
            showNumber(txtSearchers_, s_.searcherCount);
        }
    });
    // Halt and Continue clear each other. The clearing sends toggled(false), which both handlers
    // ignore, so the two do not call each other in a loop. A click on the checked one can leave
    // both clear, and footChoice then passes false for continue, just as it does for Halt.
    connect(chkHalt_, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked) {
            chkContinue_->setChecked(false);
        }
    });
    connect(chkContinue_, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked) {
            chkHalt_->setChecked(false);
        }
    });

    // Only a drag of the thumb sets the sight; arrows and track move the slider alone.
    connect(hsbDist_, &QScrollBar::sliderMoved, this,
            [this](int value) { dragSight(txtDist_, value); });
    connect(hsbVDist_, &QScrollBar::sliderMoved, this,
            [this](int value) { dragSight(txtVDist_, value); });

    connect(cmdNext_, &QPushButton::clicked, this, &Select3::footNextClicked);
    // Only the Next of the way chosen shows, so Return goes the way chosen.
    clickOnReturn(this, {cmdNext_, cmdNextV_});
    connect(cmdNextV_, &QPushButton::clicked, this, [this] {
        // isHidden tells whether the button itself was hidden, whatever the window's own state, so
        // this lets the signal out only if Foot was not the way chosen.
        if (!cmdVehicle_->isHidden()) {
            emit vehicleNextClicked();
        }
    });
}

void Select3::load(Rng& rng) {
    // Direct children only: a control's own inner widgets must keep their state, or they would
    // stay hidden when the control is shown again.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w != cmdVehicle_ && w != cmdFoot_ && w != lblSpacing_) {
            w->hide();
        }
    }
    // Goes through the toggled handler, which clears Continue if it was checked, so the screen
    // starts with exactly one of the pair set.
    chkHalt_->setChecked(true);
    selectionStep(s_, rng);
}

// Reads the boxes at the moment of the call and stores nothing. With the sprayer checked and
// Continue clear it asks for dispatchFoot(true, false).
FootOrganisation Select3::footChoice() const {
    return dispatchFoot(chkSprayer_->isChecked(), chkContinue_->isChecked());
}

Detection Select3::detection() const {
    if (optDetectEasy_->isChecked()) {
        return Detection::Easy;
    }
    if (optDetectAverage_->isChecked()) {
        return Detection::Average;
    }
    if (optDetectHard_->isChecked()) {
        return Detection::Hard;
    }
    return Detection::Sure;
}

// Disabled controls keep their checks, so footChoice and detection still give the same answers
// afterwards. Both Next buttons stay enabled.
void Select3::fixChoices() {
    for (QWidget* w : std::initializer_list<QWidget*>{optOne_, optTwo_, optfour_, optFive_, optSix_,
                                                      chkSprayer_, chkHalt_, chkContinue_, hsbDist_,
                                                      hsbVDist_, optDetectSure_, optDetectEasy_,
                                                      optDetectAverage_, optDetectHard_}) {
        w->setEnabled(false);
    }
}

void Select3::chooseTeam(int size) {
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function that takes the state.
    vornell::chooseTeam(s_, size);
    showNumber(txtTeam_, s_.teamSize);
    showNumber(txtSearchers_, s_.teamSize);
    chkSprayer_->show();
}

void Select3::chooseVehicles(int count) {
    vornell::chooseVehicles(s_, count);
    // For vehicles too the count is read back from teamSize, the same field the foot choice uses,
    // so the later of the two choices is the one that stands.
    showNumber(txtVehicles_, s_.teamSize);
}

// Serves both sliders, which set the one sightDistance; the box passed in is the one beside the
// slider dragged. It shows the distance read back from the state, not the raw slider value, so box
// and label agree with what the run will use.
void Select3::dragSight(QLineEdit* box, int value) {
    chooseSight(s_, value);
    showNumber(box, s_.sightDistance);
    showSightSet();
}

// A free function has no tr, so it names the class's translation context in full. Zero or less
// counts as no sight set and gives the prompt, while 15 gives "Sight: 15 m" in English.
QString sightSetText(int sightDistance) {
    if (sightDistance <= 0) {
        return QCoreApplication::translate("vornell::Select3",
                                           "Drag the slider's thumb to set the sight");
    }
    return QCoreApplication::translate("vornell::Select3", "Sight: %1 m")
        .arg(QLocale().toString(sightDistance));
}

void Select3::showSightSet() {
    lblSightSet_->setText(sightSetText(s_.sightDistance));
}

}  // namespace vornell
