#pragma once

#include <QRect>

namespace vornell {

class OperationScreen;

// Where a dedicated-sprayer screen puts its two displays.
struct SprayerDisplayPlaces {
    QRect lblHalt;
    QRect txthalt;
    QRect lblSpraying;
    QRect txtSpraying;
};

// The halt display ("Sprayer moving", the ticks left in the active request) and the spray
// display ("Sprayer spraying", the treatment ticks left) of the dedicated-sprayer screens.
// Both show their first texts until a tick first sets them. Adds both displays to screen,
// tied to the values of its halt and spray displays.
void addSprayerDisplays(OperationScreen& screen, const SprayerDisplayPlaces& places);

}  // namespace vornell
