#pragma once

#include <QTimer>
#include <map>
#include <optional>
#include <vector>

#include "core/base/canvas.h"
#include "core/base/rng.h"
#include "core/base/tile_set.h"
#include "core/engine/organisation.h"
#include "core/operation/controls.h"
#include "core/operation/run_limits.h"
#include "core/operation/tick_context.h"
#include "core/state/run_aids.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"
#include "ui/widgets/display_box.h"
#include "ui/widgets/window.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vornell {

class CaptionButton;

// What every operation screen has: the record and generator of the run, the view of the
// field on a persistent canvas, the values of its controls, and the timer TimeMove whose
// every tick runs one tick of the run. The rules of the organisation work on the record
// and the values alone; the screen copies its controls into the values before a tick and
// shows the values afterwards, setting a control only where its value has changed. The
// view is painted from the canvas; the controls stand on top of it.
class OperationScreen : public Window {
    Q_OBJECT

  public:
    // Named, captioned and paced as organisation o's screen.
    OperationScreen(SimulationState& s, Rng& rng, Organisation o);

    // The organisation's load on the record and the controls, run once before the screen
    // is first shown.
    void load();

    // Starts TimeMove: the run ticks from the moment the screen opens.
    void start();

    // False once the run is held (a counter would leave its range) or its tick has ended
    // it, and while it is paused; ticks then do nothing.
    bool running() const { return timeMove_->isActive(); }

    // True from Pause until Resume.
    bool paused() const { return paused_; }

    // One tick of TimeMove, as the timer delivers it.
    void timerTick();

    // Keeps log beside the record from now on: each tick that runs is observed into it
    // once it has ended. The log must have been started; nullptr stops keeping it. A
    // screen without a log records nothing.
    void keepLog(RunLog* log) { log_ = log; }

    // Notes in aids, from now on, which of the trainee's aids the run has used.
    void noteAidsIn(RunAids* aids) { aids_ = aids; }

    QTimer& timeMove() { return *timeMove_; }
    const Canvas& canvas() const { return canvas_; }
    // The values of the controls as the last load or tick left them.
    const Controls& controls() const { return controls_; }

    // Ties a control to its value. A check box's state is read before each tick and
    // shown after it; visibility, options and displays are the tick's to set.
    void bindBox(QAbstractButton* box, Box& value);
    void bindShowAll(QAbstractButton* box);
    void bindOption(QRadioButton* option, Motion motion, bool* visible = nullptr);
    void bindShown(QWidget* w, bool& visible);
    void bindNumber(DisplayBox* box, std::optional<int>& value);
    void bindDisplay(QWidget* caption, DisplayBox* box, Display& display);
    // The values the controls are tied to, for a part of the screen that ties its own.
    Controls& boundControls() { return controls_; }

  signals:
    // Next, or the tick itself near the end of the strip, asks for the results screen.
    void resultsRequested();

  protected:
    // The organisation's rules: its load and its tick.
    virtual void loadRules(SimulationState& s, Controls& c) = 0;
    virtual void tickRules(TickContext& t) = 0;
    // What the coming tick can add to the run's counters, as the controls stand.
    virtual ComingTick comingTick(const Controls& c) const = 0;

    // The trainee's aids, which the rules know nothing of, in one row from at: the check
    // box chkSight "Sight squares", the button cmdPause and the speeds optSpeed1, optSpeed2
    // and optSpeed4 ("x1", "x2", "x4"); and the keys of play: 1 to 6 click chk1Spray to
    // chk6Spray, Return clicks the screen's Next (cmdNext or cmdContinue). A screen calls it
    // once, after making its own controls, so that Tab reaches the aids last.
    void addAids(QPoint at);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    SimulationState& s_;
    Rng& rng_;
    Canvas canvas_;
    Controls controls_;

  private:
    void updateChangedView();
    QRegion cornersToShow(const CaptionButton& button, const QRect& place, const QRegion& outline);
    // Copies the view into the window's own pixels at offset, where the window asks: in
    // full where the window may not hold the view, and elsewhere only the changed tiles.
    void copyIntoWindow(QImage& window, QPoint offset, const QRegion& asked);
    // Where the sight squares' outline stood and where it stands now, as far as they
    // differ: it is not in the canvas, so the canvas's changes do not cover it.
    QRegion outlineMoves();

    struct BoxBinding {
        QAbstractButton* box;
        Box* value;
    };
    struct OptionBinding {
        QRadioButton* option;
        Motion motion;
        bool* visible;
    };
    struct ShownBinding {
        QWidget* widget;
        bool* visible;
    };
    struct NumberBinding {
        DisplayBox* box = nullptr;
        std::optional<int>* value = nullptr;
        std::optional<int> shown;  // what the box shows now; empty while its first text
    };

    void readControls();
    void showControls();
    void pauseClicked();
    void speedChosen(int speed);
    // The run has stopped by itself (held, or ended by its tick): nothing is left to pause.
    void runStopped();

    QTimer* timeMove_;
    int tickIntervalMs_;
    RunLog* log_ = nullptr;
    RunAids* aids_ = nullptr;
    QCheckBox* chkSight_ = nullptr;
    QPushButton* cmdPause_ = nullptr;
    bool paused_ = false;
    bool viewDrawn_ = false;  // a tick has drawn the view
    QRegion outlineShown_;    // the rings of the outline as last asked to be painted
    // Where the canvas changed since its picture was last copied into the window.
    TileSet unshown_;
    // Where the window's pixels are the view as it was last copied there and nothing else
    // has drawn since: never under a control, which draws over it, nor under the outline.
    // It holds for the one window image it was taken in (at its offset), and while no
    // control has moved.
    QRegion trusted_;
    const uchar* trustedIn_ = nullptr;
    QSize trustedSize_;
    QPoint trustedOffset_;
    std::vector<QRect> controlPlaces_;  // every control's place as trusted_ was taken
    QRegion controlArea_;
    // The controls a repaint of the view leaves alone, as the last one was asked.
    std::vector<QRect> leftAlone_;
    QRegion leftAloneArea_;
    // The view's pixels where it shows through each button, as the last tick left them.
    std::map<const QWidget*, std::vector<QRgb>> beneathButtons_;
    std::vector<QRect> parts_;  // of a row of changed tiles being copied; kept for its room
    std::vector<BoxBinding> boxes_;
    std::vector<OptionBinding> options_;
    std::vector<ShownBinding> shown_;
    std::vector<NumberBinding> numbers_;
    QAbstractButton* showAll_ = nullptr;
};

}  // namespace vornell
