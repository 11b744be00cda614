#include "core/field/field_generation.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

namespace {

// The 8 px cells over a set of clumps, with a border of empty cells all round so that every
// clump's 3 x 3 cells lie inside: the clump at x, y lies in cell (x - minX) / 8 + 1 of row
// (y - minY) / 8 + 1, the cells stored row by row.
struct ClumpCells {
    int minX = 0;
    int minY = 0;
    std::size_t stride = 0;  // cells in a row, the border included
    std::size_t rows = 0;

    std::size_t count() const { return stride * rows; }
};

ClumpCells clumpCells(std::span<const i16> x, std::span<const i16> y) {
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
    return {.minX = minX,
            .minY = minY,
            .stride = static_cast<std::size_t>((maxX - minX) / kThinning + 3),
            .rows = static_cast<std::size_t>((maxY - minY) / kThinning + 3)};
}

// survivor holds an entry per cell, 0 for none, as it comes. A cell's survivor is kept as
// its spot in the cell, 1 + its x within the cell + 8 times its y within it: that says
// where it lies without a look back at the clumps, and a cell takes a byte.
void thinInCells(std::span<i16> x, std::span<i16> y, const ClumpCells& cells,
                 std::span<std::uint8_t> survivor) {
    for (std::size_t i = 1; i < x.size(); ++i) {
        if (!clumpPresent(x[i], y[i])) {
            continue;
        }
        // Every clump lies at or right of minX and at or below minY.
        const auto fromLeft = static_cast<unsigned>(x[i] - cells.minX);
        const auto fromTop = static_cast<unsigned>(y[i] - cells.minY);
        const auto inX = static_cast<int>(fromLeft % kThinning);
        const auto inY = static_cast<int>(fromTop % kThinning);
        const std::size_t at = (fromTop / kThinning + 1) * cells.stride + fromLeft / kThinning + 1;
        bool crowded = false;
        for (int r = -1; r <= 1 && !crowded; ++r) {
            const std::size_t row =
                at - cells.stride + static_cast<std::size_t>(r + 1) * cells.stride;
            for (int c = -1; c <= 1; ++c) {
                const int spot = survivor[row - 1 + static_cast<std::size_t>(c + 1)];
                if (spot != 0 && crowds(inX - (spot - 1) % kThinning - kThinning * c,
                                        inY - (spot - 1) / kThinning - kThinning * r)) {
                    crowded = true;
                    break;
                }
            }
        }
        if (crowded) {
            x[i] = 0;
            y[i] = 0;
        } else {
            survivor[at] = static_cast<std::uint8_t>(1 + inX + kThinning * inY);
        }
    }
}

// The cells of a generated field, x 0..649 and y 0..2499, with their border.
constexpr std::size_t kFieldCells = std::size_t{649 / kThinning + 3} * (2499 / kThinning + 3);

}  // namespace

// Scanning in index order, a present clump survives exactly when no earlier survivor
// crowds it; that is what the double loop leaves, since a clump that survives its own
// pass removes every later one it crowds. Survivors are kept in 8 px cells, so a clump
// needs to look only at the 3 x 3 cells around its own. Two clumps of one cell are less
// than 8 px apart both ways, so they crowd each other unless they lie on the same spot:
// every survivor of a cell lies where the first one does, and the cell need keep only
// that spot.
void thinClumps(std::span<i16> x, std::span<i16> y) {
    const ClumpCells cells = clumpCells(x, y);
    if (cells.count() <= kFieldCells) {
        // A generated field's cells fit on the stack.
        std::array<std::uint8_t, kFieldCells> survivor{};
        thinInCells(x, y, cells, survivor);
    } else {
        std::vector<std::uint8_t> survivor(cells.count(), 0);
        thinInCells(x, y, cells, survivor);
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
