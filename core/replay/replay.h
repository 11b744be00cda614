#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/engine/headless_run.h"
#include "core/replay/script.h"
#include "core/state/run_aids.h"

namespace vornell {

// How a script is played headless: with the view drawn as the operation screen draws it
// (without: nothing is drawn, nothing else differs), and with the run's log kept.
struct ReplayOptions {
    bool draw = false;
    bool keepLog = true;
};

// A script played on a headless run, a tick at a time. After tick() ticks it stands as
// the operation screen stood after as many: every event made before those ticks, none of
// those that came before the next one. A copy plays on by itself from where it stands.
class ScriptPlayer {
  public:
    ScriptPlayer(std::shared_ptr<const RunScript> script, ReplayOptions options);

    const RunScript& script() const { return *script_; }
    const HeadlessRun& run() const { return run_; }
    // Ticks played so far.
    int tick() const { return tick_; }
    // Every tick of the script has been played.
    bool atLastTick() const { return tick_ >= script_->ticks; }
    // Why the script could not be played on; empty while it could.
    const QString& problem() const { return problem_; }

    // Makes the events that came before the next tick, then plays it. False, with a
    // problem, when an event clicks a control the run does not show, or the run stops (it
    // held, or a tick ended it) before the script's last tick; false without one at the
    // last tick.
    bool step();
    // Makes the events that came after the last tick (a Next, an aid). False, with a
    // problem, as for step(); only at the last tick.
    bool finish();
    // Keeps a view from now on (see HeadlessRun::startDrawing).
    void startDrawing() { run_.startDrawing(); }

  private:
    bool makeEvents(int beforeTick);

    std::shared_ptr<const RunScript> script_;
    HeadlessRun run_;
    int tick_ = 0;
    std::size_t nextEvent_ = 0;
    QString problem_;
};

// A run played from its script to its end: the run as the end left it (every tick played,
// every event made), or why the script does not play.
struct ReplayedRun {
    std::optional<HeadlessRun> run;
    QString problem;
};
ReplayedRun replayScript(const RunScript& script, ReplayOptions options = {});

// The aids the script's run used, as the operation screen notes them: the sight squares
// once chkSight was clicked (it starts unchecked), a pause for every other click of
// cmdPause from the first (the others resume), the fastest speed chosen.
RunAids aidsOf(const RunScript& script);

// A script held for seeking: any tick's state at once. Opening plays the script once
// without drawing, keeping a snapshot of the whole run every so many ticks; a seek plays
// forward from the nearest one before the tick asked for (or from where the last seek
// stood, when nearer). With a drawn view, the drawn snapshots are made as seeks pass them:
// a seek with none near enough before it gives an undrawn snapshot a view a little further
// back, far enough that the view shows at the snapshot what it would have shown had it been
// drawn from the start.
class Replayer {
  public:
    // The ticks between snapshots. A seek plays at most as many ticks less one from a drawn
    // snapshot, and up to about twice as many (more across a halt) when it has to make the
    // one before it; a drawn snapshot holds a copy of the view.
    static constexpr int kSnapshotEvery = 48;

    // Plays the whole script once, keeping its snapshots.
    explicit Replayer(RunScript script, ReplayOptions options = {});

    const RunScript& script() const { return *script_; }
    // Why the script does not play to its end; empty when it does. A script that does not
    // play can still be sought up to where it stopped.
    const QString& problem() const { return problem_; }
    // The last tick that can be sought: the script's ticks, or where it stopped.
    int lastTick() const { return lastTick_; }

    // The run after t ticks (clamped to 0..lastTick()), before the events that came before
    // tick t + 1: record, controls, generator, clock and view as the operation screen
    // showed them after its tick t.
    const HeadlessRun& at(int t);
    // The run as its end left it: every tick played, every event made. It has no view.
    const HeadlessRun& end() const { return end_.run(); }

  private:
    // Plays current_ on to tick t, keeping the drawn snapshots it passes.
    void playTo(int t);
    // Makes current_ the drawn snapshot i.
    void standAtDrawnSnapshot(std::size_t i);

    std::shared_ptr<const RunScript> script_;
    bool draw_ = false;
    std::vector<ScriptPlayer> snapshots_;  // snapshot i after i * kSnapshotEvery ticks, undrawn
    std::vector<std::optional<ScriptPlayer>> drawn_;  // the same, drawn, once a seek made it
    std::vector<int> movedAt_;  // the ticks on which the field moved on the view, in order
    ScriptPlayer current_;
    ScriptPlayer end_;
    int lastTick_ = 0;
    QString problem_;
};

// The script of the run as it stood after t ticks: the events made before tick t + 1, and
// t ticks. A run tried again from tick t goes on from it.
RunScript scriptUpTo(const RunScript& script, int t);

}  // namespace vornell
