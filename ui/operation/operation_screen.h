#pragma once

#include <QRect>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "core/base/canvas.h"
#include "core/base/rng.h"
#include "core/engine/organisation.h"
#include "core/engine/run_step.h"
#include "core/operation/controls.h"
#include "core/operation/noticing.h"
#include "core/operation/sight.h"
#include "core/replay/script.h"
#include "core/state/run_aids.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"
#include "ui/operation/control_bindings.h"
#include "ui/operation/view_copy.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/window.h"

class QCheckBox;
class QPushButton;

namespace vornell {

// What every operation screen has: the record and generator of the run, the view of the
// field on a persistent canvas, the values of its controls, and the timer TimeMove whose
// every tick runs one tick of the run. The organisation's rules work on the record and the
// values alone, through the engine's RunStep, as a headless run plays them; the screen
// copies its controls into the values before a tick and shows the values afterwards,
// setting a control only where its value has changed. The view is painted from the
// canvas; the controls stand on top of it. A screen of its own adds only its layout and
// its extra controls.
// The band beneath the view that holds the aids: the window grows by it, so that no control
// the rules do not place stands over what they draw.
inline constexpr QRect kAidsBand{0, kClientHeight, kClientWidth, 33};

class OperationScreen : public Window {
    Q_OBJECT

  public:
    // Named, captioned and paced as organisation o's screen.
    OperationScreen(SimulationState& s, Rng& rng, Organisation o);

    Organisation organisation() const { return step_.organisation(); }

    // The organisation's load on the record and the controls, run once before the screen
    // is first shown.
    void load();

    // In place of the load: the screen stands where a run of its organisation stood after
    // some ticks, its controls and view as that run left them (drawn: a tick had drawn the
    // view). The record and the generator are the caller's to set, as for the load. A
    // replay shows a tick's frame so, and a run tried again from a tick starts so.
    void standAt(const Controls& controls, const Canvas& canvas, bool drawn);

    // The run's detection once the load has placed the patches: under a field preset a
    // patch in sight shows only once noticed, its noticing fixed by the field's seed. Sure
    // (the default) leaves every tick the rules' tick.
    void startNoticing(Detection detection, std::uint32_t seed);
    // The noticing of a run taken over where it stands, or none under Sure.
    void noticeAs(const FieldNoticing* noticing);
    const FieldNoticing* noticing() const { return noticing_ ? &*noticing_ : nullptr; }

    // Starts TimeMove: the run ticks from the moment the screen opens.
    void start();

    // False once the run is held (a counter would leave its range) or its tick has ended
    // it, and while it is paused; ticks then do nothing.
    bool running() const { return timeMove_->isActive(); }

    // True from Pause until Resume.
    bool paused() const { return paused_; }

    // The run is over: its results have opened. TimeMove stops for good, so that every
    // later tick does nothing and nothing (Resume among them) starts it again, and the aids
    // are noted no longer. A tick under way ends first: runOver follows once it has, or at
    // once when no tick is under way.
    void endRun();
    bool over() const { return over_; }

    // One tick of TimeMove, as the timer delivers it.
    void timerTick();

    // Keeps log beside the record from now on: each tick that runs is observed into it
    // once it has ended. The log must have been started; nullptr stops keeping it. A
    // screen without a log records nothing.
    void keepLog(RunLog* log) { step_.keepLog(log); }

    // From now on each tick that runs reports the patches it showed in sight squares, at a
    // little cost; nothing of the run differs.
    void reportSightings() { reportingSightings_ = true; }
    // The patches the last tick that ran showed in some sight square: none before
    // sightings were asked for.
    const SeenPatches& seen() const { return seen_; }

    // Notes in aids, from now on, which of the trainee's aids the run has used.
    void noteAidsIn(RunAids* aids) { aids_ = aids; }

    // Writes the run into script from now on: every click on a control of the screen (a
    // person's, a key's or a crew's), with the tick it comes before, and each tick that
    // runs. The script must hold the run's seed and selection; nullptr stops writing it.
    void noteScriptIn(RunScript* script) { script_ = script; }

    QTimer& timeMove() { return *timeMove_; }
    const Canvas& canvas() const { return canvas_; }
    // The values of the controls as the last load or tick left them.
    const Controls& controls() const { return controls_; }

    // Where the screen's widgets are tied to those values, for a part of the screen that
    // ties its own.
    ControlBindings& bindings() { return bindings_; }

  signals:
    // Next, or the tick itself near the end of the strip, asks for the results screen.
    void resultsRequested();
    // After endRun(): the run's last tick has ended; the record and the log stay as they are.
    void runOver();

  protected:
    // The trainee's aids, which the rules know nothing of, in a row of their own in the band
    // beneath the view: the check box chkSight "Sight squares", the button cmdPause and the
    // speeds optSpeedHalf, optSpeed1, optSpeed2 and optSpeed4 ("x0.5", "x1", "x2", "x4"); and
    // the keys of play (addPlayKeys); Return clicks the screen's Next (cmdNext or
    // cmdContinue). A screen calls it once, after making its own controls, so that Tab
    // reaches the aids last.
    void addAids();

    void keyPressEvent(QKeyEvent* event) override;

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    SimulationState& s_;
    Rng& rng_;
    Canvas canvas_;
    Controls controls_;
    ControlBindings bindings_{controls_};

  private:
    // The sight squares' outline is drawn over the view: the box is checked and a tick has
    // drawn the view.
    bool outlineShown() const;
    // Where the sight squares' outline stood and where it stands now, as far as they
    // differ: it is not in the canvas, so the canvas's changes do not cover it.
    QRegion outlineMoves();
    // The tick itself, as timerTick() runs it on a running timer.
    void playTick();
    void addPlayKeys();
    void pauseClicked();
    // The clock's pace in halves of its own: 1 (x0.5), 2 (x1), 4 (x2) or 8 (x4).
    void speedChosen(int halves);
    // The run has stopped by itself (held, or ended by its tick): nothing is left to pause.
    void runStopped();
    // A click on the control named name, for the script.
    void noteClick(const QString& name);

    RunStep step_;
    SeenPatches seen_;
    std::optional<FieldNoticing> noticing_;
    bool reportingSightings_ = false;
    ViewCopy view_{*this, canvas_};
    QTimer* timeMove_;
    int tickIntervalMs_;
    RunAids* aids_ = nullptr;
    RunScript* script_ = nullptr;
    QCheckBox* chkSight_ = nullptr;
    QPushButton* cmdPause_ = nullptr;
    bool paused_ = false;
    bool viewDrawn_ = false;  // a tick has drawn the view
    bool ticking_ = false;    // inside timerTick()
    bool over_ = false;
    bool overPending_ = false;  // endRun() came during a tick
    bool nextNoted_ = false;    // the script holds the Next that ends the run
};

}  // namespace vornell
