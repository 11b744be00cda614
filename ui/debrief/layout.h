#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <array>

#include "core/state/run_log.h"
#include "ui/widgets/frame.h"

namespace vornell {

// Where the debrief window puts its map, its legend and its figures.

// The map: the whole field, 650 px wide, from field y 120 (past the end of the section)
// to 2310 (behind the line's start at 2250), at one map pixel for 4 x 4 field pixels
// (2 m x 2 m). The line marches up the map, as it marches up the operation screens.
inline constexpr int kFieldWidth = 650;
inline constexpr int kMapFieldTop = 120;
inline constexpr int kMapFieldBottom = 2310;
inline constexpr double kMapScale = 0.25;
inline constexpr QPointF kMapOrigin{8.0, 4.0};  // where field (0, kMapFieldTop) is drawn
inline constexpr int kScaleBarY = 555;

// The map's place in the window.
inline QRectF mapRect() {
    return {kMapOrigin.x(), kMapOrigin.y(), kFieldWidth * kMapScale,
            (kMapFieldBottom - kMapFieldTop) * kMapScale};
}

// Where field point (x, y) is drawn: the top-left corner of its field pixel.
inline QPointF toMap(double x, double y) {
    return {kMapOrigin.x() + x * kMapScale, kMapOrigin.y() + (y - kMapFieldTop) * kMapScale};
}

// Where a field pixel is drawn: its centre.
inline QPointF toMap(const FieldPoint& p) {
    return toMap(p.x + 0.5, p.y + 0.5);
}

// The field pixels left..right by top..bottom, all included, on the map.
inline QRectF toMap(int left, int top, int right, int bottom) {
    return {toMap(left, top), toMap(right + 1, bottom + 1)};
}

static_assert((kMapFieldBottom - kMapFieldTop) * kMapScale + kMapOrigin.y() < kScaleBarY);
static_assert(kScaleBarY + 17 <= kClientHeight);

// The march arrow beside the map, from the line's start up to the end of the section.
inline constexpr int kArrowX = 186;

// The legend: one row per key, its mark at the left and its caption beside it.
enum class LegendKey {
    StripUnswept,
    StripUnreached,
    Swept,
    Lanes,
    Tracks,
    Stands,
    FoundInStrip,
    FoundOutside,
    MissedSeen,
    MissedSeenAsked,
    MissedUnseen,
};
inline constexpr int kLegendRows = 11;
inline constexpr int kLegendLeft = 256;
inline constexpr int kLegendTop = 8;
inline constexpr int kLegendRowHeight = 17;

inline QRect legendMarkPlace(int row) {
    return {kLegendLeft, kLegendTop + row * kLegendRowHeight, 30, kLegendRowHeight - 2};
}
inline QRect legendTextPlace(int row) {
    return {kLegendLeft + 36, kLegendTop + row * kLegendRowHeight, 490, kLegendRowHeight - 2};
}

// The figures below the legend: a caption, the value and a line that explains it.
inline constexpr int kFiguresTop = 197;
inline constexpr int kFigureRowHeight = 39;
inline constexpr int kFigureRows = 9;
static_assert(kLegendTop + kLegendRows * kLegendRowHeight <= kFiguresTop);

inline QRect figureCaptionPlace(int row) {
    return {kLegendLeft, kFiguresTop + row * kFigureRowHeight, 145, 37};
}
inline QRect figureValuePlace(int row) {
    return {kLegendLeft + 152, kFiguresTop + row * kFigureRowHeight + 6, 57, 25};
}
inline QRect figureNotePlace(int row) {
    return {kLegendLeft + 216, kFiguresTop + row * kFigureRowHeight, 312, 37};
}
static_assert(kFiguresTop + (kFigureRows - 1) * kFigureRowHeight + 37 <= kClientHeight);

// The field preset a run played, beside the scale bar and short of the Replay button.
inline constexpr QRect kDetectionPlace{static_cast<int>(kMapOrigin.x()) + 54, kScaleBarY, 122, 17};
static_assert(kDetectionPlace.right() < kArrowX);

// The run's field code, in the free row below the last figure.
inline constexpr QRect kFieldCodeCaptionPlace{kLegendLeft, 548, 145, 22};
inline constexpr QRect kFieldCodeValuePlace{kLegendLeft + 152, 548, 81, 22};
static_assert(kFiguresTop + 7 * kFigureRowHeight + 37 < kFieldCodeCaptionPlace.top());
// Save report... at the right end of that row.
inline constexpr QRect kSaveReportPlace{648, 545, 113, 25};
static_assert(kFieldCodeValuePlace.right() < kSaveReportPlace.left());
static_assert(kFiguresTop + 7 * kFigureRowHeight + 37 < kSaveReportPlace.top());
static_assert(kSaveReportPlace.bottom() < kClientHeight);
static_assert(kFieldCodeCaptionPlace.bottom() < kClientHeight);
// The aids the run used, on two lines between the field code and Save report...
inline constexpr QRect kAidsPlace{kFieldCodeValuePlace.right() + 9, 546,
                                  kSaveReportPlace.left() - 8 - (kFieldCodeValuePlace.right() + 9),
                                  27};
static_assert(kFiguresTop + (kFigureRows - 1) * kFigureRowHeight + 37 <= kAidsPlace.top());
static_assert(kAidsPlace.bottom() < kClientHeight);

}  // namespace vornell
