#pragma once

#include <QAbstractButton>
#include <QScrollBar>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "operation/operation_screen.h"
#include "screens/screen_chain.h"
#include "state/simulation_state.h"
#include "support/ui.h"

namespace vornell::test {

// What a trainee picks on the selection screen. Empty names leave a choice unmade.
struct Choice {
    bool vehicle = false;
    std::string team;      // "optfour", "optFive", "optSix", or "optOne", "optTwo"
    bool sprayer = false;  // check "Click for dedicated sprayer"
    bool cont = false;     // check "Searchers continue - Click"
    int sight = 0;         // metres dragged on the slider; 0 leaves it undragged
};

// A run walked from the title screen through the selection screen to its operation
// screen, which is then the top window. No tick has run.
struct Run {
    std::unique_ptr<ScreenChain> chain;
    OperationScreen* screen = nullptr;

    SimulationState& state() { return chain->state(); }
    // Runs n ticks of TimeMove, as the timer would deliver them.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            screen->timerTick();
        }
    }
    void click(const std::string& name) { test::click(screen, name); }
};

// What a person might do between two ticks: none, one or two clicks on buttons picked at
// random from buttons; a hidden one is passed over.
// The buttons and boxes of a screen that the rules know, without the trainee's aids (Pause
// would stop the very ticks a test checks; the aids have tests of their own).
inline QList<QAbstractButton*> rulesButtons(QWidget* screen) {
    QList<QAbstractButton*> buttons = screen->findChildren<QAbstractButton*>();
    buttons.removeIf([](const QAbstractButton* b) {
        return b->objectName() == QLatin1String("chkSight") ||
               b->objectName() == QLatin1String("cmdPause") ||
               b->objectName().startsWith(QLatin1String("optSpeed"));
    });
    return buttons;
}

inline void clickSomeButtons(std::mt19937& pick, const QList<QAbstractButton*>& buttons) {
    for (int n = static_cast<int>(pick() % 3); n > 0; --n) {
        QAbstractButton* b = buttons[static_cast<qsizetype>(pick() % buttons.size())];
        if (!b->isHidden()) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        }
    }
}

inline Run startRun(std::uint32_t seed, const Choice& choice) {
    Run run;
    run.chain = std::make_unique<ScreenChain>(seed);
    run.chain->start();
    test::click(run.chain->top(), "cmdNext");
    test::click(run.chain->top(), "cmdNext");
    QWidget* select = run.chain->top();
    test::click(select, choice.vehicle ? "cmdVehicle" : "cmdFoot");
    if (!choice.team.empty()) {
        test::click(select, choice.team);
    }
    if (choice.sprayer) {
        test::click(select, "chkSprayer");
    }
    if (choice.cont) {
        test::click(select, "chkContinue");
    }
    if (choice.sight > 0) {
        test::drag(select, choice.vehicle ? "hsbVDist" : "hsbDist", choice.sight);
    }
    test::click(select, choice.vehicle ? "cmdNextV" : "cmdNext");
    run.screen = run.chain->operationScreen();
    return run;
}

// FNV-1a over the values of the record, in declaration order.
class RecordHasher {
  public:
    std::uint64_t value() const { return h_; }

    void operator()(i16 v) { mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    void operator()(double v) {
        mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v * 1024.0)));
    }
    template <class Sequence>
    void operator()(const Sequence& values) {
        mix(values.size());
        for (const auto& v : values) {
            (*this)(v);
        }
    }

  private:
    void mix(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xffu;
            h_ *= 1099511628211ull;
        }
    }

    std::uint64_t h_ = 1469598103934665603ull;
};

// A hash of every field of the record but the generated field, for golden-run tests.
inline std::uint64_t recordHash(const SimulationState& s) {
    RecordHasher hasher;
    visitFields(s, FieldSet::Run, [&hasher](const char*, const auto& v) { hasher(v); });
    return hasher.value();
}

}  // namespace vornell::test
