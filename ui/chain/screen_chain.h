#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/rng.h"
#include "core/engine/headless_run.h"
#include "core/engine/organisation.h"
#include "core/replay/script.h"
#include "core/state/run_aids.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"
#include "ui/chain/select3.h"
#include "ui/widgets/dialogs.h"

class QWidget;

namespace vornell {

class Debrief;
class Reference;
class Expl2;
class OperationScreen;
class Planner;
class Result5;
class Title1;

// The one pass of a run through its windows: title, explanation, selection, one operation
// screen, results, and the debrief behind the results. It owns the run's record and
// generator, the log kept beside the record while the operation screen runs, and every
// window it opens. Showing a window that is already open brings it to the front and runs
// no load again.
class ScreenChain : public QObject {
    Q_OBJECT

  public:
    // Windows of the chain that ask (the planner's saves) ask through dialogs; without
    // any, every such question is cancelled.
    explicit ScreenChain(std::uint32_t seed, Dialogs dialogs = cancellingDialogs());
    ~ScreenChain() override;

    // Shows the title screen; its load seeds the generator.
    void start();

    // In place of start(), for a run tried again from a tick of another: the operation
    // screen of run's organisation opens at once as the top window, standing exactly where
    // run stands (record, generator, controls, view and log), and plays on live from there.
    // soFar is the other run's script up to that tick; the run's own goes on from it.
    void startFrom(const HeadlessRun& run, RunScript soFar);

    SimulationState& state() { return state_; }
    // The seed the run plays (once the title screen's Next has read its field code).
    std::uint32_t seed() const { return seed_; }
    const SimulationState& state() const { return state_; }

    // The window most recently shown or brought to the front by the program.
    QWidget* top() const { return top_; }
    // Every window opened so far, in the order opened.
    const std::vector<QWidget*>& windows() const { return windows_; }
    // The run's operation screen, once one has opened.
    OperationScreen* operationScreen() const { return operation_.get(); }
    // The log of the run, kept from the operation screen's load until the debrief opens.
    const RunLog& runLog() const { return runLog_; }
    // The aids the trainee used on the operation screen, kept beside the record as the log
    // is; aidsNote() words them for the results, the debrief and a report.
    const RunAids& runAids() const { return runAids_; }
    // The run as a script, from the operation screen's opening on: its seed, its selection,
    // every click on the operation screen and the ticks run. Played headless it gives the
    // run's record at every tick.
    const RunScript& runScript() const { return runScript_; }
    // The script of the run as its results left it. A Next that opened them is noted only
    // once its click has been handled, after the run was over: it is in this script from
    // the moment the results open.
    RunScript scriptAtResults() const;
    // The Reference window, once Compare on the results screen has opened it.
    Reference* reference() const { return reference_.get(); }

    // The organisation of the run's operation screen, once one has opened.
    std::optional<Organisation> organisation() const { return organisation_; }
    // The ticks the operation screen had run when the results screen first opened.
    std::optional<int> ticksAtResults() const { return ticksAtResults_; }
    // The results screen, once it has opened.
    Result5* results() const { return results_.get(); }
    // The run is over: its results have opened and its last tick has ended. From then on
    // the record, the log and the aids stay as they are.
    bool over() const { return over_; }

    // The planner, once the title's Planner has opened it.
    Planner* planner() const { return planner_.get(); }

    bool ended() const { return ended_; }
    // Ends the program: every window closes and programEnded is emitted once.
    void endProgram();

  signals:
    void programEnded();
    // A window has opened for the first time, its load done.
    void windowOpened(QWidget* window);
    // A window has been shown or brought to the front: it is now the top window.
    void broughtToFront(QWidget* window);
    // The run is over (see over()): emitted once, just after the results screen has opened,
    // or, where a tick opened it, once that tick has ended.
    void runOver();
    // The title's Runs: the session shows its table of runs.
    void runsAsked();
    // The title's Open run...: the session opens a run file.
    void openRunAsked();

  private:
    void showExpl2();
    void showSelect3();
    void showFootOperation();
    void showVehicleOperation();
    void showResults();
    void showDebrief();
    void showReference();

    void showPlanner();
    // Opens the operation screen of a foot organisation, or of the vehicles without one.
    void openOperation(std::unique_ptr<OperationScreen> screen,
                       std::optional<FootOrganisation> foot);
    void bringToFront(QWidget* w);
    // A window of the chain opens once: shown again, it is only brought to the front.
    // Returns whether w was already open (and is now in front).
    bool broughtForward(QWidget* w);
    void opened(QWidget* w);
    void windowClosing(QWidget* w);
    // The chain's last window opened: the one the trainee works in. The debrief and the
    // planner stand beside the chain and are never it.
    QWidget* newestOfChain() const;

    // The seed the run plays: the clock's, or the one of the code typed on the title screen.
    std::uint32_t seed_;
    Dialogs dialogs_;
    SimulationState state_;
    Rng rng_;
    RunLog runLog_;
    RunAids runAids_;
    RunScript runScript_;
    QWidget* top_ = nullptr;
    std::vector<QWidget*> windows_;
    bool ended_ = false;
    std::optional<Organisation> organisation_;
    std::optional<int> ticksAtResults_;
    bool over_ = false;

    std::unique_ptr<Title1> title_;
    std::unique_ptr<Expl2> expl_;
    std::unique_ptr<Select3> select_;
    std::unique_ptr<OperationScreen> operation_;
    std::unique_ptr<Result5> results_;
    std::unique_ptr<Debrief> debrief_;
    std::unique_ptr<Reference> reference_;

    std::unique_ptr<Planner> planner_;
};

// The operation screen for a foot organisation.
std::unique_ptr<OperationScreen> makeFootScreen(FootOrganisation organisation, SimulationState& s,
                                                Rng& rng);
// The vehicle operation screen.
std::unique_ptr<OperationScreen> makeVehicleScreen(SimulationState& s, Rng& rng);

// Whom the run's log follows on a foot organisation's screen: the search team, and the
// dedicated sprayer where the organisation has one.
LogTeam footLogTeamFor(FootOrganisation organisation, const SimulationState& s);
// Whom the run's log follows on the vehicle screen: the vehicles in use.
LogTeam vehicleLogTeam(const SimulationState& s);

}  // namespace vornell
