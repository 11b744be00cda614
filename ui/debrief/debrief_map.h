#pragma once

#include <QImage>
#include <QRgb>
#include <vector>

#include "core/debrief/swept.h"
#include "core/state/run_log.h"

namespace vornell {

// The colours of the map, shared by the map and its legend.
namespace mapColour {
inline constexpr QRgb ground = 0xffffe0c0u;    // the ground, as on the operation screens
inline constexpr QRgb stripGap = 0xfff08a6eu;  // strip ground that no sight square covered
inline constexpr QRgb swept = 0xffbfe0c4u;     // ground within some sight square
inline constexpr QRgb edge = 0xff5a3c28u;      // the strip's edges
inline constexpr QRgb lane = 0xff9a8470u;      // the edges between lanes
inline constexpr QRgb halo = 0xff3c3c3cu;      // behind the tracks, so pale colours show
inline constexpr QRgb foundIn = 0xff009a00u;
inline constexpr QRgb foundOut = 0xff1e5aff;
inline constexpr QRgb missedSeen = 0xffdc0000u;
inline constexpr QRgb missedUnseen = 0xff000000u;
inline constexpr QRgb unreachedHatch = 0xff8c8c8cu;  // over the ground the run never reached
}  // namespace mapColour

// The colour of member k's track: a searcher's or vehicle's own colour.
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
