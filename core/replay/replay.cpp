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
      current_(script_, options),
      end_(current_) {
    snapshots_.push_back(current_);
    while (end_.step()) {
        if (end_.tick() % kSnapshotEvery == 0) {
            snapshots_.push_back(end_);
        }
    }
    lastTick_ = end_.tick();
    if (end_.finish()) {
        return;
    }
    problem_ = end_.problem();
}

const HeadlessRun& Replayer::at(int t) {
    t = std::clamp(t, 0, lastTick_);
    const int from = t / kSnapshotEvery * kSnapshotEvery;
    if (current_.tick() > t || current_.tick() < from) {
        current_ = snapshots_[static_cast<std::size_t>(t / kSnapshotEvery)];
    }
    while (current_.tick() < t && current_.step()) {
    }
    return current_.run();
}

RunScript scriptUpTo(const RunScript& script, int t) {
    RunScript upTo = script;
    upTo.ticks = std::clamp(t, 0, script.ticks);
    std::erase_if(upTo.events, [&upTo](const ScriptEvent& e) { return e.beforeTick > upTo.ticks; });
    return upTo;
}

}  // namespace vornell
