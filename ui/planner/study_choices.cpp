/*
 * Builds the controls that describe a study and reads them back into a StudyPlan on request. The
 * constructor lays the groups out from top to bottom, fills in their starting values and connects
 * them, so that a later edit to a choice of the plan emits changed. No plan is stored: plan()
 * reads the widgets afresh at each call, and whyNotPlayable() builds on it to name the first thing
 * that stands in the way. The captions of the sight boxes and the order of the detection boxes are
 * data that plan() relies on.
 */
#include "ui/planner/study_choices.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/field/field_code.h"

namespace vornell {

namespace {

constexpr int kMaxFields = 1000;  // some 150,000 runs of the default study

}  // namespace

StudyChoices::StudyChoices(std::uint32_t masterSeed, QVBoxLayout& column, QObject* parent)
    : QObject(parent) {
    QVBoxLayout* v = &column;
    // Besides naming the widget, this enters it in choiceWidgets_, the list setChoicesEnabled
    // walks. A control made without it, as the label for the code's problem is, keeps its state
    // when the choices are disabled.
    const auto named = [this](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        choiceWidgets_.push_back(w);
        return w;
    };

    auto* fields = new QGroupBox(tr("Fields"));
    auto* form = new QFormLayout(fields);
    txtMasterCode_ = named(new QLineEdit, "txtMasterCode");
    txtMasterCode_->setMaxLength(20);
    txtMasterCode_->setAccessibleName(tr("Master field code"));
    form->addRow(tr("Master field code"), txtMasterCode_);
    lblCodeProblem_ = new QLabel;
    lblCodeProblem_->setObjectName(QStringLiteral("lblCodeProblem"));
    lblCodeProblem_->setWordWrap(true);
    lblCodeProblem_->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
    form->addRow(lblCodeProblem_);
    spnFields_ = named(new QSpinBox, "spnFields");
    // The range comes before the value because a new spin box stops at 99 and would cut the 100
    // down.
    spnFields_->setRange(1, kMaxFields);
    spnFields_->setValue(100);
    form->addRow(tr("Fields"), spnFields_);
    v->addWidget(fields);

    auto* organisations = new QGroupBox(tr("Organisations"));
    auto* grid = new QGridLayout(organisations);
    // The box is ticked before it is connected, so building the controls emits no changed.
    // Captions arrive as untranslated literals, marked with QT_TR_NOOP where they stand, and are
    // translated here.
    const auto check = [&](const char* name, const char* caption) {
        auto* c = named(new QCheckBox(tr(caption)), name);
        c->setChecked(true);
        connect(c, &QCheckBox::toggled, this, &StudyChoices::changed);
        return c;
    };
    grid->addWidget(new QLabel(tr("On foot")), 0, 0);
    chkTeam_[0] = check("chkFour", QT_TR_NOOP("Four"));
    chkTeam_[1] = check("chkFive", QT_TR_NOOP("Five"));
    chkTeam_[2] = check("chkSix", QT_TR_NOOP("Six"));
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(chkTeam_[static_cast<std::size_t>(i)], 1, i);
    }
    chkAllSpray_ = check("chkAllSpray", QT_TR_NOOP("All spray"));
    chkSprayer_ = check("chkSprayer", QT_TR_NOOP("Dedicated sprayer"));
    grid->addWidget(chkAllSpray_, 2, 0);
    grid->addWidget(chkSprayer_, 2, 1, 1, 2);
    chkHalt_ = check("chkHalt", QT_TR_NOOP("Halt"));
    chkContinue_ = check("chkContinue", QT_TR_NOOP("Continue"));
    grid->addWidget(chkHalt_, 3, 0);
    grid->addWidget(chkContinue_, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("By vehicle")), 4, 0);
    chkOneVehicle_ = check("chkOneVehicle", QT_TR_NOOP("One"));
    chkTwoVehicles_ = check("chkTwoVehicles", QT_TR_NOOP("Two"));
    grid->addWidget(chkOneVehicle_, 5, 0);
    grid->addWidget(chkTwoVehicles_, 5, 1);
    v->addWidget(organisations);

    auto* sights = new QGroupBox(tr("Sight distances (m; on foot up to 25)"));
    auto* sightGrid = new QGridLayout(sights);
    for (int m : sightsUpTo(kSightMaxVehicle)) {
        const QByteArray name = "chkSight" + QByteArray::number(m);
        // The caption must stay a bare whole number, since plan() turns the box's text back into
        // the sight distance.
        QCheckBox* c = check(name.constData(), QString::number(m).toUtf8().constData());
        // The index is taken before the box is appended, and gives four boxes to a row: the sixth
        // box has i = 5 and lands in row 1, column 1.
        const int i = static_cast<int>(chkSights_.size());
        sightGrid->addWidget(c, i / 4, i % 4);
        chkSights_.push_back(c);
    }
    // The group box owns its layout, as every widget owns what it is given.
    v->addWidget(sights);  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

    auto* crews = new QGroupBox(tr("Crews"));
    auto* crewRow = new QHBoxLayout(crews);
    chkTypical_ = check("chkTypical", QT_TR_NOOP("Typical"));
    chkPerfect_ = check("chkPerfect", QT_TR_NOOP("Perfect"));
    crewRow->addWidget(chkTypical_);
    crewRow->addWidget(chkPerfect_);
    v->addWidget(crews);

    // The rules alone unless asked: a field preset is a study of its own beside them.
    auto* detections = new QGroupBox(tr("Detection"));
    auto* detectionGrid = new QGridLayout(detections);
    // plan() pairs box i with kDetections[i], so these entries must keep that array's order.
    const std::array<std::pair<const char*, QString>, 4> detectionBoxes{{
        {"chkDetectSure", tr("Sure (the rules)")},
        {"chkDetectEasy", tr("Field: easy")},
        {"chkDetectAverage", tr("Field: average")},
        {"chkDetectHard", tr("Field: hard")},
    }};
    for (std::size_t i = 0; i < detectionBoxes.size(); ++i) {
        auto* c = named(new QCheckBox(detectionBoxes[i].second), detectionBoxes[i].first);
        c->setChecked(i == 0);
        connect(c, &QCheckBox::toggled, this, &StudyChoices::changed);
        detectionGrid->addWidget(c, static_cast<int>(i / 2), static_cast<int>(i % 2));
        chkDetections_[i] = c;
    }
    v->addWidget(detections);  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

    auto* runForm = new QFormLayout;
    spnThreads_ = named(new QSpinBox, "spnThreads");
    // The upper limit rises with the default so that setValue is never cut: a default of 8 leaves
    // the limit at 64, one of 96 lifts it to 96.
    spnThreads_->setRange(1, std::max(64, defaultStudyThreads()));
    spnThreads_->setValue(defaultStudyThreads());
    runForm->addRow(tr("Threads"), spnThreads_);
    v->addLayout(runForm);
    // The text is set before the connections exist, so the first check of the code is called by
    // hand. Slots run in the order they were connected, so the problem label is up to date before
    // changed goes out. The thread count is left unconnected because it is no part of the plan.
    txtMasterCode_->setText(QString::fromStdString(encodeFieldCode(masterSeed)));
    showCodeProblem();
    connect(txtMasterCode_, &QLineEdit::textChanged, this, &StudyChoices::showCodeProblem);
    connect(txtMasterCode_, &QLineEdit::textChanged, this, &StudyChoices::changed);
    connect(spnFields_, &QSpinBox::valueChanged, this, &StudyChoices::changed);
}

std::optional<StudyPlan> StudyChoices::plan() const {
    StudyPlan p;
    const std::string typed = txtMasterCode_->text().toStdString();
    const FieldCodeReading code = decodeFieldCode(typed);
    if (!code.seed) {
        return std::nullopt;
    }
    p.masterSeed = *code.seed;
    p.fields = spnFields_->value();
    for (const StudyOrganisation& o : studyOrganisations()) {
        bool chosen = false;
        // A vehicle organisation hangs on one box, picked by its team. One on foot needs a tick in
        // all three pairs of rows: its team, its spraying and its halt or continue. Teams of 4, 5
        // and 6 map to indexes 0, 1 and 2, so any other team on foot would index outside chkTeam_.
        // With both Halt and Continue clear, no organisation on foot is chosen.
        if (o.selection.vehicle) {
            chosen = (o.selection.team == 1 ? chkOneVehicle_ : chkTwoVehicles_)->isChecked();
        } else {
            chosen = chkTeam_[static_cast<std::size_t>(o.selection.team - 4)]->isChecked() &&
                     (o.selection.sprayer ? chkSprayer_ : chkAllSpray_)->isChecked() &&
                     (o.selection.cont ? chkContinue_ : chkHalt_)->isChecked();
        }
        if (chosen) {
            // The plan keeps the address of the list's element, not a copy, so that list must
            // outlive the plan.
            p.organisations.push_back(&o);
        }
    }
    // Cleared first, as the crews and detections are below, so that the plan holds the ticked
    // values alone, whatever a new StudyPlan starts with.
    p.sights.clear();
    for (QCheckBox* c : chkSights_) {
        if (c->isChecked()) {
            p.sights.push_back(c->text().toInt());
        }
    }
    p.crews.clear();
    if (chkPerfect_->isChecked()) {
        p.crews.push_back(CrewKind::Perfect);
    }
    if (chkTypical_->isChecked()) {
        p.crews.push_back(CrewKind::Typical);
    }
    p.detections.clear();
    for (std::size_t i = 0; i < chkDetections_.size(); ++i) {
        if (chkDetections_[i]->isChecked()) {
            p.detections.push_back(kDetections[i]);
        }
    }
    return p;
}

// The checks run from the particular to the general, and the first failure gives the message.
// Organisations and sights are judged last and together, by the cells they yield, because both may
// be ticked and still not fit each other.
QString StudyChoices::whyNotPlayable() const {
    const std::optional<StudyPlan> p = plan();
    if (!p) {
        return tr("Type a master field code that can be read.");
    }
    if (p->crews.empty()) {
        return tr("Choose a crew.");
    }
    if (p->detections.empty()) {
        return tr("Choose a detection.");
    }
    if (studyCells(*p).empty()) {
        return tr("Choose an organisation and a sight it can have.");
    }
    return {};
}

int StudyChoices::threads() const {
    return spnThreads_->value();
}

void StudyChoices::setChoicesEnabled(bool enabled) {
    for (QWidget* w : choiceWidgets_) {
        w->setEnabled(enabled);
    }
}

// Shows the decoder's own message, and hides the label when there is none.
void StudyChoices::showCodeProblem() {
    const FieldCodeReading code = decodeFieldCode(txtMasterCode_->text().toStdString());
    lblCodeProblem_->setText(QString::fromStdString(code.problem));
    lblCodeProblem_->setVisible(!code.problem.empty());
}

}  // namespace vornell
