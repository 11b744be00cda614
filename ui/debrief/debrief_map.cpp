/*
 * Paints the debrief's still picture: the map of the run, the march arrow beside it and the marks
 * of the legend. debriefPicture makes the image, sets its scale and hands one painter to drawMap,
 * drawArrow and drawLegend in turn. drawMap lays flat ground first, then lanes, tracks, stands and
 * patches, since later paint covers earlier. Tracks are thinned by mapLine before they are
 * stroked, while stands reads them raw because it depends on repeated places. Map and legend share
 * the same small drawing helpers, which set the pen and brush they need, as the painter carries
 * its state from one to the next.
 */
#include "ui/debrief/debrief_map.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "core/debrief/figures.h"
#include "core/operation/palette.h"
#include "ui/debrief/layout.h"
#include "ui/widgets/frame.h"

namespace vornell {

namespace {

constexpr QRgb kSprayerColour = palette::grey;

QPen pen(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    return {QColor::fromRgba(colour), width, style, Qt::RoundCap, Qt::RoundJoin};
}

// A track's pen: bevelled joins, as round ones cost an arc at each of its many corners.
QPen trackPen(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    // Flat caps keep the dashes of a dashed track at their length; round ones would reach into the
    // gaps between them.
    return {QColor::fromRgba(colour), width, style, Qt::FlatCap, Qt::BevelJoin};
}

// Distance of point p from the straight line through a and b (from a, when they meet).
double offLine(QPointF p, QPointF a, QPointF b) {
    // The cross product of the line's direction with the way from p to a, divided by the line's
    // length. With a (0, 0), b (4, 0) and p (2, 1) it is |4 * -1 - 0| / 4 = 1.
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // A track that comes back to where it began gives a span with equal ends. Dividing by the zero
    // length would yield NaN, which never compares as farther, and the whole loop would be
    // dropped.
    if (length == 0.0) {
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    }
    return std::abs(d.x() * (a.y() - p.y()) - d.y() * (a.x() - p.x())) / length;
}

// A track on the map, in map coordinates, with only the corners that matter: a point is
// kept where the line would otherwise pass more than a third of a map pixel from it. A
// track holds a place for every tick, mostly a quarter of a map pixel from the last, so
// its thousands of places stroke as far fewer segments that look the same.
QPolygonF mapLine(const std::vector<FieldPoint>& track) {
    // Measured in window pixels, before the screen's scale: at a dpr of 2 it comes to 0.68 of a
    // screen pixel.
    constexpr double kTolerance = 0.34;
    std::vector<QPointF> points;
    points.reserve(track.size());
    for (const FieldPoint& f : track) {
        const QPointF m = toMap(f);
        // Places that repeat while a member stands still collapse into one, so a track that never
        // moved comes out as a single point, which drawTrack shows as a dot.
        if (points.empty() || points.back() != m) {
            points.push_back(m);
        }
    }
    // Nothing lies between the ends to be dropped. An empty track must leave here too, as front()
    // and size() - 1 below need at least one point.
    if (points.size() <= 2) {
        return QPolygonF(points.begin(), points.end());
    }
    std::vector<bool> keep(points.size(), false);
    keep.front() = true;
    keep.back() = true;
    // Spans still to be checked, as index pairs whose two ends are already kept. A stack in place
    // of recursion, so that a long track cannot exhaust the call stack; the order of work does not
    // matter, as keep only gathers flags.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = 0.0;
        std::size_t at = first;
        // Neighbouring points have nothing between them, so farthest stays 0 and the span is done.
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = offLine(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        // The farthest point becomes a corner and splits the span. It lies strictly between the
        // ends, so both halves are shorter and the loop must end. For (0, 0), (1, 0), (2, 0), (2,
        // 1), (2, 2) the point (2, 0) is 1.41 off the chord and is kept; both halves are then
        // straight, which leaves three points of five.
        if (farthest > kTolerance) {
            keep[at] = true;
            spans.push_back({first, at});
            spans.push_back({at, last});
        }
    }
    QPolygonF line;
    // Going by index puts the kept corners back in the order they were walked.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (keep[i]) {
            line << points[i];
        }
    }
    return line;
}

void drawTrack(QPainter& p, const QPolygonF& line, QRgb colour, bool sprayer) {
    // A polyline needs two points to show, so a member who never moved gets a dot instead. An
    // empty line falls through and draws nothing.
    if (line.size() == 1) {
        p.setPen(pen(colour, 2.0));
        p.drawPoint(line.front());
        return;
    }
    if (sprayer) {
        // Dashed, over a halo of its own: the dashes tell it from the searchers' tracks.
        p.setPen(trackPen(mapColour::halo, 3.0));
        p.drawPolyline(line);
        p.setPen(trackPen(colour, 1.6, Qt::DashLine));
        p.drawPolyline(line);
        return;
    }
    // The wider black stroke goes first and shows (3.2 - 1.5) / 2 = 0.85 pixels on either side of
    // the colour.
    p.setPen(trackPen(mapColour::halo, 3.2));
    p.drawPolyline(line);
    p.setPen(trackPen(colour, 1.5));
    p.drawPolyline(line);
}

void drawStand(QPainter& p, QPointF at, QRgb colour) {
    p.setPen(pen(mapColour::halo, 1.0));
    p.setBrush(QColor::fromRgba(colour));
    p.drawEllipse(at, 2.6, 2.6);
}

void drawCross(QPainter& p, QPointF at) {
    const double r = 3.5;
    // Both strokes of the cross in black, then both in red: were each stroke finished in turn, the
    // second one's outline would cut through the first one's red.
    for (const auto& [c, w] : {std::pair{mapColour::outline, 4.0}, {mapColour::missedSeen, 2.0}}) {
        p.setPen(pen(c, w));
        p.drawLine(QPointF(at.x() - r, at.y() - r), QPointF(at.x() + r, at.y() + r));
        p.drawLine(QPointF(at.x() - r, at.y() + r), QPointF(at.x() + r, at.y() - r));
    }
}

// Ground the run never reached: the ground's own colour, hatched, so that it reads apart
// from the red of the gaps the line left.
void fillUnreached(QPainter& p, const QRectF& r) {
    // The hatch brush paints just its lines, so the plain fill must come first to cover the gap
    // colour that drawMap has put there.
    p.fillRect(r, QColor::fromRgba(mapColour::ground));
    p.fillRect(r, QBrush(QColor::fromRgba(mapColour::unreachedHatch), Qt::BDiagPattern));
}

// Draws one patch's mark centred on at. offStrip changes the mark of MissedUnseen alone; the other
// fates ignore it.
void drawPatchMark(QPainter& p, QPointF at, PatchFate fate, bool offStrip) {
    switch (fate) {
        case PatchFate::FoundInStrip:
            p.setPen(pen(mapColour::outline, 1.0));
            p.setBrush(QColor::fromRgba(mapColour::foundIn));
            p.drawEllipse(at, 3.2, 3.2);
            break;
        case PatchFate::FoundOutside: {
            p.setPen(pen(mapColour::outline, 1.0));
            p.setBrush(QColor::fromRgba(mapColour::foundOut));
            const double r = 4.0;
            p.drawPolygon(QPolygonF{{at.x(), at.y() - r},
                                    {at.x() + r, at.y()},
                                    {at.x(), at.y() + r},
                                    {at.x() - r, at.y()}});
            break;
        }
        case PatchFate::MissedSeen:
            drawCross(p, at);
            break;
        case PatchFate::MissedSeenAsked:
            // The cross in a ring: Spray was asked for while it showed.
            p.setBrush(Qt::NoBrush);
            p.setPen(pen(mapColour::outline, 3.2));
            p.drawEllipse(at, 5.2, 5.2);
            p.setPen(pen(mapColour::missedSeen, 1.4));
            p.drawEllipse(at, 5.2, 5.2);
            drawCross(p, at);
            break;
        case PatchFate::MissedUnnoticed: {
            // The square of a patch nobody saw, with a dot: it lay in sight all the same.
            p.setPen(QPen(QColor::fromRgba(mapColour::missedUnseen), 1.3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(at.x() - 3.0, at.y() - 3.0, 6.0, 6.0));
            p.setBrush(QColor::fromRgba(mapColour::missedUnseen));
            p.drawEllipse(at, 1.0, 1.0);
            break;
        }
        case PatchFate::MissedUnseen: {
            p.setPen(QPen(QColor::fromRgba(mapColour::missedUnseen), 1.3));
            p.setBrush(Qt::NoBrush);
            const QRectF square(at.x() - 3.0, at.y() - 3.0, 6.0, 6.0);
            if (!offStrip) {
                p.drawRect(square);
                break;
            }
            // Off the strip only the square's corners, in full contrast still.
            for (const QPointF& corner :
                 {square.topLeft(), square.topRight(), square.bottomRight(), square.bottomLeft()}) {
                // Both arms point inward from the corner. With at (10, 10) the top-left corner is
                // (7, 7) and its arms run to (9, 7) and (7, 9), which leaves a 2-pixel gap in each
                // 6-pixel side.
                const double dx = corner.x() < at.x() ? 2.0 : -2.0;
                const double dy = corner.y() < at.y() ? 2.0 : -2.0;
                p.drawPolyline(QPolygonF{corner + QPointF(dx, 0), corner, corner + QPointF(0, dy)});
            }
            break;
        }
    }
}

// An edge between two lanes: dotted, the dots alternately light and dark, so that one of
// them stands out on any ground.
void drawLaneEdge(QPainter& p, QPointF from, QPointF to) {
    // The solid light line lies beneath and shows through between the dark dots, which makes the
    // two alternate.
    p.setPen(pen(mapColour::lane, 1.0));
    p.drawLine(from, to);
    p.setPen(pen(mapColour::outline, 1.0, Qt::DotLine));
    p.drawLine(from, to);
}

// The strip's edges, dashed, and the edges between the members' lanes, dotted.
void drawLanes(QPainter& p, const RunLog& log) {
    const Strip& strip = log.team.strip;
    // Reads the strip from the log itself, not drawMap's blanked copy, so it has to test for a
    // missing team again.
    if (strip.empty() || log.team.members == 0) {
        return;
    }
    const QRectF band = toMap(strip.left, kSectionTop, strip.right, kSectionBottom);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(mapColour::edge, 1.0, Qt::DashLine));
    p.drawRect(band);
    // A member's lane is as wide as the sight to both sides. With no sight the edges below would
    // pile up on the strip's left side, so just the strip's outline is drawn.
    const int lane = 2 * log.sightPx;
    if (lane <= 0) {
        return;
    }
    for (int k = 1; k < log.team.members; ++k) {
        // The half puts the edge in the middle of a field pixel. With strip.left 100 and a sight
        // of 40, the first edge is at field x 180.5, map x 8 + 45.125 = 53.125.
        const double x = toMap(strip.left + k * lane + 0.5, 0).x();
        drawLaneEdge(p, QPointF(x, band.top()), QPointF(x, band.bottom()));
    }
}

void drawMap(QPainter& p, const RunLog& log, const std::vector<FieldRect>& swept) {
    const QRectF area = mapRect();
    p.save();
    p.setClipRect(area);
    p.fillRect(area, QColor::fromRgba(mapColour::ground));
    // Without a team the strip is no ground: it is not drawn.
    const Strip strip = log.team.members > 0 ? log.team.strip : Strip{};
    if (!strip.empty()) {
        // The whole strip starts in the gap colour; unreached and swept ground are painted over
        // it, and what still shows at the end is the gaps.
        p.fillRect(toMap(strip.left, kSectionTop, strip.right, kSectionBottom),
                   QColor::fromRgba(mapColour::stripGap));
        // The line marches towards smaller y, so the unreached ground runs from the section's top
        // down to the row before reached. No value counts as one past the bottom, which marks the
        // whole strip unreached; the - 1 is there because toMap includes its last row.
        const int reached = reachedFrom(log).value_or(kSectionBottom + 1);
        if (reached > kSectionTop) {
            fillUnreached(p, toMap(strip.left, kSectionTop, strip.right,
                                   std::min(reached, kSectionBottom + 1) - 1));
        }
    }
    for (const FieldRect& r : swept) {
        p.fillRect(toMap(r.left, r.top, r.right, r.bottom), QColor::fromRgba(mapColour::swept));
    }
    // Turned on only after the ground is filled: field edges fall on quarters of a map pixel, and
    // smoothed edges would leave faint seams where two rectangles meet.
    p.setRenderHint(QPainter::Antialiasing);
    drawLanes(p, log);

    if (log.team.sprayer) {
        drawTrack(p, mapLine(log.sprayerTrack), kSprayerColour, true);
    }
    // Members count from 1, so tracks must hold an entry at index members. A higher number is
    // drawn over a lower one where they cross.
    for (int k = 1; k <= log.team.members; ++k) {
        drawTrack(p, mapLine(log.tracks[k]), trackColour(k), false);
    }
    // The stands wait until the last track is down, so that no track runs over them.
    if (log.team.sprayer) {
        for (const FieldPoint& at : stands(log.sprayerTrack)) {
            drawStand(p, toMap(at), kSprayerColour);
        }
    }
    for (int k = 1; k <= log.team.members; ++k) {
        for (const FieldPoint& at : stands(log.tracks[k])) {
            drawStand(p, toMap(at), trackColour(k));
        }
    }
    // The patches by fate, those missed though seen last, so that no other mark hides them.
    for (PatchFate fate :
         {PatchFate::MissedUnseen, PatchFate::MissedUnnoticed, PatchFate::FoundOutside,
          PatchFate::FoundInStrip, PatchFate::MissedSeenAsked, PatchFate::MissedSeen}) {
        // Patches count from 1 as well; entry 0 is passed over. Each pass draws the patches of one
        // fate, so a fate missing from the list above would leave its patches off the map.
        for (std::size_t i = 1; i < log.patches.size(); ++i) {
            const LoggedPatch& patch = log.patches[i];
            if (patchFate(log, patch) == fate) {
                const bool offStrip = fate == PatchFate::MissedUnseen && !strip.holds(patch.at.x);
                drawPatchMark(p, toMap(patchPlace(patch)), fate, offStrip);
            }
        }
    }
    // Lifts the clip, which would cut the frame below, as that lies half a pixel outside the map,
    // and would hide the arrow and the legend beside it.
    p.restore();
    p.setPen(pen(mapColour::edge, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(-0.5, -0.5, 0.5, 0.5));
}

// The direction of march: from the line's start up to the end of the section.
void drawArrow(QPainter& p) {
    const QPointF tail(kArrowX, toMap(0, 2250).y());
    const QPointF head(kArrowX, toMap(0, kSectionTop).y());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(mapColour::edge, 2.0));
    // The shaft stops 4 pixels short of the tip, inside the 9-pixel head, so that its round end
    // does not blunt the point.
    p.drawLine(tail, head + QPointF(0, 4));
    p.setBrush(QColor::fromRgba(mapColour::edge));
    p.drawPolygon(QPolygonF{head, head + QPointF(-4.5, 9), head + QPointF(4.5, 9)});
}

// Draws one legend row's sample with the helpers the map uses, so a change to a mark shows in
// both. A new key needs a case here, or its row stays without a mark.
void drawLegendMark(QPainter& p, LegendKey key, const QRectF& r, const RunLog& log) {
    const QPointF mid = r.center();
    const QRectF swatch = r.adjusted(2, 2, -2, -2);
    switch (key) {
        case LegendKey::StripUnreached:
            fillUnreached(p, swatch);
            p.setPen(pen(mapColour::edge, 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(swatch);
            break;
        case LegendKey::StripUnswept:
        case LegendKey::Swept:
            p.fillRect(swatch, QColor::fromRgba(key == LegendKey::Swept ? mapColour::swept
                                                                        : mapColour::stripGap));
            p.setPen(pen(mapColour::edge, 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(swatch);
            break;
        case LegendKey::Lanes:
            p.fillRect(swatch, QColor::fromRgba(mapColour::ground));
            p.setPen(pen(mapColour::edge, 1.0, Qt::DashLine));
            p.drawLine(swatch.topLeft(), swatch.bottomLeft());
            p.drawLine(swatch.topRight(), swatch.bottomRight());
            drawLaneEdge(p, QPointF(mid.x(), swatch.top()), QPointF(mid.x(), swatch.bottom()));
            break;
        case LegendKey::Tracks: {
            // At least one searcher's line is shown, even for a run without members.
            const int lines = std::max(log.team.members, 1) + (log.team.sprayer ? 1 : 0);
            // The lines share the swatch's 26 pixels less 2, at most 4.5 apart: six members and a
            // sprayer make 7 lines at 24 / 7, about 3.4, while two lines stay at 4.5.
            const double step = std::min(4.5, (swatch.width() - 2) / lines);
            double x = swatch.left() + 1;
            for (int k = 1; k <= std::max(log.team.members, 1); ++k, x += step) {
                drawTrack(p, QPolygonF{{x, swatch.bottom()}, {x, swatch.top()}}, trackColour(k),
                          false);
            }
            if (log.team.sprayer) {
                drawTrack(p, QPolygonF{{x, swatch.bottom()}, {x, swatch.top()}}, kSprayerColour,
                          true);
            }
            break;
        }
        case LegendKey::Stands:
            drawTrack(p, QPolygonF{{mid.x(), swatch.bottom()}, {mid.x(), swatch.top()}},
                      trackColour(1), false);
            drawStand(p, mid, trackColour(1));
            break;
        case LegendKey::FoundInStrip:
            drawPatchMark(p, mid, PatchFate::FoundInStrip, false);
            break;
        case LegendKey::FoundOutside:
            drawPatchMark(p, mid, PatchFate::FoundOutside, false);
            break;
        case LegendKey::MissedSeen:
            drawPatchMark(p, mid, PatchFate::MissedSeen, false);
            break;
        case LegendKey::MissedSeenAsked:
            drawPatchMark(p, mid, PatchFate::MissedSeenAsked, false);
            break;
        case LegendKey::MissedUnseen:
            // With field detection a patch in sight may go unnoticed, so the row holds three
            // marks: in the strip, off it, and unnoticed. Otherwise it holds the first two, set
            // closer together.
            if (log.fieldDetection) {
                drawPatchMark(p, mid - QPointF(10, 0), PatchFate::MissedUnseen, false);
                drawPatchMark(p, mid, PatchFate::MissedUnseen, true);
                drawPatchMark(p, mid + QPointF(10, 0), PatchFate::MissedUnnoticed, false);
                break;
            }
            drawPatchMark(p, mid - QPointF(6, 0), PatchFate::MissedUnseen, false);
            drawPatchMark(p, mid + QPointF(6, 0), PatchFate::MissedUnseen, true);
            break;
    }
}

void drawLegend(QPainter& p, const RunLog& log) {
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < kLegendRows; ++row) {
        // The row number is the key, so LegendKey's order is the order of the rows and kLegendRows
        // must match its number of entries.
        drawLegendMark(p, static_cast<LegendKey>(row), legendMarkPlace(row), log);
    }
}

}  // namespace

QRgb trackColour(int k) {
    // k is not checked against the table's size; callers pass member numbers from 1.
    const QRgb own = kSearcherColour[static_cast<std::size_t>(k)];
    return own == palette::blue ? 0xff3c78ffu : own;
}

std::vector<FieldPoint> stands(const std::vector<FieldPoint>& track) {
    std::vector<FieldPoint> out;
    std::size_t i = 0;
    while (i < track.size()) {
        std::size_t j = i + 1;
        // Moves j to the first point at another y. For y values 500, 500, 500, 498, 496, 496 the
        // runs start at indexes 0, 3 and 4, and the first and last of them count as stands.
        while (j < track.size() && track[j].y == track[i].y) {
            ++j;
        }
        // Two points at one y are one tick without advance; a run of one is a member on the move.
        if (j - i >= 2) {
            out.push_back(track[i]);
        }
        // Starts the next run where this one ended, so each point belongs to one run, and a y met
        // again later counts as a new stand.
        i = j;
    }
    return out;
}

QImage debriefPicture(const RunLog& log, const std::vector<FieldRect>& swept, double dpr) {
    const QSize size(static_cast<int>(std::lround(kClientWidth * dpr)),
                     static_cast<int>(std::lround(kClientHeight * dpr)));
    QImage image(size, QImage::Format_RGB32);
    // Must be set before the painter opens on the image: from then on the drawing code works in
    // window pixels, whatever the screen's scale.
    image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels, and the drawing below covers just parts of it.
    image.fill(colour::windowFace);
    QPainter p(&image);
    drawMap(p, log, swept);
    drawArrow(p);
    drawLegend(p, log);
    return image;
}

}  // namespace vornell
