#pragma once

#include <QImage>
#include <QRgb>
#include <vector>

#include "core/debrief/swept.h"
#include "core/state/run_log.h"

namespace vornell {

// The colours of the map, shared by the map and its legend. Every graphic that carries
// meaning stands at 3:1 at least against what lies beside it, also as readers without red,
// green or blue cones see it: the swept ground is dark against the light ground and gaps,
// and every mark, track and edge has a black outline, which stands against all three
// grounds. Where a colour alone would tell two things apart, a shape or a pattern does too.
namespace mapColour {
inline constexpr QRgb ground = 0xffffe0c0u;    // the ground, as on the operation screens
inline constexpr QRgb stripGap = 0xffffb870u;  // strip ground that no sight square covered
inline constexpr QRgb swept = 0xff2a6c5cu;     // ground within some sight square
inline constexpr QRgb outline = 0xff000000u;   // around every mark, track and edge
inline constexpr QRgb edge = outline;          // the strip's edges, dashed
inline constexpr QRgb lane = 0xffffffffu;      // the edges between lanes, dotted with outline
inline constexpr QRgb halo = outline;          // behind the tracks, so every colour shows
inline constexpr QRgb foundIn = 0xff3cdc3cu;
inline constexpr QRgb foundOut = 0xff5a8cffu;
inline constexpr QRgb missedSeen = 0xffff2020u;
inline constexpr QRgb missedUnseen = outline;        // solid in the strip, dashed off it
inline constexpr QRgb unreachedHatch = 0xff6e6e6eu;  // over the ground the run never reached
}  // namespace mapColour

// The colour of member k's track: a searcher's or vehicle's own colour, the blue of
// searcher 6 lightened so that it shows on its black halo.
QRgb trackColour(int k);

// The places where a member stood still on the ground for at least one tick: the first
// point of each run of points at one field y. Drift may move it sideways meanwhile.
std::vector<FieldPoint> stands(const std::vector<FieldPoint>& track);

// The whole picture of the debrief window, drawn once: the map of the run (the strip, the
// swept ground, the lanes, the tracks and where they stood, every patch by its fate), the
// march arrow beside it and the marks of the legend. dpr is the screen's pixels per
// window pixel.
QImage debriefPicture(const RunLog& log, const std::vector<FieldRect>& swept, double dpr = 1.0);

}  // namespace vornell
