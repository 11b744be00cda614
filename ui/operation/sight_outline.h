#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QRgb>
#include <vector>

#include "core/state/simulation_state.h"

namespace vornell {

// The colour of the sight squares' outlines: light, so that they stay beneath what the
// trainee looks for.
inline constexpr QRgb kSightOutlineColour = 0xffffffffu;  // RGB(255, 255, 255)

// The pixels of the outline of every sight square of the team (searchers or vehicles 1 to
// searcherCount): the square's outermost ring, |x - searcherX[k]| or |y - searcherY[k]|
// equal to sightPx, so that a patch on the outline is still in sight. Only the pixels
// where view shows its background are given: whatever the rules drew stays on top, and
// the outline is laid over the view as it is painted, never into it, so the rules'
// picture is the same with the outline shown or not. Nothing while the sight is unset.
// Reads: searcherCount, searcherX, searcherY, sightPx.
std::vector<QPoint> sightOutlinePixels(const SimulationState& s, const QImage& view,
                                       QRgb background);

// Where those outlines may show, whatever lies beneath: the rings of the team's sight
// squares, for a view to repaint when the searchers move. Empty while the sight is unset.
// Reads: searcherCount, searcherX, searcherY, sightPx.
QRegion sightRings(const SimulationState& s);

}  // namespace vornell
