#include "core/base/canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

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

// Pixels first..last-1 in c: runs of a few pixels, where a plain loop beats a vectorised
// fill's set-up.
void fillRun(QRgb* first, QRgb* last, QRgb c) {
    for (; first != last; ++first) {
        *first = c;
    }
}

// The same, as a constant expression: the largest w with w * w <= reach.
constexpr int discHalfWidthExact(int r, int dy) {
    const int reach = r * r + r - dy * dy;
    if (reach < 0) {
        return -1;
    }
    int w = 0;
    while ((w + 1) * (w + 1) <= reach) {
        ++w;
    }
    return w;
}

// A solid disc of radius R in one colour around centre, wholly on the image: the rows'
// widths are constants, so that the compiler writes each row as a few plain stores. The
// views draw their clumps as hundreds of these every tick.
template <int R>
void smallDisc(QRgb* centre, qsizetype stride, QRgb c) {
    QRgb* row = centre - R * stride;
    [&]<int... I>(std::integer_sequence<int, I...>) {
        ((std::fill_n(row + (I * stride) - discHalfWidthExact(R, I - R),
                      2 * discHalfWidthExact(R, I - R) + 1, c)),
         ...);
    }
    (std::make_integer_sequence<int, 2 * R + 1>{});
}

static_assert(discHalfWidthExact(2, 0) == 2 && discHalfWidthExact(2, 2) == 1 &&
              discHalfWidthExact(3, 3) == 1 && discHalfWidthExact(1, 1) == 1);

// Rows of a box of W pixels each from first, height rows down, in c.
template <int W>
void fillBoxRows(QRgb* first, qsizetype stride, int height, QRgb c) {
    for (int y = 0; y < height; ++y, first += stride) {
        std::fill_n(first, W, c);
    }
}

}  // namespace

Canvas::Canvas(int width, int height, QRgb background)
    : image_(width, height, QImage::Format_RGB32),
      width_(width),
      height_(height),
      background_(opaque(background)),
      ink_(width, height),
      changed_(width, height) {
    clear();
    // A new picture is new everywhere.
    changed_.addAll();
}

void Canvas::clear() {
    ++clears_;
    if (undrawable_) {
        // Everything else is background already.
        ownPixels();
        for (const qsizetype at : dots_) {
            pixels_[at] = background_;
        }
        for (const Box& b : boxes_) {
            QRgb* row = pixels_ + b.y1 * stride_ + b.x1;
            const int height = b.y2 - b.y1 + 1;
            // The boxes of the small circles the views draw by the hundred, in stores of a
            // known width.
            switch (b.x2 - b.x1 + 1) {
                case 3:
                    fillBoxRows<3>(row, stride_, height, background_);
                    break;
                case 5:
                    fillBoxRows<5>(row, stride_, height, background_);
                    break;
                case 7:
                    fillBoxRows<7>(row, stride_, height, background_);
                    break;
                default:
                    for (int y = 0; y < height; ++y, row += stride_) {
                        fillRun(row, row + (b.x2 - b.x1 + 1), background_);
                    }
            }
        }
    } else {
        image_.fill(background_);
        pixelsChecked_ = false;
    }
    dots_.clear();
    boxes_.clear();
    boxArea_ = 0;
    undrawable_ = true;
    // Only what was drawn since the last clear changes back.
    changed_ |= ink_;
    ink_.clear();
    clearedSinceTaken_ = true;
}

void Canvas::takeChanged(TileSet& into) {
    into |= changed_;
    if (clearedSinceTaken_) {
        into |= ink_;
    }
    changed_.clear();
    clearedSinceTaken_ = false;
}

void Canvas::adoptFormat(QImage::Format format) {
    const bool sameOpaquePixels = format == QImage::Format_RGB32 ||
                                  format == QImage::Format_ARGB32 ||
                                  format == QImage::Format_ARGB32_Premultiplied;
    if (sameOpaquePixels && format != image_.format()) {
        image_.reinterpretAsFormat(format);
        pixelsChecked_ = false;
    }
}

void Canvas::detachPixels() {
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    pixelsChecked_ = true;
}

void Canvas::markClipped(int x1, int y1, int x2, int y2) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_ - 1);
    y2 = std::min(y2, height_ - 1);
    if (x1 <= x2 && y1 <= y2) {
        noteBox(x1, y1, x2, y2);
        mark(x1, y1, x2, y2);
    }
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
    const bool kept = r < kKeptShapes;
    std::vector<CircleRow>& shape = kept ? shapes_[static_cast<std::size_t>(r)] : largeShape_;
    if (kept ? shape.empty() : r != largeRadius_) {
        largeRadius_ = kept ? largeRadius_ : r;
        shape.clear();
        for (int dy = -r; dy <= r; ++dy) {
            const int w = discHalfWidth(r, dy);
            // A pixel of this row is on the outline when a vertical neighbour lies outside
            // the disc, or it is the row's last pixel.
            shape.push_back(
                {w, std::min({w - 1, discHalfWidth(r, dy - 1), discHalfWidth(r, dy + 1)})});
        }
    }
    return shape;
}

void Canvas::circle(int cx, int cy, int r) {
    if (r <= 0) {
        plot(cx, cy, fore_);
        return;
    }
    // Cheap rejection: the whole disc lies off the image.
    if (cx + r < 0 || cy + r < 0 || cx - r >= width_ || cy - r >= height_) {
        return;
    }
    ownPixels();
    const std::vector<CircleRow>& rows = circleRows(r);
    if (cx - r >= 0 && cy - r >= 0 && cx + r < width_ && cy + r < height_) {
        // Wholly on the image: the rows are written straight, with no clipping; a solid
        // circle filled in its outline colour is one run of pixels a row.
        const bool oneColour = fillSolid_ && fill_ == fore_;
        if (oneColour && r <= 3) {
            QRgb* centre = pixels_ + cy * stride_ + cx;
            if (r == 1) {
                smallDisc<1>(centre, stride_, fore_);
            } else if (r == 2) {
                smallDisc<2>(centre, stride_, fore_);
            } else {
                smallDisc<3>(centre, stride_, fore_);
            }
            noteBox(cx - r, cy - r, cx + r, cy + r);
            mark(cx - r, cy - r, cx + r, cy + r);
            return;
        }
        QRgb* row = pixels_ + (cy - r) * stride_ + cx;
        for (const auto [w, inner] : rows) {
            if (inner < 0 || oneColour) {
                fillRun(row - w, row + w + 1, fore_);
            } else {
                fillRun(row - w, row - inner, fore_);
                if (fillSolid_) {
                    fillRun(row - inner, row + inner + 1, fill_);
                }
                fillRun(row + inner + 1, row + w + 1, fore_);
            }
            row += stride_;
        }
        noteBox(cx - r, cy - r, cx + r, cy + r);
        mark(cx - r, cy - r, cx + r, cy + r);
        return;
    }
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
    markClipped(cx - r, cy - r, cx + r, cy + r);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    if (const LineShape* shape = lineShape(x2 - x1, y2 - y1)) {
        plots(x1, y1, std::span<const int>(shape->px), std::span<const int>(shape->py), fore_);
        return;
    }
    paintLine(x1, y1, x2, y2);
}

const Canvas::LineShape* Canvas::lineShape(int dx, int dy) {
    for (const LineShape& kept : lines_) {
        if (kept.dx == dx && kept.dy == dy && kept.penWidth == penWidth_) {
            return &kept;
        }
    }
    if (std::abs(dx) > kShortLine || std::abs(dy) > kShortLine || penWidth_ < 1 ||
        penWidth_ > kShortLine || lines_.size() >= kKeptLines) {
        return nullptr;
    }
    // Drawn once by the painter on a scratch image with room all round, then read back.
    const int margin = penWidth_ + 4;
    const int ox = margin + std::max(0, -dx);
    const int oy = margin + std::max(0, -dy);
    QImage scratch(std::abs(dx) + 2 * margin + 1, std::abs(dy) + 2 * margin + 1,
                   QImage::Format_RGB32);
    const QRgb blank = qRgb(0, 0, 0);
    scratch.fill(blank);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen{QColor(Qt::white)};
        pen.setWidth(penWidth_);
        pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(ox, oy, ox + dx, oy + dy);
    }
    LineShape shape{.dx = dx, .dy = dy, .penWidth = penWidth_, .px = {}, .py = {}};
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if ((row[x] | 0xff000000u) != (blank | 0xff000000u)) {
                shape.px.push_back(x - ox);
                shape.py.push_back(y - oy);
            }
        }
    }
    lines_.push_back(std::move(shape));
    return &lines_.back();
}

void Canvas::paintLine(int x1, int y1, int x2, int y2) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor::fromRgb(fore_)};
    pen.setWidth(penWidth_);
    pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
    painter.end();
    pixelsChecked_ = false;  // the painter may have moved the pixels
    // The pen reaches half its width (and its cap) past the ends and sides.
    const int reach = penWidth_ / 2 + 2;
    markClipped(std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
                std::max(y1, y2) + reach);
}

}  // namespace vornell
