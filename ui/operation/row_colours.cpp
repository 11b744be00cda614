/*
 * Keeps the row colours in one table indexed by the row number, from which the spray and caption
 * colours depart only for particular rows.
 */
#include "ui/operation/row_colours.h"

#include <array>

#include "core/state/simulation_state.h"

namespace vornell {

QColor rowColour(int k) {
    // Entry 0 is an invalid filler so that k indexes directly; k is not checked and must stay
    // within 0 to kSearchers.
    static const std::array<QColor, kSearchers + 1> colours{QColor(),
                                                            QColor(0, 255, 255),
                                                            QColor(255, 0, 0),
                                                            QColor(255, 128, 255),
                                                            QColor(255, 255, 0),
                                                            QColor(255, 255, 255),
                                                            QColor(0, 0, 255)};
    return colours[k];
}

QColor rowSprayColour(int k) {
    return k == 1 ? QColor(128, 255, 255) : rowColour(k);
}

QColor rowCaptionColour(int k) {
    return k == 2 || k == 6 ? Qt::white : Qt::black;
}

}  // namespace vornell
