#pragma once

#include <QAbstractButton>
#include <QScrollBar>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "core/engine/headless_run.h"
#include "core/state/simulation_state.h"
#include "support/record_hash.h"
#include "support/ui.h"
#include "ui/chain/screen_chain.h"
#include "ui/operation/operation_screen.h"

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

// The selection screen's clicks that make selection.
inline Choice choiceFor(const Selection& selection) {
    static const char* const foot[] = {"", "", "", "", "optfour", "optFive", "optSix"};
    static const char* const vehicles[] = {"", "optOne", "optTwo"};
    return {.vehicle = selection.vehicle,
            .team = selection.team == 0 ? ""
                    : selection.vehicle ? vehicles[selection.team]
                                        : foot[selection.team],
            .sprayer = selection.sprayer,
            .cont = selection.cont,
            .sight = selection.sight};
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

}  // namespace vornell::test
