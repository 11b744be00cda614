// Random sessions: seeded sequences of what a person could do (clicks on visible, enabled
// controls of any open window, drags of sliders, key presses and mouse presses through
// Qt's event system, window closes, runs of ticks), through every screen of the chain,
// with invariants over the record, the controls and the run's log checked after every
// step. Each session makes for one organisation, the five in turn, as a person choosing
// it on the selection screen would, stray clicks and all; clicks come between single
// ticks as often as after long runs, and some sessions leave the run going to its hold.
// A failure prints its seed and its shortest failing prefix as a scenario: the runner
// plays its clicks, drags and ticks; its keys, mouse presses and closes are replayed here.
// The sessions are the program's, with every window it has (the planner, the reference
// crews, the runs, new run) open to the same clicks, saves included: their dialogs are
// answered in code, into a folder of the test's own. A session that runs longer than a
// set time (something waiting for a person) fails with its seed instead of hanging.
//
//   VORNELL_SESSIONS=N   how many sessions (default 60); VORNELL_FIRST_SEED=S where to start;
//   VORNELL_SESSION_SECONDS=T  the longest a session may take (default 300).
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "core/state/sixteen_bit.h"
#include "support/windows.h"
#include "ui/chain/screen_chain.h"
#include "ui/operation/operation_screen.h"
#include "ui/session/session.h"
#include "ui/widgets/thumb_slider.h"

namespace vornell {
namespace {

struct Step {
    enum Kind { Click, Drag, Tick, Key, Mouse, Close } kind = Tick;
    std::string window{};
    std::string control{};  // a key's name for a Key step
    int value = 0;          // ticks, a slider's value, or a key's code
    int modifiers = 0;      // of a Key step
    QPoint press{};         // where a Mouse step presses and releases, in window coordinates
    QPoint release{};
};

// The keys a person presses: focus moves, buttons and boxes, option and slider arrows,
// Escape, and Alt+F4 (which only a window manager acts on).
struct KeyPress {
    const char* name = "";
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers{};
};
const std::array<KeyPress, 10> kKeys{{{"Tab", Qt::Key_Tab, Qt::NoModifier},
                                      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
                                      {"Space", Qt::Key_Space, Qt::NoModifier},
                                      {"Left", Qt::Key_Left, Qt::NoModifier},
                                      {"Right", Qt::Key_Right, Qt::NoModifier},
                                      {"Up", Qt::Key_Up, Qt::NoModifier},
                                      {"Down", Qt::Key_Down, Qt::NoModifier},
                                      {"Escape", Qt::Key_Escape, Qt::NoModifier},
                                      {"Return", Qt::Key_Return, Qt::NoModifier},
                                      {"Alt+F4", Qt::Key_F4, Qt::AltModifier}}};

std::string asScenario(std::uint32_t seed, const std::vector<Step>& steps) {
    std::ostringstream out;
    out << "{\"seed\": " << seed << ", \"steps\": [";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        out << (i ? ", " : "");
        if (s.kind == Step::Click) {
            // Any dialog the click opens is answered as the soak answered it.
            out << "{\"click\": \"" << s.control << "\", \"window\": \"" << s.window
                << "\", \"file\": \"soak-save\", \"text\": \"Soak\"}";
        } else if (s.kind == Step::Drag) {
            out << "{\"drag\": \"" << s.control << "\", \"value\": " << s.value << "}";
        } else if (s.kind == Step::Key) {
            out << "{\"key\": \"" << s.control << "\", \"window\": \"" << s.window << "\"}";
        } else if (s.kind == Step::Mouse) {
            out << "{\"press\": [" << s.press.x() << ", " << s.press.y() << "], \"release\": ["
                << s.release.x() << ", " << s.release.y() << "], \"window\": \"" << s.window
                << "\"}";
        } else if (s.kind == Step::Close) {
            out << "{\"close\": \"" << s.window << "\"}";
        } else {
            out << "{\"tick\": " << s.value << ", \"quiet\": true}";
        }
    }
    out << "]}";
    return out.str();
}

std::vector<QWidget*> actionable(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w);
        if (control && !w->objectName().isEmpty() && !w->isHidden() && w->isEnabled()) {
            out.push_back(w);
        }
    }
    return out;
}

// The organisation a session makes for, and the choices that lead there.
struct Plan {
    std::string organisation;
    bool vehicle = false;
    std::string team;  // "" leaves the team unchosen
    bool sprayer = false;
    bool cont = false;
    int sight = 0;           // 0 leaves the slider undragged
    bool leftGoing = false;  // once the run is open it is left going until it is held
};

// The five organisations in turn, by seed; the team, the sight and whether the run is left
// going vary with it. One session in twelve leaves the team or the sight unchosen.
Plan planFor(std::uint32_t seed) {
    std::mt19937 g(seed * 104729u + 3u);
    static const std::array<const char*, 5> kNames{"all spray, moving line", "halting line",
                                                   "dedicated halting", "dedicated moving on",
                                                   "vehicles"};
    const auto organisation = static_cast<int>(seed % 5);
    Plan plan;
    plan.organisation = kNames[static_cast<std::size_t>(organisation)];
    plan.vehicle = organisation == 4;
    plan.sprayer = organisation == 2 || organisation == 3;
    plan.cont = organisation == 0 || organisation == 3;
    static const std::array<const char*, 3> kFootTeams{"optfour", "optFive", "optSix"};
    plan.team = plan.vehicle ? ((seed / 5) % 2 == 0 ? "optOne" : "optTwo") : kFootTeams[g() % 3];
    plan.sight = plan.vehicle ? 5 + static_cast<int>(g() % 36) : 5 + static_cast<int>(g() % 21);
    if (g() % 12 == 0) {
        plan.team.clear();
    }
    if (g() % 12 == 0) {
        plan.sight = 0;
    }
    plan.leftGoing = (seed / 5) % 10 == 3;
    return plan;
}

// One session: the chain, and what the invariants remember between steps.
// Answers every dialog as a person who types a name and saves would, into folder; counts
// what was asked.
SessionDialogs soakDialogs(const QString& folder, std::uint32_t seed, int& saves) {
    SessionDialogs d;
    d.ask.choosePath = [folder, &saves](QWidget*, const SaveQuestion& q) {
        ++saves;
        const QString name = QFileInfo(q.suggested).fileName();
        return std::optional<SaveAnswer>(SaveAnswer{
            QDir(folder).filePath(QStringLiteral("save-%1-%2").arg(saves).arg(name)), {}});
    };
    d.ask.askText = [](QWidget*, const TextQuestion&) {
        return std::optional<QString>(QStringLiteral("Soak"));
    };
    d.ask.tell = [](QWidget*, const QString&, const QString&) {};
    d.ask.openFolder = [](const QString&) {};
    d.freshSeed = [seed]() mutable { return seed += 7777u; };
    d.now = [] { return QDateTime(QDate(2026, 3, 9), QTime(9, 30)); };
    // Each session keeps its runs apart, as on a computer of its own.
    d.recordFolder = QDir(folder).filePath(QStringLiteral("record-%1").arg(seed));
    return d;
}

class Soak {
  public:
    Soak(std::uint32_t seed, const QString& folder)
        : session_(seed, soakDialogs(folder, seed, saves_)), plan_(planFor(seed)) {
        watchChain();
        // A new run starts a chain of its own: what the invariants remember starts again.
        QObject::connect(&session_, &vornell::Session::runStarted, [this] {
            lastValues_.clear();
            loaded_.reset();
            lastCounts_ = {};
            lastTickCount_ = 0;
            clockTicks_ = 0;
            results_.reset();
            atResults_.reset();
            debrief_.reset();
            leftGoingChosen_ = false;
            ++runs_;
            watchChain();
        });
        session_.start();
    }

    bool ended() const { return session_.ended(); }
    const QWidget* operationScreenSeen() const { return chain().operationScreen(); }
    const std::map<std::string, int>& windowsSeen() const { return windowsSeen_; }
    int saves() const { return saves_; }
    int runs() const { return runs_; }
    long long ticks() const { return ticks_; }

    const Plan& plan() const { return plan_; }
    bool heldSeen() const { return heldSeen_; }

    // The next step a person could take now.
    Step choose(std::mt19937& g) {
        OperationScreen* screen = chain().operationScreen();
        std::uniform_int_distribution<int> percent(0, 99);
        if (screen == nullptr && percent(g) < 70) {
            if (auto step = planned()) {
                return *step;
            }
        }
        if (screen != nullptr && percent(g) < 45) {
            return tickRun(g);
        }
        // Mostly the top window, sometimes one beneath it.
        QWidget* window = session_.top();
        if (percent(g) < 15) {
            window = session_.windows()[g() % session_.windows().size()];
        }
        const std::string name = window->objectName().toStdString();
        const int kind = percent(g);
        if (kind < 12) {
            const KeyPress& key = kKeys[g() % kKeys.size()];
            return {.kind = Step::Key,
                    .window = name,
                    .control = key.name,
                    .value = key.key,
                    .modifiers = static_cast<int>(key.modifiers.toInt())};
        }
        if (kind < 24) {
            const QPoint press(static_cast<int>(g() % 792), static_cast<int>(g() % 573));
            QPoint release = press;
            if (percent(g) < 30) {  // a drag
                release +=
                    QPoint(static_cast<int>(g() % 121) - 60, static_cast<int>(g() % 41) - 20);
            }
            return {.kind = Step::Mouse, .window = name, .press = press, .release = release};
        }
        if (kind < 25 && percent(g) < 30) {
            return {.kind = Step::Close, .window = name};  // the window's close button
        }
        auto controls = actionable(window);
        // End ends the session; keep it rare. The selection screen's Next is the plan's.
        std::erase_if(controls, [&](QWidget* w) {
            return (w->objectName() == QLatin1String("cmdEnd") && percent(g) < 90) ||
                   (name == "Select3" && w->objectName().startsWith(QLatin1String("cmdNext")));
        });
        if (controls.empty()) {
            return {Step::Tick, "", "", 1};
        }
        QWidget* target = controls[g() % controls.size()];
        if (auto* slider = qobject_cast<QScrollBar*>(target)) {
            std::uniform_int_distribution<int> value(slider->minimum(), slider->maximum());
            if (window != session_.top()) {
                return {Step::Tick, "", "", 1};
            }
            return {Step::Drag, window->objectName().toStdString(),
                    target->objectName().toStdString(), value(g)};
        }
        return {Step::Click, window->objectName().toStdString(), target->objectName().toStdString(),
                0};
    }

    // Returns the first broken invariant of a tick, if any.
    std::optional<std::string> apply(const Step& step) {
        auto problem = carryOut(step);
        if (!session_.ended()) {
            for (QWidget* w : session_.windows()) {
                if (w->isVisible()) {
                    windowsSeen_[w->objectName().toStdString()] = 1;
                }
            }
        }
        return problem;
    }

  private:
    std::optional<std::string> carryOut(const Step& step) {
        if (step.kind == Step::Tick) {
            return tick(step.value);
        }
        QWidget* window = sessionWindow(step.window);
        if (window == nullptr) {
            return std::nullopt;
        }
        if (step.kind == Step::Key) {
            pressKey(window, step);
            return std::nullopt;
        }
        if (step.kind == Step::Mouse) {
            pressMouse(window, step);
            return std::nullopt;
        }
        if (step.kind == Step::Close) {
            window->close();
            return std::nullopt;
        }
        QWidget* w =
            window ? window->findChild<QWidget*>(QString::fromStdString(step.control)) : nullptr;
        if (w == nullptr || w->isHidden() || !w->isEnabled()) {
            return std::nullopt;
        }
        if (step.kind == Step::Drag) {
            if (auto* slider = dynamic_cast<ThumbSlider*>(w)) {
                slider->dragTo(step.value);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->click();
        }
        return std::nullopt;
    }

  public:
    // Every invariant of the run; the first one broken, or nothing.
    std::optional<std::string> check() {
        if (chain().ended()) {
            return std::nullopt;
        }
        const SimulationState& s = chain().state();
        if (s.patchesOutside < 0 || s.patchesOutside > s.patchesSprayed ||
            s.patchesSprayed > s.patchCount) {
            return "counts out of order: outside " + std::to_string(s.patchesOutside) +
                   ", sprayed " + std::to_string(s.patchesSprayed) + ", patches " +
                   std::to_string(s.patchCount);
        }
        if (!s.patchX.empty()) {
            const auto gone = std::count(s.patchX.begin() + 1, s.patchX.end(), kSprayedX);
            if (gone != s.patchesSprayed) {
                return std::to_string(gone) + " patches at x 1000 but " +
                       std::to_string(s.patchesSprayed) + " sprayed";
            }
        }
        if (s.tickCount < lastTickCount_) {
            return "tickCount fell from " + std::to_string(lastTickCount_) + " to " +
                   std::to_string(s.tickCount);
        }
        lastTickCount_ = s.tickCount;
        const std::array<int, 4> counts{s.patchesSprayed, s.patchesOutside, s.elapsedSeconds,
                                        s.elapsedMinutes};
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] < lastCounts_[i]) {
                return "a count fell: patchesSprayed, patchesOutside, elapsedSeconds, "
                       "elapsedMinutes #" +
                       std::to_string(i) + " from " + std::to_string(lastCounts_[i]) + " to " +
                       std::to_string(counts[i]);
            }
        }
        lastCounts_ = counts;
        for (int k = 1; k <= kSearchers; ++k) {
            if (s.sprayTicks[k] < 0 || s.sprayCheckTicks[k] < 0 || s.sprayBusy[k] < 0 ||
                s.sprayBusy[k] > 1) {
                return "searcher " + std::to_string(k) + "'s spray action is out of range";
            }
        }
        for (int k = 1; k <= kSprayerRequests; ++k) {
            if (s.sprayerSprayTicks[k] < 0) {
                return "a treatment countdown is below 0";
            }
        }
        if (OperationScreen* screen = chain().operationScreen()) {
            if (auto problem = checkOperation(*screen, s)) {
                return problem;
            }
            if (auto problem = checkLoadConstants(s)) {
                return problem;
            }
            if (auto problem = checkLogBounded()) {
                return problem;
            }
        }
        if (auto problem = checkResults()) {
            return problem;
        }
        return checkDebrief(s);
    }

    bool debriefSeen() const { return debrief_.has_value(); }

  private:
    // The chain of the run now being played: a new run replaces it.
    ScreenChain& chain() { return session_.chain(); }
    const ScreenChain& chain() const { return session_.chain(); }

    QWidget* sessionWindow(const std::string& name) const {
        for (QWidget* w : session_.windows()) {
            if (w->objectName().toStdString() == name) {
                return w;
            }
        }
        return nullptr;
    }

    void watchChain() {
        // The results read the record once, at their load: remember it as it was then.
        QObject::connect(&chain(), &ScreenChain::windowOpened, [this](QWidget* w) {
            if (w->objectName() == QLatin1String("Result5")) {
                atResults_ = chain().state();
            }
            // A study is played by one thread, beside the sessions' own.
            if (auto* threads = w->findChild<QSpinBox*>(QStringLiteral("spnThreads"))) {
                threads->setValue(1);
            }
        });
    }

    // More ticks than any counter can take before the run is held.
    static constexpr int kToTheHold = 36000;

    // The plan's next choice on the title, explanation and selection screens, or nothing
    // when the plan has nothing to do there.
    std::optional<Step> planned() {
        QWidget* top = chain().top();
        const std::string name = top->objectName().toStdString();
        const auto usable = [&](const std::string& control) -> QWidget* {
            auto* w = top->findChild<QWidget*>(QString::fromStdString(control));
            return w != nullptr && !w->isHidden() && w->isEnabled() ? w : nullptr;
        };
        const auto click = [&](const std::string& control) -> std::optional<Step> {
            if (usable(control) == nullptr) {
                return std::nullopt;
            }
            return Step{.kind = Step::Click, .window = name, .control = control};
        };
        const auto checked = [&](const std::string& control) {
            auto* b = top->findChild<QAbstractButton*>(QString::fromStdString(control));
            return b != nullptr && b->isChecked();
        };
        if (name == "Title1" || name == "Expl2") {
            return click("cmdNext");
        }
        if (name != "Select3") {
            return std::nullopt;
        }
        if (usable("cmdFoot") != nullptr && usable("cmdVehicle") != nullptr) {
            return click(plan_.vehicle ? "cmdVehicle" : "cmdFoot");
        }
        if (!plan_.team.empty() && !checked(plan_.team)) {
            return click(plan_.team);
        }
        if (!plan_.vehicle && checked("chkSprayer") != plan_.sprayer) {
            return click("chkSprayer");
        }
        if (!plan_.vehicle && checked("chkContinue") != plan_.cont) {
            return click("chkContinue");
        }
        if (plan_.sight > 0 && chain().state().sightDistance != plan_.sight) {
            const std::string slider = plan_.vehicle ? "hsbVDist" : "hsbDist";
            if (usable(slider) != nullptr) {
                return Step{
                    .kind = Step::Drag, .window = name, .control = slider, .value = plan_.sight};
            }
        }
        return click(plan_.vehicle ? "cmdNextV" : "cmdNext");
    }

    // A run of ticks: single ticks between clicks as often as long runs, and once in a
    // session left going, a run to the hold.
    Step tickRun(std::mt19937& g) {
        if (plan_.leftGoing && !leftGoingChosen_ && g() % 3 == 0) {
            leftGoingChosen_ = true;
            return {.kind = Step::Tick, .value = kToTheHold};
        }
        const auto roll = g() % 100;
        const auto n = roll < 35   ? 1
                       : roll < 60 ? 2 + g() % 9
                       : roll < 85 ? 11 + g() % 290
                                   : 301 + g() % 1200;
        return {.kind = Step::Tick, .value = static_cast<int>(n)};
    }

    // Ticks one by one, with no 16-bit field allowed to wrap in any of them. A held run's
    // ticks do nothing, so the rest of a run to the hold is passed over.
    std::optional<std::string> tick(int n) {
        OperationScreen* screen = chain().operationScreen();
        if (screen == nullptr) {
            return std::nullopt;
        }
        for (int i = 0; i < n; ++i) {
            if (!screen->running()) {
                break;
            }
            const i16 clock = chain().state().tickCount;
            screen->timerTick();
            ++ticks_;
            clockTicks_ += chain().state().tickCount != clock ? 1 : 0;
            if (auto problem = checkNoWrap()) {
                return problem;
            }
        }
        const SimulationState& s = chain().state();
        heldSeen_ =
            heldSeen_ || (!screen->running() && (s.tickCount > 32000 || s.scrollY < -32000 ||
                                                 std::abs(s.searcherY[2]) > 32000));
        return std::nullopt;
    }

    // A key pressed and released on the window's focus widget, as the keyboard sends it.
    static void pressKey(QWidget* window, const Step& step) {
        const auto key = static_cast<Qt::Key>(step.value);
        const auto modifiers = Qt::KeyboardModifiers::fromInt(step.modifiers);
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        const auto focused = [window] {
            return window->focusWidget() != nullptr ? window->focusWidget() : window;
        };
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(focused(), &press);
        // Tab has moved the focus: the release goes where the focus is now.
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(focused(), &release);
    }

    // The left button pressed at one place of the window and released at another (or the
    // same), on the widget under the press, as the mouse sends it.
    static void pressMouse(QWidget* window, const Step& step) {
        QPointer<QWidget> target = window->childAt(step.press);
        if (target == nullptr) {
            target = window;
        }
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
            if (target == nullptr) {
                return;
            }
            const QPointF local = target->mapFrom(window, at);
            QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        };
        send(QEvent::MouseButtonPress, step.press, Qt::LeftButton, Qt::LeftButton);
        if (step.release != step.press) {
            send(QEvent::MouseMove, step.release, Qt::NoButton, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, step.release, Qt::LeftButton, Qt::NoButton);
    }

    // Every 16-bit value of the record, by field name.
    struct Value16 {
        const char* field;
        int value;
    };
    std::vector<Value16> values16() const {
        std::vector<Value16> out;
        visitFields(chain().state(), FieldSet::Run, [&out](const char* name, const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, i16>) {
                out.push_back({name, v});
            } else if constexpr (!std::is_same_v<V, double>) {
                for (const auto& x : v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(x)>, i16>) {
                        out.push_back({name, x});
                    }
                }
            }
        });
        return out;
    }

    // No rule moves a 16-bit field by more than half its range in one tick: a field that
    // did has wrapped, having been carried out of its range.
    std::optional<std::string> checkNoWrap() {
        std::vector<Value16> now = values16();
        if (now.size() == lastValues_.size()) {
            for (std::size_t i = 0; i < now.size(); ++i) {
                if (std::abs(now[i].value - lastValues_[i].value) > kI16Max) {
                    return std::string(now[i].field) +
                           " left its 16-bit range: " + std::to_string(lastValues_[i].value) +
                           " became " + std::to_string(now[i].value);
                }
            }
        }
        lastValues_ = std::move(now);
        return std::nullopt;
    }

    // What the operation screen's load fixed stays: the field, the team, the sight, the
    // strip's count, and every patch where it was placed until it is sprayed.
    struct LoadConstants {
        std::vector<i16> patchX, patchY, fieldClumpX, fieldClumpY;
        std::array<int, 10> scalars{};
    };
    static LoadConstants loadConstants(const SimulationState& s) {
        return {s.patchX,
                s.patchY,
                s.fieldClumpX,
                s.fieldClumpY,
                {s.patchCount, s.clumpCount, s.patchesInStrip, s.lineLeftX, s.searcherCount,
                 s.teamSize, s.sightDistance, s.sightPx, s.sightInnerPx, s.sightMiddlePx}};
    }
    std::optional<std::string> checkLoadConstants(const SimulationState& s) {
        if (!loaded_) {
            loaded_ = loadConstants(s);
            return std::nullopt;
        }
        const LoadConstants now = loadConstants(s);
        if (now.scalars != loaded_->scalars || now.patchY != loaded_->patchY ||
            now.fieldClumpX != loaded_->fieldClumpX || now.fieldClumpY != loaded_->fieldClumpY ||
            now.patchX.size() != loaded_->patchX.size()) {
            return "a constant of the load changed";
        }
        for (std::size_t i = 1; i < now.patchX.size(); ++i) {
            if (now.patchX[i] != loaded_->patchX[i] && now.patchX[i] != kSprayedX) {
                return "patch " + std::to_string(i) + " moved from x " +
                       std::to_string(loaded_->patchX[i]) + " to " + std::to_string(now.patchX[i]);
            }
        }
        return std::nullopt;
    }

    // The log adds a place only when something has moved, or the second of a stand, and
    // nothing moves in a tick that leaves the clock alone: each track holds at most two
    // places for each tick that ran the clock, however long the run is left frozen.
    std::optional<std::string> checkLogBounded() {
        const RunLog& log = chain().runLog();
        // A run tried again from a replay starts with the log of the ticks before it, all of
        // them in its script; it opens at its operation screen, with no title.
        const bool triedAgain = test::windowNamed(chain(), "Title1") == nullptr;
        const long long ticks =
            triedAgain ? std::max<long long>(clockTicks_, chain().runScript().ticks) : clockTicks_;
        const auto bound = static_cast<std::size_t>(2 * ticks + 2);
        if (log.sprayerTrack.size() > bound) {
            return "the sprayer's track holds " + std::to_string(log.sprayerTrack.size()) +
                   " places after " + std::to_string(clockTicks_) + " ticks that ran the clock";
        }
        for (int k = 1; k <= kSearchers; ++k) {
            if (log.tracks[k].size() > bound) {
                return "track " + std::to_string(k) + " holds " +
                       std::to_string(log.tracks[k].size()) + " places after " +
                       std::to_string(clockTicks_) + " ticks that ran the clock";
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> checkOperation(OperationScreen& screen, const SimulationState& s) {
        // A run tried again from a replay opens at its operation screen: no selection.
        QWidget* select = test::windowNamed(chain(), "Select3");
        for (const char* name : {"optOne", "optTwo", "optfour", "optFive", "optSix", "chkSprayer",
                                 "chkHalt", "chkContinue", "hsbDist", "hsbVDist"}) {
            if (select != nullptr &&
                select->findChild<QWidget*>(QLatin1String(name))->isEnabled()) {
                return std::string(name) + " is still enabled under a running screen";
            }
        }
        if (s.tickCount > 0) {
            const auto* sec = screen.findChild<QLineEdit*>(QStringLiteral("txtSec"));
            const auto* min = screen.findChild<QLineEdit*>(QStringLiteral("txtMin"));
            if (sec->text() != QString::number(s.elapsedSeconds) ||
                min->text() != QString::number(s.elapsedMinutes)) {
                return "the clock shows " + sec->text().toStdString() + " s " +
                       min->text().toStdString() + " min, the record " +
                       std::to_string(s.elapsedSeconds) + " s " + std::to_string(s.elapsedMinutes) +
                       " min";
            }
        }
        const bool foot = screen.objectName() != QLatin1String("Vehicle4");
        const int team = std::clamp<int>(s.searcherCount, 0, kSearchers);
        if (foot && team > 0 && s.tickCount > 0) {
            if (s.searcherX[1] < std::min<int>(10, s.lineLeftX) || s.searcherX[1] > s.lineLeftX) {
                return "searcher 1 left its bounds: x " + std::to_string(s.searcherX[1]);
            }
            for (int k = 2; k <= team; ++k) {
                const int gap = s.searcherX[k] - s.searcherX[k - 1];
                if (gap < s.sightDistance || gap > s.sightDistance + 2 * s.sightPx) {
                    return "gap " + std::to_string(gap) + " left of searcher " + std::to_string(k);
                }
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> checkResults() {
        QWidget* results = test::windowNamed(chain(), "Result5");
        if (results == nullptr) {
            return std::nullopt;
        }
        std::map<std::string, std::string> shown = test::textBoxes(results);
        if (!results_) {
            // Just loaded: the boxes show the record as it was at their load.
            const SimulationState& r = *atResults_;
            const std::map<std::string, int> expected{{"txtPatches", r.patchesInStrip},
                                                      {"txtCont", r.patchesSprayed},
                                                      {"txtOutside", r.patchesOutside},
                                                      {"txtTime", r.elapsedMinutes}};
            for (const auto& [name, value] : expected) {
                if (shown[name] != std::to_string(value)) {
                    return name + " shows " + shown[name] + ", the record " + std::to_string(value);
                }
            }
            for (const auto& [name, text] : shown) {
                if (text.find("nan") != std::string::npos ||
                    text.find("inf") != std::string::npos ||
                    (text != "-" && !text.empty() && text[0] == '-')) {
                    return std::string(name).append(" shows ").append(text);
                }
            }
            results_ = shown;
        } else if (shown != *results_) {
            return "the results changed after their load";
        }
        return std::nullopt;
    }

    // The debrief: at its load its counts add up and agree with the record, which has not
    // moved on since the log last looked; afterwards they stay as loaded.
    std::optional<std::string> checkDebrief(const SimulationState& s) {
        QWidget* debrief = test::windowNamed(chain(), "Debrief");
        if (debrief == nullptr) {
            return std::nullopt;
        }
        std::map<std::string, std::string> shown = test::textBoxes(debrief);
        if (debrief_) {
            return shown == *debrief_ ? std::nullopt
                                      : std::optional<std::string>("the debrief changed");
        }
        debrief_ = shown;
        for (const auto& [name, text] : shown) {
            if (name == "txtCode") {
                continue;  // the run's field code names the field; it is no count
            }
            const bool share =
                name == "txtSwept" || name == "txtStripShare" || name == "txtSeenShare";
            const bool number = !text.empty() && text.find_first_not_of("0123456789") ==
                                                     (share ? text.size() - 2 : std::string::npos);
            if (!(number || (share && text == "-"))) {
                return std::string("the debrief's ").append(name).append(" shows ").append(text);
            }
        }
        const auto n = [&](const char* name) { return std::stoi(shown[name]); };
        if (n("txtFoundIn") + n("txtMissedSeen") + n("txtMissedUnseen") != n("txtInStrip")) {
            return "the debrief's strip patches do not add up";
        }
        if (n("txtInStrip") != s.patchesInStrip ||
            n("txtFoundIn") + n("txtFoundOut") != s.patchesSprayed ||
            n("txtFoundOut") != s.patchesOutside) {
            return "the debrief disagrees with the record";
        }
        return std::nullopt;
    }

    int saves_ = 0;
    int runs_ = 1;
    std::map<std::string, int> windowsSeen_;
    vornell::Session session_;
    Plan plan_;
    bool leftGoingChosen_ = false;
    bool heldSeen_ = false;
    std::vector<Value16> lastValues_;
    std::optional<LoadConstants> loaded_;
    std::array<int, 4> lastCounts_{};
    int lastTickCount_ = 0;
    long long ticks_ = 0;
    long long clockTicks_ = 0;  // ticks that ran the clock
    std::optional<std::map<std::string, std::string>> results_;
    std::optional<SimulationState> atResults_;
    std::optional<std::map<std::string, std::string>> debrief_;
};

// Plays steps on a fresh session; the index of the first step after which an invariant
// fails, with the failure, or nothing.
std::optional<std::pair<std::size_t, std::string>> replay(std::uint32_t seed,
                                                          const std::vector<Step>& steps) {
    const QTemporaryDir folder;
    Soak session(seed, folder.path());
    for (std::size_t i = 0; i < steps.size() && !session.ended(); ++i) {
        auto problem = session.apply(steps[i]);
        if (!problem) {
            problem = session.check();
        }
        if (problem) {
            return std::make_pair(i, *problem);
        }
    }
    return std::nullopt;
}

const char* kindName(const Step& step) {
    switch (step.kind) {
        case Step::Click:
            return "clicks";
        case Step::Drag:
            return "drags";
        case Step::Tick:
            return "tick runs";
        case Step::Key:
            return "keys";
        case Step::Mouse:
            return "mouse presses";
        case Step::Close:
            return "closes";
    }
    return "";
}

int fromEnvironment(const char* name, int fallback) {
    const QByteArray v = qgetenv(name);
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : fallback;
}

// Fails the test with the seed of a session that runs past its time: a session waits for
// nothing, so one that takes that long is waiting for a person (a modal dialog) or looping.
// The main thread is the one stuck then, so this one speaks and ends the process.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::seconds limit)
        : limit_(limit), thread_([this](const std::stop_token& stop) { watch(stop); }) {}

    void startSession(std::uint32_t seed) {
        const std::lock_guard lock(mutex_);
        seed_ = seed;
        deadline_ = std::chrono::steady_clock::now() + limit_;
        woken_.notify_all();
    }

  private:
    void watch(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            const auto deadline = deadline_;
            if (woken_.wait_until(lock, stop, deadline, [&] { return deadline_ != deadline; })) {
                continue;
            }
            if (!stop.stop_requested() && deadline_ == deadline &&
                std::chrono::steady_clock::now() >= deadline) {
                std::fprintf(stderr,
                             "random sessions: seed %u ran longer than %lld s: something waits "
                             "(rerun with VORNELL_SESSIONS=1 VORNELL_FIRST_SEED=%u)\n",
                             seed_, static_cast<long long>(limit_.count()), seed_);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable_any woken_;
    std::uint32_t seed_ = 0;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
    std::jthread thread_;
};

TEST(RandomSessions, InvariantsHoldAfterEveryStep) {
    const int sessions = fromEnvironment("VORNELL_SESSIONS", 60);
    const auto first = static_cast<std::uint32_t>(fromEnvironment("VORNELL_FIRST_SEED", 1));
    long long totalSteps = 0;
    long long totalTicks = 0;
    std::map<std::string, int> screensSeen;
    std::map<std::string, int> organisations;
    std::map<std::string, long long> kinds;
    int held = 0;
    int debriefs = 0;
    int saves = 0;
    int runs = 0;
    std::map<std::string, int> windowsSeen;
    std::vector<std::pair<double, std::uint32_t>> times;
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Watchdog watchdog(std::chrono::seconds(fromEnvironment("VORNELL_SESSION_SECONDS", 300)));
    for (std::uint32_t seed = first; seed < first + static_cast<std::uint32_t>(sessions); ++seed) {
        watchdog.startSession(seed);
        const auto started = std::chrono::steady_clock::now();
        std::mt19937 g(seed * 7919u + 17u);
        std::optional<Soak> soak(std::in_place, seed, folder.path());
        Soak& session = *soak;
        std::vector<Step> steps;
        const int length = 20 + static_cast<int>(g() % 120);
        std::optional<std::string> problem;
        for (int i = 0; i < length && !session.ended() && !problem; ++i) {
            steps.push_back(session.choose(g));
            problem = session.apply(steps.back());
            if (!problem) {
                problem = session.check();
            }
            const Step& step = steps.back();
            ++kinds[step.kind == Step::Tick && step.value == 1 ? "single ticks" : kindName(step)];
        }
        ++organisations[session.plan().organisation];
        held += session.heldSeen() ? 1 : 0;
        totalSteps += static_cast<long long>(steps.size());
        if (const QWidget* screen = session.operationScreenSeen()) {
            ++screensSeen[screen->objectName().toStdString()];
        }
        debriefs += session.debriefSeen() ? 1 : 0;
        totalTicks += session.ticks();
        saves += session.saves();
        runs += session.runs();
        for (const auto& [name, count] : session.windowsSeen()) {
            windowsSeen[name] += count;
        }
        soak.reset();
        times.emplace_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
            seed);
        if (problem) {
            // The shortest prefix of the session that still fails.
            std::vector<Step> prefix = steps;
            for (std::size_t n = 1; n <= steps.size(); ++n) {
                std::vector<Step> candidate(steps.begin(), steps.begin() + static_cast<long>(n));
                if (replay(seed, candidate)) {
                    prefix = candidate;
                    break;
                }
            }
            ADD_FAILURE() << "seed " << seed << ": " << *problem << "\nshortest failing prefix ("
                          << prefix.size() << " steps):\n"
                          << asScenario(seed, prefix);
        }
    }
    std::cout << "random sessions: " << sessions << " sessions, " << totalSteps << " steps, "
              << totalTicks << " ticks; operation screens:";
    for (const auto& [name, count] : screensSeen) {
        std::cout << " " << name << " " << count;
    }
    std::cout << "; debriefs " << debriefs << "; held at a limit " << held << "\n  planned:";
    for (const auto& [name, count] : organisations) {
        std::cout << " " << name << " " << count << ";";
    }
    std::cout << "\n  steps:";
    for (const auto& [name, count] : kinds) {
        std::cout << " " << name << " " << count << ";";
    }
    std::cout << "\n  runs " << runs << "; files saved " << saves << "; sessions reaching:";
    for (const auto& [name, count] : windowsSeen) {
        std::cout << " " << name << " " << count << ";";
    }
    std::sort(times.begin(), times.end(), std::greater<>());
    std::cout << "\n  slowest:";
    for (std::size_t i = 0; i < std::min<std::size_t>(20, times.size()); ++i) {
        std::cout << " " << times[i].second << " " << times[i].first << " s;";
    }
    std::cout << "\n";
    // Enough sessions reach every window of the program and save through every dialog.
    if (sessions >= 60) {
        for (const char* name : {"Planner", "Reference", "Runs", "NewRun", "Debrief", "Replay"}) {
            EXPECT_GT(windowsSeen[name], 0) << "no session reached " << name;
        }
        EXPECT_GT(saves, 0) << "no session saved a file";
    }
}

}  // namespace
}  // namespace vornell
