#pragma once

#include <QString>

#include "core/base/rng.h"
#include "core/engine/organisation.h"
#include "core/operation/noticing.h"
#include "core/state/simulation_state.h"
#include "ui/widgets/window.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vornell {

// What the label beside the sight sliders says: the distance set, or how to set one.
QString sightSetText(int sightDistance);

// The selection screen: foot or vehicle, team size, dedicated sprayer, halt or continue
// and the sight distance. Its load counts the clumps and makes the scatter blocks.
class Select3 : public Window {
    Q_OBJECT

  public:
    Select3(SimulationState& s, QWidget* parent = nullptr);

    // Reads: clumps, the generator. Writes: clumpCount, the scatter blocks.
    void load(Rng& rng);

    // The organisation the foot Next asks for, from the boxes as they stand.
    FootOrganisation footChoice() const;

    // How a patch in sight comes to be seen, as the Detection buttons stand: Sure unless a
    // field preset is chosen.
    Detection detection() const;

    // Fixes the choices for the rest of the run, once an operation screen has opened.
    void fixChoices();

  signals:
    void footNextClicked();
    void vehicleNextClicked();

  private:
    void chooseTeam(int size);
    void chooseVehicles(int count);
    void dragSight(QLineEdit* box, int value);
    void showSightSet();

    SimulationState& s_;
    QPushButton* cmdVehicle_;
    QPushButton* cmdFoot_;
    QLabel* lblVehicles_;
    QLineEdit* txtVehicles_;
    QRadioButton* optOne_;
    QRadioButton* optTwo_;
    QLabel* lblPtchDistV_;
    QScrollBar* hsbVDist_;
    QLineEdit* txtVDist_;
    QPushButton* cmdNextV_;
    QLabel* lblSpacing_;
    QLabel* lblTeam_;
    QLineEdit* txtTeam_;
    QRadioButton* optfour_;
    QRadioButton* optFive_;
    QRadioButton* optSix_;
    QCheckBox* chkSprayer_;
    QLabel* lblsearchers_;
    QLineEdit* txtSearchers_;
    QLabel* lblHaltCont_;
    QCheckBox* chkHalt_;
    QCheckBox* chkContinue_;
    QLabel* lblDist_;
    QLineEdit* txtDist_;
    QScrollBar* hsbDist_;
    QPushButton* cmdNext_;
    // Shown with the sliders: what is set, or that nothing is, since a slider's thumb can
    // stand where no sight is set (a click on the track or a key moves it alone).
    QLabel* lblSightSet_;
    // Detection: Sure or one of the field presets, for foot and vehicles alike. A group of
    // their own, so that choosing one leaves the team and the vehicles as they are.
    QLabel* lblDetect_;
    QButtonGroup* detectGroup_;
    QRadioButton* optDetectSure_;
    QRadioButton* optDetectEasy_;
    QRadioButton* optDetectAverage_;
    QRadioButton* optDetectHard_;
};

}  // namespace vornell
