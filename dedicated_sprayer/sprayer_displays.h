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
struct SprayerDisplays {
    QLabel* lblHalt;
    QLineEdit* txthalt;
    QLabel* lblSpraying;
    QLineEdit* txtSpraying;
};

SprayerDisplays addSprayerDisplays(QWidget* screen, const SprayerDisplayPlaces& places);

}  // namespace vornell
