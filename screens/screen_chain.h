#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rng.h"
#include "screens/select3.h"
#include "state/simulation_state.h"

class QWidget;

namespace vornell {

class Expl2;
class OperationScreen;
class Result5;
class Title1;

// The one pass of a run through its windows: title, explanation, selection, one operation
// screen, results. It owns the run's record and generator and every window it opens.
// Showing a window that is already open brings it to the front and runs no load again.
class ScreenChain : public QObject {
    Q_OBJECT

public:
    explicit ScreenChain(std::uint32_t seed);
    ~ScreenChain() override;

    // Shows the title screen; its load seeds the generator.
    void start();

    SimulationState& state() { return state_; }
    const SimulationState& state() const { return state_; }

    // The window most recently shown or brought to the front by the program.
    QWidget* top() const { return top_; }
    // Every window opened so far, in the order opened.
    const std::vector<QWidget*>& windows() const { return windows_; }
    // The run's operation screen, once one has opened.
    OperationScreen* operationScreen() const { return operation_.get(); }

    bool ended() const { return ended_; }
    // Ends the program: every window closes and programEnded is emitted once.
    void endProgram();

signals:
    void programEnded();
    // A window has opened for the first time, its load done.
    void windowOpened(QWidget* window);

private:
    void showExpl2();
    void showSelect3();
    void showFootOperation();
    void showVehicleOperation();
    void showResults();
    void openOperation(std::unique_ptr<OperationScreen> screen);
    void bringToFront(QWidget* w);
    void opened(QWidget* w);

    std::uint32_t seed_;
    SimulationState state_;
    Rng rng_;
    QWidget* top_ = nullptr;
    std::vector<QWidget*> windows_;
    bool ended_ = false;

    std::unique_ptr<Title1> title_;
    std::unique_ptr<Expl2> expl_;
    std::unique_ptr<Select3> select_;
    std::unique_ptr<OperationScreen> operation_;
    std::unique_ptr<Result5> results_;
};

// The operation screen for a foot organisation.
std::unique_ptr<OperationScreen> makeFootScreen(FootOrganisation organisation,
                                                SimulationState& s, Rng& rng);
// The vehicle operation screen.
std::unique_ptr<OperationScreen> makeVehicleScreen(SimulationState& s, Rng& rng);

}  // namespace vornell
