#include "platform/canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace vornell {

namespace {

// Half-width of row dy of a disc of radius r: the pixels with dx^2 + dy^2 <= r^2 + r,
// the disc a midpoint circle of radius r encloses. -1 for a row outside the disc.
int discHalfWidth(int r, int dy) {
    const int reach = r * r + r - dy * dy;
    if (reach < 0) {
        return -1;
    }
    return static_cast<int>(std::sqrt(static_cast<double>(reach)));
}

}  // namespace

Canvas::Canvas(int width, int height, QRgb background)
    : image_(width, height, QImage::Format_RGB32),
      width_(width),
      height_(height),
      background_(background) {
    clear();
}

void Canvas::clear() {
    image_.fill(background_);
    ownPixels();
}

void Canvas::ownPixels() {
    if (pixels_ == nullptr || !image_.isDetached()) {
        pixels_ = reinterpret_cast<QRgb*>(image_.bits());
        stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    }
}

void Canvas::plot(int x, int y, QRgb c) {
    ownPixels();
    put(x, y, c);
}

void Canvas::put(int x, int y, QRgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[y * stride_ + x] = c;
}

void Canvas::span(int y, int x1, int x2, QRgb c) {
    if (y < 0 || y >= height_ || x2 < x1) {
        return;
    }
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width_ - 1);
    if (x2 < x1) {
        return;
    }
    QRgb* row = pixels_ + y * stride_;
    std::fill(row + x1, row + x2 + 1, c);
}

const std::vector<Canvas::CircleRow>& Canvas::circleRows(int r) {
    if (r != shapeRadius_) {
        shapeRadius_ = r;
        shape_.clear();
        for (int dy = -r; dy <= r; ++dy) {
            const int w = discHalfWidth(r, dy);
            // A pixel of this row is on the outline when a vertical neighbour lies outside
            // the disc, or it is the row's last pixel.
            shape_.push_back(
                {w, std::min({w - 1, discHalfWidth(r, dy - 1), discHalfWidth(r, dy + 1)})});
        }
    }
    return shape_;
}

void Canvas::circle(int cx, int cy, int r) {
    ownPixels();
    if (r <= 0) {
        put(cx, cy, fore_);
        return;
    }
    // Cheap rejection: the whole disc lies off the image.
    if (cx + r < 0 || cy + r < 0 || cx - r >= width_ || cy - r >= height_) {
        return;
    }
    const std::vector<CircleRow>& rows = circleRows(r);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto [w, inner] = rows[row];
        const int y = cy - r + static_cast<int>(row);
        if (fillSolid_ && inner >= 0) {
            span(y, cx - inner, cx + inner, fill_);
        }
        if (inner < 0) {
            span(y, cx - w, cx + w, fore_);
        } else {
            span(y, cx - w, cx - inner - 1, fore_);
            span(y, cx + inner + 1, cx + w, fore_);
        }
    }
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor::fromRgb(fore_)};
    pen.setWidth(penWidth_);
    pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
    painter.end();
    pixels_ = nullptr;  // the painter may have moved the pixels
}

}  // namespace vornell
