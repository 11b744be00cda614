/*
 * Plays a run from a seed and a selection without a window. The constructor takes the loads and
 * choices in a fixed order on one generator, and tick then lends the run's members to the step
 * through a context. Results are worked out once, on the first request from a tick or from next.
 * The step writes to a log that the run owns, so methods that replace or give up the log must tell
 * the step too.
 */
#include "core/engine/headless_run.h"

#include "core/engine/operation.h"
#include "core/engine/run_start.h"
#include "core/engine/selection.h"
#include "core/field/field_generation.h"
#include "core/operation/run_observation.h"
#include "core/operation/view.h"

#include <utility>

namespace vornell {

namespace {

void makeChoices(SimulationState& s, const Selection& selection) {
    if (selection.team > 0) {
        if (selection.vehicle) {
            chooseVehicles(s, selection.team);
        } else {
            chooseTeam(s, selection.team);
            if (selection.sprayer) {
                chooseSprayer(s);
            }
        }
    }
    // Has to follow the team and sprayer choices, since it overrides the count they leave.
    if (selection.searchers && selection.team > 0) {
        s.searcherCount = static_cast<i16>(*selection.searchers);
    }
    if (selection.sight > 0) {
        chooseSight(s, selection.sight);
    }
}

}  // namespace

Organisation organisationFor(const Selection& selection) {
    if (selection.vehicle) {
        return Organisation::Vehicles;
    }
    // A sprayer without a team is dropped here just as makeChoices skips it, so the screen chosen
    // and the record agree.
    const bool sprayer = selection.sprayer && selection.team > 0;
    return organisationOf(dispatchFoot(sprayer, selection.cont));
}

HeadlessRun::HeadlessRun(std::uint32_t seed, const Selection& selection, bool draw)
    : step_(organisationFor(selection)), s_(std::make_unique<SimulationState>()) {
    SimulationState& s = *s_;
    titleLoad(s);
    explanationLoad(s, rng_, seed);
    selectionStep(s, rng_);
    makeChoices(s, selection);
    if (draw) {
        canvas_.emplace(kViewWidth, kViewHeight, kViewBackground);
    }
    operationLoad(step_.organisation(), s, controls_);
    if (selection.detection != Detection::Sure) {
        noticing_ = startNoticing(s, selection.detection, seed);
    }
    // Filled while still writable, then held as const, so that copies of the run can share one
    // table.
    auto rows = std::make_shared<PatchRows>();
    takePatchRows(*rows, s);
    rows_ = std::move(rows);
}

HeadlessRun::HeadlessRun(const HeadlessRun& other)
    : step_(other.step_),
      s_(std::make_unique<SimulationState>(*other.s_)),
      rng_(other.rng_),
      controls_(other.controls_),
      canvas_(other.canvas_),
      seen_(other.seen_),
      noticing_(other.noticing_),
      rows_(other.rows_),
      log_(other.log_ ? std::make_unique<RunLog>(*other.log_) : nullptr),
      results_(other.results_),
      held_(other.held_) {
    // The copied step must write to this run's own log, or to none, and not to the log of the run
    // it came from.
    step_.keepLog(log_.get());
}

HeadlessRun& HeadlessRun::operator=(const HeadlessRun& other) {
    if (this != &other) {
        // The copy is complete before anything here is replaced, so a failed allocation leaves
        // this run as it was. Moving it keeps the log at its heap address, and the step's pointer
        // stays valid.
        HeadlessRun copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void HeadlessRun::startDrawing() {
    if (!canvas_) {
        canvas_.emplace(kViewWidth, kViewHeight, kViewBackground);
    }
}

void HeadlessRun::keepLog() {
    log_ = std::make_unique<RunLog>();
    startRunLog(*log_, logTeamFor(step_.organisation(), *s_), *s_);
    step_.keepLog(log_.get());
}

void HeadlessRun::makeLogRoom() {
    if (log_) {
        makeTrackRoom(*log_, *s_);
    }
}

RunLog HeadlessRun::takeLog() {
    // The step lets go first, because the log object is destroyed when this function returns.
    step_.keepLog(nullptr);
    const std::unique_ptr<RunLog> log = std::move(log_);
    return log ? std::move(*log) : RunLog{};
}

bool HeadlessRun::tick() {
    if (!running()) {
        return false;
    }
    // Built anew each tick, so its pointers fit the members as they stand, also after a copy or
    // move.
    TickContext t{.s = *s_,
                  .rng = rng_,
                  .controls = controls_,
                  .canvas = canvas_ ? &*canvas_ : nullptr,
                  .seen = &seen_,
                  .noticing = noticing_ ? &*noticing_ : nullptr,
                  .rows = rows_.get(),
                  .onResults = [this] { showResults(); }};
    if (!step_.play(t)) {
        held_ = true;
        return false;
    }
    return true;
}

void HeadlessRun::showResults() {
    // A tick and next may both ask; the first figures stand and are stored in the record once.
    if (!results_) {
        results_ = computeResults(*s_);
        storeResults(*s_, *results_);
    }
}

const Results& HeadlessRun::next() {
    showResults();
    return *results_;
}

}  // namespace vornell
