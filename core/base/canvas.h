#pragma once

#include <QImage>
#include <QRegion>
#include <QRgb>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/base/tile_set.h"

namespace vornell {

// A drawing surface that keeps its picture between ticks, with the graphics state the
// screens rely on: outline (fore) colour, fill colour, fill style and pen width. Nothing
// is drawn anti-aliased; pixels outside the image are dropped. Every pixel is opaque.
//
// The canvas also keeps track of where its picture changed, so that a view of it repaints
// only there (takeChanged), and of what it drew since its last clear, so that the next
// clear puts back only those pixels.
class Canvas {
  public:
    Canvas(int width, int height, QRgb background);

    // The picture. A copy of it shares the pixels until the canvas next draws; take such a
    // copy straight from here, not later from a reference kept across drawing, since the
    // canvas checks for sharers only at its first drawing after image() was called.
    const QImage& image() const {
        pixelsChecked_ = false;
        return image_;
    }
    int width() const { return width_; }
    int height() const { return height_; }

    QRgb background() const { return background_; }
    QRgb foreColor() const { return fore_; }
    QRgb fillColor() const { return fill_; }
    bool fillSolid() const { return fillSolid_; }
    int penWidth() const { return penWidth_; }

    void setForeColor(QRgb c) { fore_ = opaque(c); }
    void setFillColor(QRgb c) { fill_ = opaque(c); }
    void setFillSolid(bool solid) { fillSolid_ = solid; }
    void setPenWidth(int w) { penWidth_ = w; }

    // Paints the whole surface in the background colour; the graphics state stays. Only
    // the pixels drawn since the last clear are written, unless they are so many that one
    // fill of the whole surface is cheaper.
    void clear();
    // How many times the surface was cleared since it was made.
    int clears() const { return clears_; }
    // One pixel in colour c.
    void plot(int x, int y, QRgb c) {
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(width_) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(height_)) {
            return;
        }
        ownPixels();
        const qsizetype at = y * stride_ + x;
        pixels_[at] = opaque(c);
        noteDot(at);
        markPixel(x, y);
    }
    // One pixel in the current outline colour.
    void plot(int x, int y) { plot(x, y, fore_); }
    // Pixels in colour c at (x + dx[i], y + dy[i]) for every i, as plot would draw them:
    // the bounds of the whole set are checked once, a set wholly off the image costs no
    // pixel work and one wholly on it is written with no check per pixel.
    template <typename T>
    void plots(int x, int y, std::span<const T> dx, std::span<const T> dy, QRgb c);
    // A circle of radius r: its outline in the outline colour and, while the fill is solid,
    // its inside in the fill colour. Radius 0 is a single pixel.
    void circle(int cx, int cy, int r);
    // A straight line in the outline colour and the current pen width.
    void line(int x1, int y1, int x2, int y2);

    QRgb pixel(int x, int y) const { return image_.pixel(x, y) | 0xff000000u; }

    // Adds to into the tiles where the picture may have changed since the last call: those
    // that something was drawn or cleared in. into is a set of tiles of this picture.
    void takeChanged(TileSet& into);

    // Takes the pixel format of the surface the picture is copied to, so that the copy is
    // a straight one; only the 32-bit formats whose opaque pixels are the canvas's own
    // (RGB32, ARGB32, premultiplied or not) are taken, others are left to the copy to
    // convert. The picture stays as it is.
    void adoptFormat(QImage::Format format);

  private:
    // One row of a circle's shape: the half-width of the row and of its inside (-1 when
    // the whole row is outline).
    struct CircleRow {
        int outer;
        int inner;
    };
    // Views draw hundreds of circles of a few small radii: their shapes are kept.
    static constexpr int kKeptShapes = 16;

    static constexpr QRgb opaque(QRgb c) { return c | 0xff000000u; }

    // Makes sure the pixels are this canvas's own (a copy of image() may share them) and
    // caches where they are.
    void ownPixels() {
        if (!pixelsChecked_) {
            detachPixels();
        }
    }
    void detachPixels();
    // Keeps pixel at (an offset in pixels_) for the next clear to put back.
    void noteDot(qsizetype at) {
        if (undrawable_) {
            if (dots_.size() < maxDots()) {
                dots_.push_back(at);
            } else {
                undrawable_ = false;
            }
        }
    }
    std::size_t maxDots() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) / 16;
    }
    void span(int y, int x1, int x2, QRgb c);
    const std::vector<CircleRow>& circleRows(int r);
    // Notes that the pixels in x1..x2, y1..y2 (inside the image) changed.
    void mark(int x1, int y1, int x2, int y2) {
        ink_.add(x1, y1, x2, y2);
        if (!clearedSinceTaken_) {
            changed_.add(x1, y1, x2, y2);
        }
    }
    // mark for the one pixel x, y.
    void markPixel(int x, int y) {
        ink_.add(x, y);
        if (!clearedSinceTaken_) {
            changed_.add(x, y);
        }
    }
    // Keeps the rectangle x1..x2, y1..y2 (inside the image) for the next clear to put back.
    void noteBox(int x1, int y1, int x2, int y2) {
        if (!undrawable_) {
            return;
        }
        // Past half the surface, one fill of it is cheaper than putting back rectangles.
        boxArea_ += static_cast<qint64>(x2 - x1 + 1) * (y2 - y1 + 1);
        if (2 * boxArea_ > static_cast<qint64>(width_) * height_) {
            undrawable_ = false;
            return;
        }
        boxes_.push_back({x1, y1, x2, y2});
    }
    // noteBox and mark, for a rectangle that may reach past the image.
    void markClipped(int x1, int y1, int x2, int y2);

    QImage image_;
    int width_;
    int height_;
    // Whether pixels_ is known to point at this canvas's own pixels. A copy of a canvas shares
    // its image's pixels with the canvas it was copied from, so a copy clears the flag in
    // both: each finds its own pixels before it next draws, and neither writes into the
    // other's picture.
    class PixelsChecked {
      public:
        PixelsChecked() = default;
        PixelsChecked(const PixelsChecked& other) noexcept { other.checked_ = false; }
        PixelsChecked& operator=(const PixelsChecked& other) noexcept {
            other.checked_ = false;
            checked_ = false;
            return *this;
        }
        PixelsChecked& operator=(bool checked) noexcept {
            checked_ = checked;
            return *this;
        }
        explicit operator bool() const noexcept { return checked_; }

      private:
        mutable bool checked_ = false;
    };

    QRgb* pixels_ = nullptr;
    qsizetype stride_ = 0;  // in pixels
    mutable PixelsChecked pixelsChecked_;
    QRgb background_;
    QRgb fore_ = qRgb(0, 0, 0);
    QRgb fill_ = qRgb(0, 0, 0);
    bool fillSolid_ = false;
    int penWidth_ = 1;
    int clears_ = 0;
    std::array<std::vector<CircleRow>, kKeptShapes> shapes_;
    int largeRadius_ = -1;
    std::vector<CircleRow> largeShape_;
    // The pixels of a line from (0, 0) to (dx, dy) in pen width penWidth, as the painter
    // draws it: drawing is the same under any whole-pixel shift, and the views draw the
    // same few short lines (the vehicles) every tick, where a painter's set-up costs far
    // more than their pixels.
    struct LineShape {
        int dx;
        int dy;
        int penWidth;
        std::vector<int> px;
        std::vector<int> py;
    };
    static constexpr std::size_t kKeptLines = 32;
    static constexpr int kShortLine = 64;  // longer lines are left to the painter
    const LineShape* lineShape(int dx, int dy);
    void paintLine(int x1, int y1, int x2, int y2);
    std::vector<LineShape> lines_;
    // The tiles drawn in since the last clear, and those changed since takeChanged. After a
    // clear the change is what the clear erased plus all ink since.
    TileSet ink_;
    TileSet changed_;
    bool clearedSinceTaken_ = false;
    // What was drawn since the last clear, for the next clear to put back: single pixels
    // as offsets into the pixels, everything else as the rectangles that hold it. While
    // undrawable_ is false (before the first clear, or once too much was drawn) the next
    // clear fills the whole surface instead.
    struct Box {
        int x1, y1, x2, y2;
    };
    std::vector<qsizetype> dots_;
    std::vector<Box> boxes_;
    qint64 boxArea_ = 0;
    bool undrawable_ = false;
};

template <typename T>
void Canvas::plots(int x, int y, std::span<const T> dx, std::span<const T> dy, QRgb c) {
    const std::size_t n = std::min(dx.size(), dy.size());
    if (n == 0) {
        return;
    }
    const auto [xLo, xHi] = std::minmax_element(dx.begin(), dx.begin() + n);
    const auto [yLo, yHi] = std::minmax_element(dy.begin(), dy.begin() + n);
    const int x1 = x + *xLo;
    const int x2 = x + *xHi;
    const int y1 = y + *yLo;
    const int y2 = y + *yHi;
    if (x2 < 0 || y2 < 0 || x1 >= width_ || y1 >= height_) {
        return;
    }
    if (x1 < 0 || y1 < 0 || x2 >= width_ || y2 >= height_) {
        for (std::size_t i = 0; i < n; ++i) {
            plot(x + dx[i], y + dy[i], c);
        }
        return;
    }
    ownPixels();
    c = opaque(c);
    const qsizetype origin = y * stride_ + x;
    const bool noted = undrawable_ && dots_.size() + n <= maxDots();
    if (noted) {
        for (std::size_t i = 0; i < n; ++i) {
            const qsizetype at = origin + dy[i] * stride_ + dx[i];
            pixels_[at] = c;
            dots_.push_back(at);
        }
    } else {
        undrawable_ = false;
        for (std::size_t i = 0; i < n; ++i) {
            pixels_[origin + dy[i] * stride_ + dx[i]] = c;
        }
    }
    // Each pixel's tile as the change: a set spreads over a wide square (the scatter of
    // dots), which its bounds would repaint whole.
    for (std::size_t i = 0; i < n; ++i) {
        markPixel(x + dx[i], y + dy[i]);
    }
}

}  // namespace vornell
