/*
 * Treats a patch or brings the sprayer home, never both in one tick: the return runs only when no
 * searcher has treatment ticks left. The home x is worked out and stored during the return, and
 * realignSprayer uses that stored value without working it out again.
 */
#include "core/dedicated_sprayer/sprayer_phase.h"

#include <algorithm>

#include "core/operation/palette.h"

namespace vornell {

namespace {

// The sprayer's home y: 20 px (10 m) behind the line.
constexpr int kHomeY = 220;
// A sprayer ahead of this y drops back to it, where it may.
constexpr int kAheadY = 210;

void treat(SimulationState& s, int k) {
    s.sprayerSprayTicks[k] = static_cast<i16>(s.sprayerSprayTicks[k] - 1);
    // It stands on its spot of ground while the field moves down the view.
    s.sprayerY = static_cast<i16>(s.sprayerY + 1);
}

void returnHome(SimulationState& s, const ReturnRules& rules) {
    int y = s.sprayerY;
    // This pixel adds to the one taken further down, so from behind 230 becomes 228 in one tick;
    // without movesDown it becomes 229.
    if (rules.movesDown && y > kAheadY) {
        --y;
    }
    s.sprayerHomeX = static_cast<i16>(sprayerHomeXFor(s));
    if (s.sprayerX > s.sprayerHomeX) {
        s.sprayerX = static_cast<i16>(s.sprayerX - 1);
    } else if (s.sprayerX < s.sprayerHomeX) {
        s.sprayerX = static_cast<i16>(s.sprayerX + 1);
    }
    if (y > kHomeY) {
        --y;
    } else if (rules.movesDown && y < kHomeY) {
        ++y;
    }
    s.sprayerY = static_cast<i16>(y);
}

}  // namespace

int sprayerHomeXFor(const SimulationState& s) {
    // The cap keeps the index into searcherX within the searchers, however large the count in the
    // record is.
    const int n = std::min<int>(s.searcherCount, kSearchers);
    if (n <= 0) {
        return s.lineLeftX;
    }
    if (n % 2 == 1) {
        return s.searcherX[(n + 1) / 2];
    }
    return s.searcherX[n / 2] + 20;
}

SprayerOutcome sprayerPhase(SimulationState& s, const ReturnRules& rules) {
    for (int k = 1; k <= kSprayerRequests; ++k) {
        if (s.sprayerSprayTicks[k] > 0) {
            treat(s, k);
            return {.treated = k};
        }
        // Clears a count that has fallen below 0; those after a treated searcher are not reached
        // and keep their value.
        s.sprayerSprayTicks[k] = 0;
    }
    returnHome(s, rules);
    return {};
}

void realignSprayer(SimulationState& s) {
    s.sprayerX = s.sprayerHomeX;
    s.sprayerY = kHomeY;
}

void stayTest(SimulationState& s, bool staySelected) {
    if (staySelected) {
        s.sprayerY = static_cast<i16>(s.sprayerY - 1);
        s.scrollY = static_cast<i16>(s.scrollY + 1);
    }
}

void sprayerDrawing(const SimulationState& s, Canvas& canvas) {
    canvas.setForeColor(palette::grey);
    canvas.setFillColor(palette::grey);
    canvas.circle(s.sprayerX, s.sprayerY, 4);
}

}  // namespace vornell
