/*
 * Holds the steps of a tick as separate functions over one shared record: some move the clock, the
 * view or the searchers, others only read the record and paint or list what is in sight. Field
 * rows become screen rows by subtracting scrollY, which the clock phase lowers by one, so phases
 * run after it see the new view. Drift and steering move searchers freely, and line keeping must
 * follow them to restore the limits. The sighting phase finds the same patch and searcher pairs
 * that the drawing tests for, but through row bands where it can.
 */
#include "core/operation/phases.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "core/operation/palette.h"
#include "core/operation/patch_rows.h"
#include "core/operation/setup.h"
#include "core/operation/sight.h"

namespace vornell {

namespace {

// The band of screen y in which a scatter block's origin or a clump's centre is drawn.
constexpr bool nearView(int sy) {
    return sy >= -100 && sy <= 580;
}

int teamEnd(const SimulationState& s) {
    // One past the last member of the team, so the loops here run while k is below it.
    return firstParkedSearcher(s);
}

// a / b rounded down, for b > 0.
constexpr int floorDiv(int a, int b) {
    const int q = a / b;
    // Division truncates towards zero, so a negative count needs the step down: -1 / 20 gives 0
    // and becomes -1, while -20 / 20 is exact and stays -1.
    return q * b > a ? q - 1 : q;
}

}  // namespace

void sprayTotalPhase(SimulationState& s) {
    int total = 0;
    for (int k = 1; k <= kSearchers; ++k) {
        total += s.sprayTicks[k];
    }
    s.sprayTicksTotal = static_cast<i16>(total);
}

void clearPhase(Canvas& canvas) {
    canvas.clear();
}

void realignPhase(SimulationState& s, int lastSearcher) {
    formLine(s, lastSearcher);
    // The time a realignment costs, 12 seconds at 20 ticks a second. The elapsed fields show it
    // only after the next clockStep.
    s.tickCount = static_cast<i16>(s.tickCount + 240);
}

void catchUpPhase(SimulationState& s) {
    for (int k = 1; k < teamEnd(s); ++k) {
        // Moves only a searcher below the line on screen, one pixel a call, and stops exactly on
        // kLineY, the value endOfSearchReached compares with.
        if (s.searcherY[k] > kLineY) {
            s.searcherY[k] = static_cast<i16>(s.searcherY[k] - 1);
        }
    }
}

bool endOfSearchReached(const SimulationState& s) {
    if (s.scrollY > 50) {
        return false;
    }
    for (int k = 1; k < teamEnd(s); ++k) {
        if (s.searcherY[k] != kLineY) {
            return false;
        }
    }
    return true;
}

void clockStep(SimulationState& s, int ticksPerSecond) {
    s.tickCount = static_cast<i16>(s.tickCount + 1);
    if (ticksPerSecond > 0) {
        // The floor of the quotient in whole numbers: every tick does it, and it is the
        // same as in floating point, where a quotient of two 16-bit counts lies too far
        // from the next whole number to round onto it.
        s.elapsedSeconds = static_cast<i16>(floorDiv(s.tickCount, ticksPerSecond));
        // Both fields count from the start of the run, so the seconds do not restart each minute:
        // at 2 ticks a second, tick 150 gives 75 seconds and 1 minute.
        s.elapsedMinutes = static_cast<i16>(floorDiv(s.tickCount, 60 * ticksPerSecond));
        return;
    }
    const double perSecond = ticksPerSecond;
    s.elapsedSeconds = static_cast<i16>(std::floor(s.tickCount / perSecond));
    s.elapsedMinutes = static_cast<i16>(std::floor(s.tickCount / (60.0 * perSecond)));
}

void clockPhase(SimulationState& s, int ticksPerSecond) {
    s.scrollY = static_cast<i16>(s.scrollY - 1);
    clockStep(s, ticksPerSecond);
}

void scatterDrawingPhase(const SimulationState& s, Canvas& canvas) {
    for (int b = 1; b <= kScatterBlocks; ++b) {
        const int sy = s.scatterOriginY[b] - s.scrollY;
        if (!nearView(sy)) {
            continue;
        }
        // The dots are numbered from 1.
        canvas.plots(s.scatterOriginX[b], sy,
                     std::span<const i16>(s.scatterDotX[b]).subspan(1, kScatterDots),
                     std::span<const i16>(s.scatterDotY[b]).subspan(1, kScatterDots),
                     kScatterColour);
    }
}

void clumpDrawingPhase(const SimulationState& s, Canvas& canvas) {
    // The searcher and patch phases set colours but no fill style; they draw with whichever style
    // they find on the canvas.
    canvas.setFillSolid(true);
    canvas.setFillColor(palette::green);
    canvas.setForeColor(palette::green);
    for (int i = 1; i <= s.clumpCount; ++i) {
        const int sy = s.fieldClumpY[i] - s.scrollY;
        if (nearView(sy)) {
            canvas.circle(s.fieldClumpX[i], sy, 2);
        }
    }
}

void searcherDrawingPhase(const SimulationState& s, Canvas& canvas) {
    for (int k = 1; k < teamEnd(s); ++k) {
        canvas.setFillColor(kSearcherColour[k]);
        canvas.setForeColor(kSearcherColour[k]);
        canvas.circle(s.searcherX[k], s.searcherY[k], 4);
    }
}

void driftPhase(SimulationState& s, Rng& rng) {
    for (int k = 1; k < teamEnd(s); ++k) {
        // One roll for each member whether or not it drifts. Skipping or adding a roll would shift
        // every later draw from the same generator.
        const int driftRoll = floorRnd(rng, 7) + 1;
        if (driftRoll == 2) {
            s.searcherX[k] = static_cast<i16>(s.searcherX[k] - 1);
        }
    }
}

void steeringPhase(SimulationState& s, const Steering& steering) {
    for (int k = 1; k < teamEnd(s); ++k) {
        if (steering[k] == Steer::Left) {
            s.searcherX[k] = static_cast<i16>(s.searcherX[k] - 1);
        } else if (steering[k] == Steer::Right) {
            s.searcherX[k] = static_cast<i16>(s.searcherX[k] + 1);
        }
    }
}

void lineKeepingPhase(SimulationState& s) {
    const int end = teamEnd(s);
    if (end <= 1) {
        return;
    }
    if (s.searcherX[1] < 10) {
        s.searcherX[1] = 10;
    }
    // Tested after the lower limit, so lineLeftX wins if it is ever below 10.
    if (s.searcherX[1] > s.lineLeftX) {
        s.searcherX[1] = s.lineLeftX;
    }
    // At this gap the two squares leave sightDistance columns between their edges: with a sight
    // distance of 15 and sightPx 30, neighbours stay 15 to 75 px apart.
    const int widest = s.sightDistance + 2 * s.sightPx;
    for (int k = 2; k < end; ++k) {
        // Reads the left neighbour after its own correction, so one push travels down the line: if
        // searcher 1 goes from 9 to 10, a searcher 2 at 24 moves to 25.
        const int left = s.searcherX[k - 1];
        if (s.searcherX[k] - left < s.sightDistance) {
            s.searcherX[k] = static_cast<i16>(left + s.sightDistance);
        }
        if (s.searcherX[k] - left > widest) {
            s.searcherX[k] = static_cast<i16>(left + widest);
        }
    }
}

EndCheck endCheck(const SimulationState& s, int resultsBelow, int noticeBelow) {
    return {.showResults = s.scrollY < resultsBelow, .showNotice = s.scrollY < noticeBelow};
}

EndCheck stripEndCheck(const SimulationState& s) {
    // As scrollY falls, the notice is called for first, from 9 down, and the results from -1 down.
    return endCheck(s, 0, 10);
}

void drawShownPatch(Canvas& canvas, int x, int y) {
    canvas.circle(x, y, 1);
    drawCluster(canvas, x, y, Cluster::Nine);
}

void patchDrawingPhase(const SimulationState& s, Canvas& canvas, bool showAll,
                       const FieldNoticing* noticing) {
    canvas.setForeColor(palette::black);
    canvas.setFillColor(palette::black);
    const int end = teamEnd(s);
    for (int i = 1; i <= s.patchCount; ++i) {
        const int px = s.patchX[i];
        const int py = s.patchY[i] - s.scrollY;
        if (showAll) {
            drawShownPatch(canvas, px, py);
            continue;
        }
        if (!noticedPatch(noticing, i)) {
            continue;
        }
        // No break after a hit: a patch in several squares is drawn once for each searcher, as
        // each may show a different cluster.
        for (int k = 1; k < end; ++k) {
            if (inSight(s, k, px, py)) {
                drawCluster(canvas, px, py, clusterFor(s, k, px, py));
            }
        }
    }
}

namespace {

// Every member whose sight square holds patch i, in member order.
void sightPatch(const SimulationState& s, const SightSquares& q, int i, SeenPatches& seen) {
    const int px = s.patchX[i];
    const int fy = s.patchY[i];
    // Clearing the lowest set bit each round takes the members in rising order: bits 1 and 3 give
    // searcher 1, then 3. seersOf wants the field row, clusterFor the screen row.
    for (unsigned seers = seersOf(q, px, fy); seers != 0; seers &= seers - 1) {
        const int k = std::countr_zero(seers);
        seen.push_back(
            {.patch = i, .searcher = k, .cluster = clusterFor(s, k, px, fy - s.scrollY)});
    }
}

}  // namespace

void patchSightingPhase(const SimulationState& s, int lastMember, SeenPatches& seen,
                        const PatchRows* rows) {
    seen.clear();
    // No square holds anything with a sight below 0.
    if (lastMember < 1 || s.sightPx < 0) {
        return;
    }
    // The side is unsigned, so a negative sight let through to here would wrap to a huge square.
    const SightSquares q = sightSquares(s, lastMember);
    // Rows that no longer match the record's patch count are passed over for the full scan below,
    // which gives the same list.
    if (rows != nullptr && rows->fits(s)) {
        const SightRows bands = sightRows(q);
        for (int b = 0; b < bands.count; ++b) {
            const SightBand& band = bands.bands[static_cast<std::size_t>(b)];
            for (const int i : rows->between(band.top, band.bottom)) {
                sightPatch(s, q, i, seen);
            }
        }
        // The rows come by field row; the drawing shows the patches by number.
        if (seen.size() > 1) {
            std::ranges::sort(seen, [](const SeenPatch& a, const SeenPatch& b) {
                return a.patch != b.patch ? a.patch < b.patch : a.searcher < b.searcher;
            });
        }
        return;
    }
    // Every patch, but only those in the rows from the highest square's top to the lowest
    // one's bottom tested square by square.
    const auto rowsDown = static_cast<unsigned>(q.lowest - q.highest) + q.side;
    const int patches = s.patchCount;
    for (int i = 1; i <= patches; ++i) {
        // One unsigned comparison checks both ends, as a row above the highest square wraps to a
        // large number. Tops 100 and 140 with side 60 let rows 100..200 through.
        if (static_cast<unsigned>(s.patchY[i] - q.highest) <= rowsDown) {
            sightPatch(s, q, i, seen);
        }
    }
}

}  // namespace vornell
