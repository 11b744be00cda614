#include "ui/chain/screen_chain.h"

#include <QGuiApplication>
#include <algorithm>

#include "core/engine/operation.h"
#include "core/engine/results.h"
#include "core/field/field_code.h"
#include "core/operation/run_observation.h"
#include "core/replay/replay.h"
#include "core/session/run_record.h"
#include "ui/chain/expl2.h"
#include "ui/chain/result5.h"
#include "ui/chain/title1.h"
#include "ui/debrief/debrief.h"
#include "ui/operation/operate4_all_sp_halt.h"
#include "ui/operation/operate4_all_sp_sch.h"
#include "ui/operation/operate4_ded_halt.h"
#include "ui/operation/operate4_ded_sch.h"
#include "ui/operation/operation_screen.h"
#include "ui/operation/vehicle4.h"
#include "ui/planner/planner.h"
#include "ui/reference/reference.h"
#include "ui/widgets/window.h"

namespace vornell {

std::unique_ptr<OperationScreen> makeFootScreen(FootOrganisation organisation, SimulationState& s,
                                                Rng& rng) {
    switch (organisation) {
        case FootOrganisation::AllSprayMoveOn:
            return std::make_unique<Operate4AllSpSch>(s, rng);
        case FootOrganisation::AllSprayHalt:
            return std::make_unique<operate4AllSpHalt>(s, rng);
        case FootOrganisation::DedicatedHalt:
            return std::make_unique<operate4DedHalt>(s, rng);
        case FootOrganisation::DedicatedMoveOn:
            return std::make_unique<operate4DedSch>(s, rng);
    }
    return nullptr;
}

std::unique_ptr<OperationScreen> makeVehicleScreen(SimulationState& s, Rng& rng) {
    return std::make_unique<Vehicle4>(s, rng);
}

LogTeam footLogTeamFor(FootOrganisation organisation, const SimulationState& s) {
    return logTeamFor(organisationOf(organisation), s);
}

LogTeam vehicleLogTeam(const SimulationState& s) {
    return logTeamFor(Organisation::Vehicles, s);
}

ScreenChain::ScreenChain(std::uint32_t seed, Dialogs dialogs)
    : seed_(seed), dialogs_(std::move(dialogs)) {}

ScreenChain::~ScreenChain() = default;

void ScreenChain::start() {
    if (broughtForward(title_.get())) {
        return;
    }
    title_ = std::make_unique<Title1>();
    connect(title_.get(), &Title1::nextClicked, this, &ScreenChain::showExpl2);
    connect(title_.get(), &Title1::plannerClicked, this, &ScreenChain::showPlanner);
    connect(title_.get(), &Title1::runsClicked, this, &ScreenChain::runsAsked);
    connect(title_.get(), &Title1::openRunClicked, this, &ScreenChain::openRunAsked);
    title_->load(state_, seed_);
    opened(title_.get());
}

void ScreenChain::startFrom(const HeadlessRun& run, RunScript soFar) {
    state_ = run.record();
    rng_ = run.rng();
    seed_ = soFar.seed;
    const Organisation o = run.organisation();
    std::optional<FootOrganisation> foot;
    for (const FootOrganisation f :
         {FootOrganisation::AllSprayMoveOn, FootOrganisation::AllSprayHalt,
          FootOrganisation::DedicatedHalt, FootOrganisation::DedicatedMoveOn}) {
        if (organisationOf(f) == o) {
            foot = f;
        }
    }
    operation_ = foot ? makeFootScreen(*foot, state_, rng_) : makeVehicleScreen(state_, rng_);
    organisation_ = o;
    connect(operation_.get(), &OperationScreen::resultsRequested, this, &ScreenChain::showResults);
    runScript_ = std::move(soFar);
    operation_->noteScriptIn(&runScript_);
    operation_->standAt(run.controls(), *run.canvas(), runScript_.ticks > 0);
    operation_->noticeAs(run.noticing());
    if (run.log() != nullptr) {
        runLog_ = *run.log();
    } else {
        startRunLog(runLog_, logTeamFor(o, state_), state_);
    }
    operation_->keepLog(&runLog_);
    // The aids used before the tick are the run's too: it is one run from its start.
    runAids_ = aidsOf(runScript_);
    operation_->noteAidsIn(&runAids_);
    opened(operation_.get());
    if (run.resultsRequested()) {
        // The tick it stands after had opened the results: they open again.
        showResults();
    } else if (run.running()) {
        operation_->start();
    }
}

void ScreenChain::showExpl2() {
    if (broughtForward(expl_.get())) {
        return;
    }
    const std::optional<std::uint32_t> typed = title_->fieldSeed();
    if (!typed) {
        return;
    }
    // The seed the run plays is known only now, so the generator is seeded here, by the
    // explanation's load: a code left as the title showed it plays the title's seed.
    seed_ = *typed;
    title_->fixFieldCode();
    expl_ = std::make_unique<Expl2>();
    connect(expl_.get(), &Expl2::nextClicked, this, &ScreenChain::showSelect3);
    expl_->load(state_, rng_, seed_);
    opened(expl_.get());
}

void ScreenChain::showSelect3() {
    if (broughtForward(select_.get())) {
        return;
    }
    select_ = std::make_unique<Select3>(state_);
    connect(select_.get(), &Select3::footNextClicked, this, &ScreenChain::showFootOperation);
    connect(select_.get(), &Select3::vehicleNextClicked, this, &ScreenChain::showVehicleOperation);
    select_->load(rng_);
    opened(select_.get());
}

void ScreenChain::showFootOperation() {
    if (broughtForward(operation_.get())) {
        return;
    }
    const FootOrganisation organisation = select_->footChoice();
    openOperation(makeFootScreen(organisation, state_, rng_), organisation);
}

void ScreenChain::showVehicleOperation() {
    if (broughtForward(operation_.get())) {
        return;
    }
    openOperation(makeVehicleScreen(state_, rng_), std::nullopt);
}

void ScreenChain::openOperation(std::unique_ptr<OperationScreen> screen,
                                std::optional<FootOrganisation> foot) {
    if (!screen) {
        return;
    }
    operation_ = std::move(screen);
    organisation_ = foot ? organisationOf(*foot) : Organisation::Vehicles;
    connect(operation_.get(), &OperationScreen::resultsRequested, this, &ScreenChain::showResults);
    select_->fixChoices();
    runScript_ = {.seed = seed_, .selection = selectionLeft(*organisation_, state_)};
    runScript_.selection.detection = select_->detection();
    operation_->noteScriptIn(&runScript_);
    operation_->load();
    operation_->startNoticing(runScript_.selection.detection, seed_);
    startRunLog(runLog_, foot ? footLogTeamFor(*foot, state_) : vehicleLogTeam(state_), state_);
    operation_->keepLog(&runLog_);
    operation_->noteAidsIn(&runAids_);
    opened(operation_.get());
    operation_->start();
}

void ScreenChain::showResults() {
    if (broughtForward(results_.get())) {
        return;
    }
    // The log has observed the load and every tick that ran so far.
    ticksAtResults_ = std::max(0, runLog_.observations - 1);
    results_ = std::make_unique<Result5>(state_);
    results_->showFieldCode(QString::fromStdString(encodeFieldCode(seed_)));
    connect(results_.get(), &Result5::endClicked, this, &ScreenChain::endProgram);
    connect(results_.get(), &Result5::debriefClicked, this, &ScreenChain::showDebrief);
    connect(results_.get(), &Result5::compareClicked, this, &ScreenChain::showReference);
    results_->load();
    results_->showShortRun(stripReachedPercent(state_, runLog_.team));
    results_->showAids(aidsNoteShown(runAids_));
    results_->showDetection(
        detectionNoteShown(runScript_.selection.detection, state_.sightDistance));
    opened(results_.get());
    // The run is over on every screen the moment its results open: a timer left running
    // beneath them would move the clock, the log and all that is drawn from it on past
    // the figures shown. The tick that opened them (if one did) still ends first.
    if (operation_) {
        connect(operation_.get(), &OperationScreen::runOver, this, [this] {
            operation_->keepLog(nullptr);
            over_ = true;
            emit runOver();
        });
        operation_->endRun();
    }
}

// The debrief reads the log once, as it opens; the log is kept no longer.
void ScreenChain::showDebrief() {
    if (broughtForward(debrief_.get())) {
        return;
    }
    if (operation_) {
        operation_->keepLog(nullptr);
    }
    debrief_ = std::make_unique<Debrief>(runLog_);
    debrief_->showFieldCode(QString::fromStdString(encodeFieldCode(seed_)));
    debrief_->load();
    debrief_->showAids(aidsNoteShown(runAids_));
    // Only the preset's name, in the little room beside the field code; the results say its
    // sweep width.
    const Detection detection = runScript_.selection.detection;
    debrief_->showDetection(detection == Detection::Sure ? QString()
                                                         : detectionNameShown(detection));
    opened(debrief_.get());
}

RunScript ScreenChain::scriptAtResults() const {
    RunScript script = runScript_;
    if (!results_ || !operation_ || operation_->controls().resultsRequests > 0) {
        return script;
    }
    const bool noted = !script.events.empty() &&
                       script.events.back().beforeTick == script.ticks + 1 &&
                       isNextControl(script.events.back().control);
    if (noted) {
        return script;
    }
    // The Next the trainee pressed, or the one Return presses: the first that shows.
    for (const char* name : {"cmdNext", "cmdContinue"}) {
        const auto* next = operation_->findChild<QWidget*>(QLatin1String(name));
        if (next != nullptr && !next->isHidden()) {
            script.events.push_back({.beforeTick = script.ticks + 1, .control = name});
            break;
        }
    }
    return script;
}

bool ScreenChain::broughtForward(QWidget* w) {
    if (w == nullptr) {
        return false;
    }
    bringToFront(w);
    return true;
}

// The crews play the trainee's field, organisation, team and sight to the end of the
// trainee's run, once; the window stands beside the chain, so closing it closes only it.
void ScreenChain::showReference() {
    if (broughtForward(reference_.get())) {
        return;
    }
    if (!results_ || !organisation_) {
        return;
    }
    Selection played = selectionPlayed(*organisation_, state_);
    played.detection = runScript_.selection.detection;
    reference_ = std::make_unique<Reference>(TraineeRun{
        .seed = seed_,
        .selection = played,
        .ticks = ticksAtResults_.value_or(0),
        .results = results_->shownResults(),
        .log = runLog_,
    });
    reference_->load();
    windows_.push_back(reference_.get());
    bringToFront(reference_.get());
    emit windowOpened(reference_.get());
}

// The planner starts from the field the title would play: the typed code's, or the load's.
// It draws nothing from the run's generator, so the run is the same whether it was opened.
void ScreenChain::showPlanner() {
    if (broughtForward(planner_.get())) {
        return;
    }
    planner_ = std::make_unique<Planner>(title_->fieldSeed().value_or(seed_), dialogs_);
    opened(planner_.get());
}

void ScreenChain::opened(QWidget* w) {
    windows_.push_back(w);
    if (auto* window = qobject_cast<Window*>(w)) {
        connect(window, &Window::closing, this, [this, w] { windowClosing(w); });
    }
    bringToFront(w);
    emit windowOpened(w);
}

// The frame's close button ends the program only on the window the trainee works in;
// any other window merely goes (a later Next or Debrief shows it again), so that the run
// is not lost by closing a window that is in the way.
void ScreenChain::windowClosing(QWidget* w) {
    if (w == newestOfChain()) {
        endProgram();
    }
}

QWidget* ScreenChain::newestOfChain() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        // The debrief, the reference crews and the planner stand beside the chain.
        if (*it != debrief_.get() && *it != reference_.get() && *it != planner_.get()) {
            return *it;
        }
    }
    return nullptr;
}

void ScreenChain::bringToFront(QWidget* w) {
    w->show();
    // The headless platform keeps no stacking order and says so for every raise.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w->raise();
        w->activateWindow();
    }
    top_ = w;
    emit broughtToFront(w);
}

void ScreenChain::endProgram() {
    if (ended_) {
        return;
    }
    ended_ = true;
    if (operation_) {
        operation_->timeMove().stop();
    }
    for (QWidget* w : windows_) {
        w->close();
    }
    emit programEnded();
}

}  // namespace vornell
