// Random sessions: seeded sequences of what a person could do (clicks on visible, enabled
// controls of any open window, drags of sliders, runs of ticks), through every screen of
// the chain, with invariants over the record and the controls checked after every step.
// A failure prints its seed and its shortest failing prefix as a scenario for the runner.
//
//   VORNELL_SESSIONS=N   how many sessions (default 60); VORNELL_FIRST_SEED=S where to start.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "operation/operation_screen.h"
#include "platform/thumb_slider.h"
#include "screens/screen_chain.h"

namespace vornell {
namespace {

struct Step {
    enum Kind { Click, Drag, Tick } kind;
    std::string window;
    std::string control;
    int value = 0;
};

std::string asScenario(std::uint32_t seed, const std::vector<Step>& steps) {
    std::ostringstream out;
    out << "{\"seed\": " << seed << ", \"steps\": [";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        out << (i ? ", " : "");
        if (s.kind == Step::Click) {
            out << "{\"click\": \"" << s.control << "\", \"window\": \"" << s.window << "\"}";
        } else if (s.kind == Step::Drag) {
            out << "{\"drag\": \"" << s.control << "\", \"value\": " << s.value << "}";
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

QWidget* windowNamed(const ScreenChain& chain, const std::string& name) {
    for (QWidget* w : chain.windows()) {
        if (w->objectName().toStdString() == name) {
            return w;
        }
    }
    return nullptr;
}

// One session: the chain, and what the invariants remember between steps.
class Session {
  public:
    explicit Session(std::uint32_t seed) : chain_(seed) {
        // The results read the record once, at their load: remember it as it was then.
        QObject::connect(&chain_, &ScreenChain::windowOpened, [this](QWidget* w) {
            if (w->objectName() == QLatin1String("Result5")) {
                atResults_ = chain_.state();
            }
        });
        chain_.start();
    }

    bool ended() const { return chain_.ended(); }
    const QWidget* operationScreenSeen() const { return chain_.operationScreen(); }
    long long ticks() const { return ticks_; }

    // The next step a person could take now.
    Step choose(std::mt19937& g) {
        OperationScreen* screen = chain_.operationScreen();
        std::uniform_int_distribution<int> percent(0, 99);
        if (screen != nullptr && percent(g) < 40) {
            const int roll = percent(g);
            const int n = roll < 60 ? 1 + static_cast<int>(g() % 40)
                                    : (roll < 88 ? 1 + static_cast<int>(g() % 400)
                                                 : 1 + static_cast<int>(g() % 3000));
            return {Step::Tick, "", "", n};
        }
        // Mostly the top window, sometimes one beneath it.
        QWidget* window = chain_.top();
        if (percent(g) < 15) {
            window = chain_.windows()[g() % chain_.windows().size()];
        }
        auto controls = actionable(window);
        // End ends the session; keep it rare.
        std::erase_if(controls, [&](QWidget* w) {
            return w->objectName() == QLatin1String("cmdEnd") && percent(g) < 90;
        });
        // The planner stands beside the run and changes nothing of it; its own tests drive
        // it (its saves open the file dialog, which would wait for a person).
        std::erase_if(controls,
                      [](QWidget* w) { return w->objectName() == QLatin1String("cmdPlanner"); });
        if (controls.empty()) {
            return {Step::Tick, "", "", 1};
        }
        QWidget* target = controls[g() % controls.size()];
        if (auto* slider = qobject_cast<QScrollBar*>(target)) {
            std::uniform_int_distribution<int> value(slider->minimum(), slider->maximum());
            if (window != chain_.top()) {
                return {Step::Tick, "", "", 1};
            }
            return {Step::Drag, window->objectName().toStdString(),
                    target->objectName().toStdString(), value(g)};
        }
        return {Step::Click, window->objectName().toStdString(), target->objectName().toStdString(),
                0};
    }

    void apply(const Step& step) {
        if (step.kind == Step::Tick) {
            if (OperationScreen* screen = chain_.operationScreen()) {
                for (int i = 0; i < step.value; ++i) {
                    screen->timerTick();
                }
                ticks_ += step.value;
            }
            return;
        }
        QWidget* window = windowNamed(chain_, step.window);
        QWidget* w =
            window ? window->findChild<QWidget*>(QString::fromStdString(step.control)) : nullptr;
        if (w == nullptr || w->isHidden() || !w->isEnabled()) {
            return;
        }
        if (step.kind == Step::Drag) {
            if (auto* slider = dynamic_cast<ThumbSlider*>(w)) {
                slider->dragTo(step.value);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->click();
        }
    }

    // Every invariant of the run; the first one broken, or nothing.
    std::optional<std::string> check() {
        if (chain_.ended()) {
            return std::nullopt;
        }
        const SimulationState& s = chain_.state();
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
        if (OperationScreen* screen = chain_.operationScreen()) {
            if (auto problem = checkOperation(*screen, s)) {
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
    std::optional<std::string> checkOperation(OperationScreen& screen, const SimulationState& s) {
        QWidget* select = windowNamed(chain_, "Select3");
        for (const char* name : {"optOne", "optTwo", "optfour", "optFive", "optSix", "chkSprayer",
                                 "chkHalt", "chkContinue", "hsbDist", "hsbVDist"}) {
            if (select->findChild<QWidget*>(QLatin1String(name))->isEnabled()) {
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
        QWidget* results = windowNamed(chain_, "Result5");
        if (results == nullptr) {
            return std::nullopt;
        }
        std::map<std::string, std::string> shown;
        for (auto* box : results->findChildren<QLineEdit*>()) {
            shown[box->objectName().toStdString()] = box->text().toStdString();
        }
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
                    return name + " shows " + text;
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
        QWidget* debrief = windowNamed(chain_, "Debrief");
        if (debrief == nullptr) {
            return std::nullopt;
        }
        std::map<std::string, std::string> shown;
        for (auto* box : debrief->findChildren<QLineEdit*>()) {
            shown[box->objectName().toStdString()] = box->text().toStdString();
        }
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
                return "the debrief's " + name + " shows " + text;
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

    ScreenChain chain_;
    int lastTickCount_ = 0;
    long long ticks_ = 0;
    std::optional<std::map<std::string, std::string>> results_;
    std::optional<SimulationState> atResults_;
    std::optional<std::map<std::string, std::string>> debrief_;
};

// Plays steps on a fresh session; the index of the first step after which an invariant
// fails, with the failure, or nothing.
std::optional<std::pair<std::size_t, std::string>> replay(std::uint32_t seed,
                                                          const std::vector<Step>& steps) {
    Session session(seed);
    for (std::size_t i = 0; i < steps.size() && !session.ended(); ++i) {
        session.apply(steps[i]);
        if (auto problem = session.check()) {
            return std::make_pair(i, *problem);
        }
    }
    return std::nullopt;
}

int fromEnvironment(const char* name, int fallback) {
    const QByteArray v = qgetenv(name);
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : fallback;
}

TEST(RandomSessions, InvariantsHoldAfterEveryStep) {
    const int sessions = fromEnvironment("VORNELL_SESSIONS", 60);
    const auto first = static_cast<std::uint32_t>(fromEnvironment("VORNELL_FIRST_SEED", 1));
    long long totalSteps = 0;
    long long totalTicks = 0;
    std::map<std::string, int> screensSeen;
    int debriefs = 0;
    for (std::uint32_t seed = first; seed < first + static_cast<std::uint32_t>(sessions); ++seed) {
        std::mt19937 g(seed * 7919u + 17u);
        Session session(seed);
        std::vector<Step> steps;
        const int length = 20 + static_cast<int>(g() % 120);
        std::optional<std::string> problem;
        for (int i = 0; i < length && !session.ended() && !problem; ++i) {
            steps.push_back(session.choose(g));
            session.apply(steps.back());
            problem = session.check();
        }
        totalSteps += static_cast<long long>(steps.size());
        if (const QWidget* screen = session.operationScreenSeen()) {
            ++screensSeen[screen->objectName().toStdString()];
        }
        debriefs += session.debriefSeen() ? 1 : 0;
        totalTicks += session.ticks();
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
    std::cout << "; debriefs " << debriefs << "\n";
}

}  // namespace
}  // namespace vornell
