#include "core/field/field_generation.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vornell {

namespace {

constexpr int kThinning = 8;  // clumps closer than this in both x and y are thinned out

bool crowds(int dx, int dy) {
    return !(dx == 0 && dy == 0) && std::abs(dx) < kThinning && std::abs(dy) < kThinning;
}

}  // namespace

void generationStep(SimulationState& s, Rng& rng) {
    s.patchCount = static_cast<i16>(floorRnd(rng, 73) + 10);
    for (int i = 1; i <= 2000; ++i) {
        s.clumpX[i] = static_cast<i16>(floorRnd(rng, 650));
        s.clumpY[i] = static_cast<i16>(floorRnd(rng, 2000) + 200);
    }
    // These spread above and below the main band.
    for (int i = 2001; i <= kGeneratedClumps; ++i) {
        s.clumpX[i] = static_cast<i16>(floorRnd(rng, 650));
        s.clumpY[i] = static_cast<i16>(floorRnd(rng, 2500));
    }
    thinClumps(s.clumpX, s.clumpY);
}

void selectionStep(SimulationState& s, Rng& rng) {
    int count = s.clumpCount;
    for (int i = 1; i <= kGeneratedClumps; ++i) {
        if (clumpPresent(s.clumpX[i], s.clumpY[i])) {
            ++count;
        }
    }
    s.clumpCount = static_cast<i16>(count);
    for (int b = 1; b <= kScatterBlocks; ++b) {
        const ScatterBlock& block = kScatterBlockTable[b - 1];
        s.scatterOriginX[b] = static_cast<i16>(block.originX);
        s.scatterOriginY[b] = static_cast<i16>(block.originY);
        for (int i = 1; i <= kScatterDots; ++i) {
            s.scatterDotX[b][i] = static_cast<i16>(roundRnd(rng, block.extentX));
            s.scatterDotY[b][i] = static_cast<i16>(roundRnd(rng, block.extentY));
        }
    }
}

// Scanning in index order, a present clump survives exactly when no earlier survivor
// crowds it; that is what the double loop leaves, since a clump that survives its own
// pass removes every later one it crowds. Survivors are kept in 8 px cells, so a clump
// needs to look only at the 3 x 3 cells around its own.
void thinClumps(std::span<i16> x, std::span<i16> y) {
    int maxX = 0;
    int maxY = 0;
    int minX = 0;
    int minY = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        maxX = std::max<int>(maxX, x[i]);
        maxY = std::max<int>(maxY, y[i]);
        minX = std::min<int>(minX, x[i]);
        minY = std::min<int>(minY, y[i]);
    }
    const int columns = (maxX - minX) / kThinning + 1;
    const int rows = (maxY - minY) / kThinning + 1;
    // Each cell lists its survivors as indices into a shared pool, newest first.
    std::vector<int> cellHead(static_cast<std::size_t>(columns) * rows, -1);
    std::vector<int> next(x.size(), -1);

    for (std::size_t i = 1; i < x.size(); ++i) {
        if (!clumpPresent(x[i], y[i])) {
            continue;
        }
        const int column = (x[i] - minX) / kThinning;
        const int row = (y[i] - minY) / kThinning;
        bool crowded = false;
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, rows - 1) && !crowded; ++r) {
            for (int c = std::max(column - 1, 0); c <= std::min(column + 1, columns - 1); ++c) {
                for (int j = cellHead[static_cast<std::size_t>(r) * columns + c]; j >= 0;
                     j = next[j]) {
                    if (crowds(x[i] - x[j], y[i] - y[j])) {
                        crowded = true;
                        break;
                    }
                }
                if (crowded) {
                    break;
                }
            }
        }
        if (crowded) {
            x[i] = 0;
            y[i] = 0;
        } else {
            int& head = cellHead[static_cast<std::size_t>(row) * columns + column];
            next[i] = head;
            head = static_cast<int>(i);
        }
    }
}

void thinClumpsByDoubleLoop(std::span<i16> x, std::span<i16> y) {
    for (std::size_t p = 1; p < x.size(); ++p) {
        if (!clumpPresent(x[p], y[p])) {
            continue;
        }
        const int px = x[p];
        const int py = y[p];
        for (std::size_t j = 1; j < x.size(); ++j) {
            if (!clumpPresent(x[j], y[j])) {
                continue;
            }
            if (crowds(px - x[j], py - y[j])) {
                x[j] = 0;
                y[j] = 0;
            }
        }
    }
}

}  // namespace vornell
