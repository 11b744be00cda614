#pragma once

#include <cstdint>
#include <optional>

#include "core/state/simulation_state.h"
#include "ui/widgets/window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vornell {

// The title screen. Its load sets the line's left lane, and its field code box shows the
// code of the seed it is given; a trainee who types another code before Next plays that
// code's field instead.
class Title1 : public Window {
    Q_OBJECT

  public:
    explicit Title1(QWidget* parent = nullptr);

    // Reads: nothing. Writes: lineLeftX.
    void load(SimulationState& s, std::uint32_t seed);

    // The seed the run is to play: the typed code's, or the load's when the box is empty;
    // nothing while the box holds a code that cannot be read.
    std::optional<std::uint32_t> fieldSeed() const;

    // Once the field is generated, its code can no longer change.
    void fixFieldCode();

  signals:
    // Next with a field code that can be read (or none).
    void nextClicked();
    // Planner: the study of many runs, in its own window beside the chain.
    void plannerClicked();
    // Runs: the table of runs, earlier sessions' among them.
    void runsClicked();
    // Open run...: a run file, to replay it.
    void openRunClicked();

  private:
    void codeEdited();
    void nextPressed();

    std::uint32_t loadSeed_ = 0;
    QPushButton* cmdNext_;
    QLineEdit* txtCode_;
    QLabel* lblCodeMessage_;
};

}  // namespace vornell
