#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/rng.h"
#include "core/replay/crew_from_here.h"
#include "core/replay/key_moments.h"
#include "core/replay/replay.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"
#include "core/state/strip.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace vornell {

class OperationScreen;

// Where the Replay window puts its parts: the operation view at the top left as on the
// operation screen, the debrief's map beside it, the timeline and its buttons beneath.
namespace replayLayout {
inline constexpr int kMapLeft = 792;
inline constexpr int kMapWidth = 200;
inline constexpr int kWidth = kMapLeft + kMapWidth;
inline constexpr int kBandTop = 573;
inline constexpr int kHeight = kBandTop + 135;
}  // namespace replayLayout

// The debrief's map of a whole run with where the line stood at a tick, and a crew's
// track from the tick it took over.
class ReplayMap : public QWidget {
  public:
    explicit ReplayMap(QWidget* parent);

    // The map of the run's whole log.
    void showRun(const RunLog& end);
    // The line's members where they stood (index 0 unused), and the crew's places up to
    // the tick shown (none: no crew).
    void standAt(std::vector<FieldPoint> line, std::vector<std::vector<FieldPoint>> crew);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    Strip strip_;
    std::vector<FieldPoint> line_;
    std::vector<std::vector<FieldPoint>> crew_;
};

// Marks along the timeline, under the slider's track: the stretch a crew played, and the
// run's key moments: a miss a red triangle pointing at its tick, any other moment a dark
// upright line, so that a miss is told by its shape as well as its colour. A mark's tool
// tip says its moment.
class TimelineMarks : public QWidget {
  public:
    explicit TimelineMarks(QWidget* parent);

    void setRange(int lastTick) {
        last_ = lastTick;
        update();
    }
    void setCrew(std::optional<std::pair<int, int>> fromTo) {
        crew_ = fromTo;
        update();
    }
    void setMoments(std::vector<KeyMoment> moments) {
        moments_ = std::move(moments);
        update();
    }
    // Where the mark of tick t stands.
    int xOf(int t) const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int last_ = 0;
    std::optional<std::pair<int, int>> crew_;
    std::vector<KeyMoment> moments_;
};

// "Replay": a finished run played again from its script on a timeline. The operation view,
// its clock and boxes stand exactly as the screen drew them after the tick the slider
// hsbTick is at (a drag shows that tick at once), with the debrief's map beside it and a
// mark where the line stood then. Play plays on at x1, x4 or x16 (cmdPlay, optX1..optX16),
// cmdBack and cmdForward step a tick. At any tick, Try again from here (cmdTryAgain) hands
// the run back to the trainee live, and Perfect crew from here (cmdCrewFromHere) lets the
// perfect crew play it on to the end, its track on the map on the same timeline and its
// finds beside the trainee's. The run's key moments are listed beside the timeline
// (lstMoments, its misses alone with chkMissesOnly) and marked on it; a click or Return on
// one shows its tick, and the list marks the last moment that came by the tick shown.
class ReplayWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ReplayWindow(QWidget* parent = nullptr);
    ~ReplayWindow() override;

    // Shows the run script played, named name ("run 2"), from its first tick. False, with
    // why in problem, when the script does not play at all.
    bool showRun(const RunScript& script, const QString& name, QString* problem = nullptr);

    // The tick shown.
    int tick() const { return tick_; }
    // The name the run was shown under.
    const QString& runName() const { return name_; }
    // The run after the tick shown, and its script up to there.
    const HeadlessRun& runAtTick();
    RunScript scriptAtTick() const;
    // The perfect crew's run from a tick, once asked for.
    const std::optional<CrewFromHere>& crew() const { return crew_; }

    // Shows tick t (clamped to the timeline).
    void showTick(int t);
    // The run's key moments, all of them, in their order.
    const std::vector<KeyMoment>& moments() const { return moments_; }

  signals:
    // Try again from here: the run after tick() is to go on live.
    void tryAgainClicked();

  private:
    void makeScreen(Organisation o);
    void playStep();
    void setPlaying(bool playing);
    void crewFromHereClicked();
    void showCrewFigures();
    int timelineEnd() const;
    // Fills the list with the moments the filter lets through.
    void listMoments();
    // Marks in the list the last moment that came by tick t, and shows it.
    void markMomentAt(int t);

    // The record and generator the view's screen draws from; they stand as the replay does.
    SimulationState state_;
    Rng rng_;
    std::unique_ptr<Replayer> replayer_;
    std::unique_ptr<OperationScreen> screen_;
    std::optional<CrewFromHere> crew_;
    std::vector<KeyMoment> moments_;
    QString name_;
    int tick_ = 0;
    int speed_ = 1;
    QTimer play_;
    ReplayMap* map_;
    TimelineMarks* marks_;
    QScrollBar* hsbTick_;
    QPushButton* cmdPlay_;
    QLabel* lblTick_;
    QLabel* lblCrew_;
    QListWidget* lstMoments_;
    QCheckBox* chkMissesOnly_;
};

// The run's clock in minutes and seconds, "4:20".
QString clockText(const SimulationState& s);

}  // namespace vornell
