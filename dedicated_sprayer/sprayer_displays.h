#pragma once

#include <QRect>

class QLabel;
class QLineEdit;
class QWidget;

namespace vornell {

// Where a dedicated-sprayer screen puts its two displays.
struct SprayerDisplayPlaces {
    QRect lblHalt;
    QRect txthalt;
    QRect lblSpraying;
    QRect txtSpraying;
};

// The halt display ("Sprayer moving", the ticks left in the active request) and the spray
// display ("Sprayer spraying", the treatment ticks left) of the dedicated-sprayer screens.
// Both show their first texts until a tick first sets them.
class SprayerDisplays {
  public:
    SprayerDisplays(QWidget* screen, const SprayerDisplayPlaces& places);

    // The spray total on the halt display: shown with the ticks left while a request is
    // active, hidden and reset to "0" when none is. Returns whether a request is active.
    bool showSprayTotal(int sprayTicksTotal);
    // The treatment ticks left, shown on the spray display.
    void showTreatment(int ticksLeft);
    void hideTreatment();

  private:
    QLabel* lblHalt_;
    QLineEdit* txthalt_;
    QLabel* lblSpraying_;
    QLineEdit* txtSpraying_;
};

}  // namespace vornell
