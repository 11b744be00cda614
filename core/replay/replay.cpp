#include "core/replay/replay.h"

#include <algorithm>
#include <utility>

#include "core/crews/click.h"

namespace vornell {

namespace {

HeadlessRun startRun(const RunScript& script, ReplayOptions options) {
    HeadlessRun run(script.seed, script.selection, options.draw);
    if (options.keepLog) {
        run.keepLog();
    }
    return run;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::shared_ptr<const RunScript> script, ReplayOptions options)
    : script_(std::move(script)), run_(startRun(*script_, options)) {}

bool ScriptPlayer::makeEvents(int beforeTick) {
    const std::vector<ScriptEvent>& events = script_->events;
    const Organisation o = run_.organisation();
    for (; nextEvent_ < events.size() && events[nextEvent_].beforeTick <= beforeTick;
         ++nextEvent_) {
        const ScriptEvent& e = events[nextEvent_];
        if (e.aid) {
            continue;
        }
        if (isNextControl(e.control)) {
            run_.next();
        } else if (!applyClick(o, run_.controls(), e.control)) {
            problem_ = QStringLiteral("before tick %1 it clicks %2, which the screen does not show")
                           .arg(beforeTick)
                           .arg(QString::fromStdString(e.control));
            return false;
        }
    }
    return true;
}

bool ScriptPlayer::step() {
    if (!problem_.isEmpty() || atLastTick()) {
        return false;
    }
    if (!makeEvents(tick_ + 1)) {
        return false;
    }
    if (!run_.tick()) {
        problem_ = QStringLiteral("the run stops at tick %1, but the script goes on to tick %2")
                       .arg(tick_)
                       .arg(script_->ticks);
        return false;
    }
    ++tick_;
    return true;
}

bool ScriptPlayer::finish() {
    return problem_.isEmpty() && atLastTick() && makeEvents(tick_ + 1);
}

ReplayedRun replayScript(const RunScript& script, ReplayOptions options) {
    ScriptPlayer player(std::make_shared<const RunScript>(script), options);
    while (player.step()) {
    }
    if (!player.finish()) {
        return {std::nullopt, player.problem()};
    }
    return {player.run(), QString()};
}

RunAids aidsOf(const RunScript& script) {
    RunAids aids;
    int pauseClicks = 0;
    for (const ScriptEvent& e : script.events) {
        if (e.control == "chkSight") {
            aids.sightSquares = true;
        } else if (e.control == "cmdPause") {
            aids.pauses += pauseClicks++ % 2 == 0 ? 1 : 0;
        } else if (e.control == "optSpeedHalf") {
            aids.slowed = true;
        } else if (e.control.starts_with("optSpeed")) {
            aids.fastestSpeed = std::max(aids.fastestSpeed, e.control.back() - '0');
        }
    }
    return aids;
}

Replayer::Replayer(RunScript script, ReplayOptions options)
    : script_(std::make_shared<const RunScript>(std::move(script))),
      draw_(options.draw),
      current_(script_, ReplayOptions{.draw = false, .keepLog = options.keepLog}),
      end_(current_) {
    snapshots_.push_back(current_);
    int scrollY = end_.run().record().scrollY;
    while (end_.step()) {
        if (end_.run().record().scrollY != scrollY) {
            scrollY = end_.run().record().scrollY;
            movedAt_.push_back(end_.tick());
        }
        if (end_.tick() % kSnapshotEvery == 0) {
            snapshots_.push_back(end_);
        }
    }
    lastTick_ = end_.tick();
    drawn_.resize(snapshots_.size());
    if (draw_) {
        // Before the first tick the view is as blank as a new one.
        current_.startDrawing();
        drawn_.front() = current_;
    }
    if (!end_.finish()) {
        problem_ = end_.problem();
    }
}

void Replayer::playTo(int t) {
    while (current_.tick() < t && current_.step()) {
        const auto i = static_cast<std::size_t>(current_.tick() / kSnapshotEvery);
        if (draw_ && current_.tick() % kSnapshotEvery == 0 && i < drawn_.size() && !drawn_[i]) {
            drawn_[i] = current_;
        }
    }
}

void Replayer::standAtDrawnSnapshot(std::size_t i) {
    if (drawn_[i]) {
        current_ = *drawn_[i];
        return;
    }
    const int at = static_cast<int>(i) * kSnapshotEvery;
    // A view given to a run part way shows what one drawn from the start shows once two
    // ticks have cleared it: the first leaves the colours and fill as every drawing tick
    // leaves them, so everything the second draws is drawn alike. A tick on which the field
    // moved on the view cleared it first: the undrawn snapshot to give a view is the one
    // before the last two such ticks (a halt goes back further). Should the view not have
    // been cleared twice by then after all, an earlier one is tried; snapshot 0's view is
    // the run's own.
    const auto moved = std::upper_bound(movedAt_.begin(), movedAt_.end(), at);
    const int secondLast = moved - movedAt_.begin() >= 2 ? *(moved - 2) : 0;
    std::size_t from =
        std::min(i - 1, static_cast<std::size_t>(std::max(secondLast - 1, 0) / kSnapshotEvery));
    for (;; from = from > 0 ? from - 1 : 0) {
        // A drawn snapshot on the way plays on to it as it is.
        for (std::size_t k = i; k-- > from;) {
            if (drawn_[k]) {
                current_ = *drawn_[k];
                playTo(at);
                return;
            }
        }
        ScriptPlayer player = snapshots_[from];
        player.startDrawing();
        while (player.tick() < at && player.step()) {
            const Canvas* view = player.run().canvas();
            const bool caughtUp = view != nullptr && view->clears() >= 2;
            const auto j = static_cast<std::size_t>(player.tick() / kSnapshotEvery);
            if (caughtUp && player.tick() % kSnapshotEvery == 0 && !drawn_[j]) {
                drawn_[j] = player;
            }
        }
        if (drawn_[i]) {
            current_ = std::move(player);
            return;
        }
    }
}

const HeadlessRun& Replayer::at(int t) {
    t = std::clamp(t, 0, lastTick_);
    const auto i = static_cast<std::size_t>(t / kSnapshotEvery);
    const int from = static_cast<int>(i) * kSnapshotEvery;
    if (current_.tick() > t || current_.tick() < from) {
        if (draw_) {
            standAtDrawnSnapshot(i);
        } else {
            current_ = snapshots_[i];
        }
    }
    playTo(t);
    return current_.run();
}

RunScript scriptUpTo(const RunScript& script, int t) {
    RunScript upTo = script;
    upTo.ticks = std::clamp(t, 0, script.ticks);
    std::erase_if(upTo.events, [&upTo](const ScriptEvent& e) { return e.beforeTick > upTo.ticks; });
    return upTo;
}

}  // namespace vornell
