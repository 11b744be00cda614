/*
 * Holds the set as one flat array of 64-bit words, row of tiles after row of tiles, with column c
 * at bit c & 63 of word c >> 6 in its row. Marking only sets bits, the queries read them, and
 * bands() turns them into rectangles cut to the picture's size.
 */
#include "core/base/tile_set.h"

#include <algorithm>

namespace vornell {

// Both sizes round up, so a partly filled tile counts: 1030 pixels make 65 columns and so 2 words.
// bits_ is sized from rows_ and words_ and must stay declared after them.
TileSet::TileSet(int width, int height)
    : width_(width),
      height_(height),
      words_(std::max(1, (((width + kTileWidth - 1) >> kShiftX) + 63) / 64)),
      rows_((height + kTileHeight - 1) >> kShiftY),
      bits_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(words_)) {}

// Takes tile columns and rows, both ends included, and checks no bounds. Unlike the short path in
// add(), it may cross words.
void TileSet::addWide(int c1, int r1, int c2, int r2) {
    for (int r = r1; r <= r2; ++r) {
        std::uint64_t* row = bits_.data() + static_cast<std::ptrdiff_t>(r) * words_;
        for (int c = c1; c <= c2; ++c) {
            row[c >> 6] |= std::uint64_t{1} << (c & 63);
        }
    }
}

void TileSet::addAll() {
    if (width_ > 0 && height_ > 0) {
        addWide(0, 0, (width_ - 1) >> kShiftX, rows_ - 1);
    }
}

TileSet& TileSet::operator|=(const TileSet& other) {
    // The loop runs over this set's words, so other must have at least as many, and the same row
    // width for the bits to mean the same tiles.
    for (std::size_t i = 0; i < bits_.size(); ++i) {
        bits_[i] |= other.bits_[i];
    }
    return *this;
}

void TileSet::clear() {
    std::fill(bits_.begin(), bits_.end(), 0);
}

bool TileSet::empty() const {
    return std::all_of(bits_.begin(), bits_.end(), [](std::uint64_t w) { return w == 0; });
}

bool TileSet::contains(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return false;
    }
    const int c = x >> kShiftX;
    return (bits_[wordOf(y >> kShiftY, c)] >> (c & 63) & 1) != 0;
}

bool TileSet::touches(const QRect& r) const {
    // Clipping first keeps the word indexes inside bits_. QRect's right() and bottom() are the
    // last pixels inside, hence the inclusive loops.
    const QRect on = r & QRect(0, 0, width_, height_);
    if (on.isEmpty()) {
        return false;
    }
    const int c1 = on.left() >> kShiftX;
    const int c2 = on.right() >> kShiftX;
    for (int row = on.top() >> kShiftY; row <= on.bottom() >> kShiftY; ++row) {
        const std::uint64_t* words = bits_.data() + static_cast<std::ptrdiff_t>(row) * words_;
        for (int c = c1; c <= c2; ++c) {
            if ((words[c >> 6] >> (c & 63) & 1) != 0) {
                return true;
            }
        }
    }
    return false;
}

QRegion TileSet::bands() const {
    constexpr int kBandHeight = 32;
    constexpr int kBandRows = kBandHeight / kTileHeight;
    std::vector<QRect> rects;
    for (int band = 0; band < rows_; band += kBandRows) {
        int lo = -1;
        int hi = -1;
        for (int r = band; r < std::min(band + kBandRows, rows_); ++r) {
            const std::uint64_t* row = bits_.data() + static_cast<std::ptrdiff_t>(r) * words_;
            for (int w = 0; w < words_; ++w) {
                if (row[w] == 0) {
                    continue;
                }
                // The lowest and highest set bits give the outermost columns: bits 3 and 9 of word
                // 1 give 67 and 73. Zero words are skipped above because they have neither.
                const int first = w * 64 + std::countr_zero(row[w]);
                const int final = w * 64 + 63 - std::countl_zero(row[w]);
                lo = lo < 0 ? first : std::min(lo, first);
                hi = std::max(hi, final);
            }
        }
        if (lo >= 0) {
            const int top = band * kTileHeight;
            const int x = lo * kTileWidth;
            const QRect rect(x, top, std::min((hi + 1) * kTileWidth, width_) - x,
                             std::min(top + kBandHeight, height_) - top);
            // Bands of the same columns, one under the other, are one rectangle.
            if (!rects.empty() && rects.back().left() == rect.left() &&
                rects.back().right() == rect.right() && rects.back().bottom() + 1 == top) {
                rects.back().setBottom(rect.bottom());
            } else {
                rects.push_back(rect);
            }
        }
    }
    QRegion region;
    if (!rects.empty()) {
        // setRects() relies on its input being sorted and free of overlaps, which holds here: at
        // most one rectangle a band, from the top down.
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    }
    return region;
}

}  // namespace vornell
