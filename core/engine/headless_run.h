#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/base/canvas.h"
#include "core/base/rng.h"
#include "core/engine/organisation.h"
#include "core/engine/results.h"
#include "core/engine/run_step.h"
#include "core/operation/controls.h"
#include "core/operation/noticing.h"
#include "core/operation/patch_rows.h"
#include "core/operation/sight.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"

namespace vornell {

// What a trainee picks on the selection screen, in the order the choices are made: foot
// or vehicle, the team, the dedicated sprayer, halt or continue, the sight.
struct Selection {
    bool vehicle = false;
    int team = 0;          // 4..6 on foot, 1..2 vehicles; 0 leaves it unchosen
    bool sprayer = false;  // only once a team is chosen, when the box shows
    bool cont = false;     // searchers continue; else they halt
    int sight = 0;         // metres the slider's thumb is dragged to; 0 leaves it
    // The searchers as the choices left them, where their order made them other than the
    // team and the box say: a team chosen after the sprayer box was checked counts every
    // member as a searcher, and the box unchecked again leaves the sprayer out. None: as the
    // team and the box make them.
    std::optional<int> searchers = std::nullopt;
    // How a patch in sight comes to be seen: at once (the rules), or by chance in a field
    // preset.
    Detection detection = Detection::Sure;

    friend bool operator==(const Selection&, const Selection&) = default;
};

// The organisation the selection's Next opens.
Organisation organisationFor(const Selection& selection);

// One whole run without any window: the title's load seeds the generator, the explanation
// makes the field, the selection's load and choices, then the operation screen's load, and
// from then on ticks of TimeMove, each one the RunStep that the operation screen plays, so
// exactly as the screens play it. Between ticks the caller may read the record and change
// the controls as a trainee would; next() is the trainee's Next. A run is independent of
// every other: any number may play at once, one per thread.
class HeadlessRun {
  public:
    // With draw the run keeps a view as the operation screen does; without it nothing is
    // drawn, and nothing else of the run differs.
    HeadlessRun(std::uint32_t seed, const Selection& selection, bool draw = false);

    // A copy plays on from where the run stands, on a record, generator, view and log of
    // its own: the same ticks and clicks give both the same run.
    HeadlessRun(const HeadlessRun& other);
    HeadlessRun& operator=(const HeadlessRun& other);
    HeadlessRun(HeadlessRun&&) noexcept = default;
    HeadlessRun& operator=(HeadlessRun&&) noexcept = default;
    ~HeadlessRun() = default;

    Organisation organisation() const { return step_.organisation(); }
    const SimulationState& record() const { return *s_; }
    // The run's generator as the last tick left it.
    const Rng& rng() const { return rng_; }
    Controls& controls() { return controls_; }
    const Controls& controls() const { return controls_; }
    // The view, or nullptr for a run that does not draw.
    const Canvas* canvas() const { return canvas_ ? &*canvas_ : nullptr; }
    // The patches the last tick showed in some sight square.
    const SeenPatches& seen() const { return seen_; }
    // The run's noticing in a field preset, or nullptr under Sure.
    const FieldNoticing* noticing() const { return noticing_ ? &*noticing_ : nullptr; }
    // The run's log, when keepLog() was asked before the first tick.
    const RunLog* log() const { return log_.get(); }

    // Keeps a view from now on, blank until a tick draws it. Once two ticks have cleared and
    // drawn it, it shows what a view kept from the start shows (the first sets the colours
    // and fill that ticks take over from the one before).
    void startDrawing();
    // Keeps the run's log from now on, as the screens keep it for the debrief.
    void keepLog();
    // Hands the run's log over (an empty one when none was kept), without a copy; the run
    // keeps no log from then on.
    RunLog takeLog();
    // Gives the log room for the rest of the field, as a log started at the load has. A
    // copy's log holds only its places, which suits a snapshot; a copy that is to play a
    // long way on asks for this first, so that its tracks do not grow by copying.
    void makeLogRoom();

    // One tick of TimeMove. Returns false, and changes nothing, once the run is held (a
    // counter would leave its range) or a tick has ended it.
    bool tick();
    bool running() const { return !held_ && !controls_.runEnded; }
    bool held() const { return held_; }

    // A tick has asked for the results.
    bool resultsRequested() const { return results_.has_value(); }
    // The end notice shows: the strip is ending.
    bool stripEnded() const { return controls_.endNotice; }

    // Next: the results, worked out now unless a tick asked for them already, in which
    // case they are the figures worked out then (the results screen's load runs once).
    const Results& next();
    // The results, once a tick or Next has asked for them.
    const std::optional<Results>& results() const { return results_; }

  private:
    void showResults();

    RunStep step_;
    std::unique_ptr<SimulationState> s_;
    Rng rng_;
    Controls controls_;
    std::optional<Canvas> canvas_;
    SeenPatches seen_;
    std::optional<FieldNoticing> noticing_;
    // The loaded field's patches by row, shared by copies: no tick changes them.
    std::shared_ptr<const PatchRows> rows_;
    std::unique_ptr<RunLog> log_;
    std::optional<Results> results_;
    bool held_ = false;
};

}  // namespace vornell
