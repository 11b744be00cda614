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
    : image_(width, height, QImage::Format_RGB32), background_(background) {
    clear();
}

void Canvas::clear() { image_.fill(background_); }

void Canvas::plot(int x, int y, QRgb c) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return;
    }
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = c;
}

void Canvas::span(int y, int x1, int x2, QRgb c) {
    if (y < 0 || y >= image_.height() || x2 < x1) {
        return;
    }
    x1 = std::max(x1, 0);
    x2 = std::min(x2, image_.width() - 1);
    if (x2 < x1) {
        return;
    }
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + x1, row + x2 + 1, c);
}

void Canvas::circle(int cx, int cy, int r) {
    if (r <= 0) {
        plot(cx, cy, fillSolid_ ? fill_ : fore_);
        plot(cx, cy, fore_);
        return;
    }
    // Cheap rejection: the whole disc lies off the image.
    if (cx + r < 0 || cy + r < 0 || cx - r >= image_.width() || cy - r >= image_.height()) {
        return;
    }
    for (int dy = -r; dy <= r; ++dy) {
        const int w = discHalfWidth(r, dy);
        // A pixel of this row is on the outline when a vertical neighbour lies outside the
        // disc, or it is the row's last pixel.
        const int inner = std::min({w - 1, discHalfWidth(r, dy - 1), discHalfWidth(r, dy + 1)});
        const int y = cy + dy;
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
}

}  // namespace vornell
