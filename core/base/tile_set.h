#pragma once

#include <QRect>
#include <QRegion>
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vornell {

// A set of the tiles of 16 x 4 pixels that a picture is cut into, one bit a tile: where
// the picture changed. Fine enough that a clump's few pixels mark a tile or two, and cheap
// enough to mark for every pixel of a scatter of dots.
class TileSet {
  public:
    static constexpr int kShiftX = 4;
    static constexpr int kShiftY = 2;
    static constexpr int kTileWidth = 1 << kShiftX;
    static constexpr int kTileHeight = 1 << kShiftY;

    TileSet(int width, int height);

    // The tiles that the pixels x1..x2, y1..y2 (inside the picture) lie in.
    void add(int x1, int y1, int x2, int y2) {
        const int c1 = x1 >> kShiftX;
        const int c2 = x2 >> kShiftX;
        if ((c1 >> 6) != (c2 >> 6)) {
            addWide(c1, y1 >> kShiftY, c2, y2 >> kShiftY);
            return;
        }
        // Within one word, as nearly everything the views draw is.
        const std::uint64_t columns =
            (~std::uint64_t{0} >> (63 - (c2 & 63))) & (~std::uint64_t{0} << (c1 & 63));
        std::uint64_t* word = bits_.data() + wordOf(y1 >> kShiftY, c1);
        for (int r = y1 >> kShiftY; r <= y2 >> kShiftY; ++r, word += words_) {
            *word |= columns;
        }
    }
    // The tile of the pixel x, y (inside the picture).
    void add(int x, int y) {
        const int c = x >> kShiftX;
        bits_[wordOf(y >> kShiftY, c)] |= std::uint64_t{1} << (c & 63);
    }
    // Every tile of the picture.
    void addAll();
    // Every tile of other, a set of the same picture.
    TileSet& operator|=(const TileSet& other);
    void clear();

    bool empty() const;
    bool contains(int x, int y) const;
    // Whether a tile of the set holds a pixel of r.
    bool touches(const QRect& r) const;

    // The set in bands of 32 rows, each as wide as the tiles in it: a few rectangles that
    // hold it all.
    QRegion bands() const;

    // Calls f(QRect) for each run of tiles across a row, the rows of tiles alike taken
    // together, from the top down and left to right, clipped to the picture.
    template <typename F>
    void forEachRun(F&& f) const;

  private:
    // Where the word of the tile in column c of row r of tiles lies in bits_.
    std::size_t wordOf(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(words_) +
               static_cast<std::size_t>(c >> 6);
    }
    void addWide(int c1, int r1, int c2, int r2);

    int width_;
    int height_;
    int words_;  // to a row of tiles
    int rows_;
    std::vector<std::uint64_t> bits_;
};

template <typename F>
void TileSet::forEachRun(F&& f) const {
    const auto words = static_cast<std::ptrdiff_t>(words_);
    int r = 0;
    while (r < rows_) {
        const std::uint64_t* row = bits_.data() + r * words;
        int last = r;
        while (last + 1 < rows_ && std::equal(row, row + words, row + (last + 1 - r) * words)) {
            ++last;
        }
        const int top = r * kTileHeight;
        const int height = std::min((last + 1) * kTileHeight, height_) - top;
        int runStart = -1;
        int runEnd = -1;
        const auto addRun = [&] {
            if (runStart >= 0) {
                const int x = runStart * kTileWidth;
                f(QRect(x, top, std::min((runEnd + 1) * kTileWidth, width_) - x, height));
            }
        };
        for (std::ptrdiff_t w = 0; w < words; ++w) {
            std::uint64_t bits = row[w];
            const int base = static_cast<int>(w) * 64;
            while (bits != 0) {
                const int lo = std::countr_zero(bits);
                const std::uint64_t rest = ~(bits >> lo);
                const int length = rest == 0 ? 64 - lo : std::countr_zero(rest);
                if (runStart >= 0 && runEnd + 1 == base + lo) {
                    runEnd = base + lo + length - 1;  // a run on from the word before
                } else {
                    addRun();
                    runStart = base + lo;
                    runEnd = runStart + length - 1;
                }
                bits = lo + length >= 64 ? 0 : bits & (~std::uint64_t{0} << (lo + length));
            }
        }
        addRun();
        r = last + 1;
    }
}

}  // namespace vornell
