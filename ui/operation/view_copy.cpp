#include "ui/operation/view_copy.h"

#include <QBackingStore>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "core/operation/view.h"
#include "ui/widgets/caption_controls.h"
#include "ui/widgets/frame.h"

namespace vornell {

namespace {

static_assert(kViewWidth == kClientWidth && kViewHeight == kClientHeight,
              "the view fills the screen's client area");

// True when w paints every pixel of its place, so that nothing beneath it shows.
bool coversItsPlace(const QWidget* w) {
    const bool filled =
        w->autoFillBackground() && w->palette().brush(w->backgroundRole()).isOpaque();
    return (filled || w->testAttribute(Qt::WA_OpaquePaintEvent)) && w->mask().isEmpty();
}

}  // namespace

ViewCopy::ViewCopy(QWidget& window, Canvas& canvas)
    : window_(window), canvas_(canvas), unshown_(canvas.width(), canvas.height()) {}

QRegion ViewCopy::layOver(const QRegion& over) {
    QRegion moved = over.xored(laidOver_);
    laidOver_ = over;
    return moved;
}

// Where the view shows through a button's corners alone, the part of them that needs the
// view again: all four where it changed beneath them since the last tick, else nothing.
// Those few pixels are compared: a field of clumps passes the button's edge nearly every
// tick, and the rest of the button hides what passes.
QRegion ViewCopy::cornersToShow(const CaptionButton& button, const QRect& place,
                                const QRegion& moved) {
    const QRegion through = button.showsThrough().translated(place.topLeft());
    std::vector<QRgb> now;
    for (const QRect& r : through& QRect(0, 0, canvas_.width(), canvas_.height())) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                now.push_back(canvas_.pixel(x, y));
            }
        }
    }
    std::vector<QRgb>& before = beneathButtons_[&button];
    const bool changed = now != before;
    before = std::move(now);
    return changed || moved.intersects(through) ? through : QRegion();
}

// Asks for a repaint of where the picture changed, and only of what shows of it there: a
// control is left out where it covers its place or where the change does not reach it,
// so that it repaints only when it changes itself, and of a push button only the corners
// where the view changed are asked for. The window is asked in bands of rows, a few
// rectangles; the paint copies only the changed tiles inside them.
void ViewCopy::askRepaint(const QRegion& moved) {
    canvas_.takeChanged(unshown_);
    // A window being shown is painted whole.
    if (!window_.isVisible() || (moved.isEmpty() && unshown_.empty())) {
        return;
    }
    QRegion changed = unshown_.bands() | moved;
    const QRect bounds = changed.boundingRect();
    qint64 area = 0;
    for (const QRect& r : changed) {
        area += static_cast<qint64>(r.width()) * r.height();
    }
    if (4 * area >= 3 * static_cast<qint64>(bounds.width()) * bounds.height()) {
        changed = bounds;
    }
    std::vector<QRect> leave;
    QRegion corners;
    for (QObject* child : window_.children()) {
        const auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow() || !w->isVisible()) {
            continue;
        }
        const QRect place = w->geometry();
        // A push button is always left out: the view shows only through its corners.
        const auto* button = dynamic_cast<const CaptionButton*>(w);
        const bool covers = coversItsPlace(w);
        if (button != nullptr && !covers) {
            corners += cornersToShow(*button, place, moved);
        }
        if (covers || button != nullptr || (!unshown_.touches(place) && !moved.intersects(place))) {
            leave.push_back(place);
        }
    }
    // The same controls tick after tick: their region is made again only when they change.
    if (leave != leftAlone_) {
        leftAlone_ = std::move(leave);
        leftAloneArea_ = QRegion();
        for (const QRect& place : leftAlone_) {
            leftAloneArea_ += place;
        }
    }
    window_.update((changed - leftAloneArea_) | corners);
}

void ViewCopy::paint(const QRegion& asked, const Target& target, std::optional<QPainter>& painter) {
    // Painted into the window itself, the picture takes the window's own pixel format, so
    // that the copy is a straight one.
    QBackingStore* store = window_.backingStore();
    QImage* window = nullptr;
    if (target.device != nullptr && !target.sharedPainter && store != nullptr &&
        target.device == store->paintDevice() && target.device->devType() == QInternal::Image) {
        window = static_cast<QImage*>(target.device);
        canvas_.adoptFormat(window->format());
    }
    const QImage& picture = canvas_.image();
    // A window at one device pixel a pixel, in the picture's own format, takes the rows
    // straight, with no painter at all.
    const bool straight = window != nullptr && window->format() == picture.format() &&
                          window->isDetached() && window->devicePixelRatio() == 1.0 &&
                          window_.graphicsEffect() == nullptr;
    if (straight) {
        copyIntoWindow(*window, -target.redirect, asked);
        return;
    }
    painter.emplace(&window_);
    // The picture is opaque: its pixels replace the window's, with no blending even where
    // the format has an alpha channel.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    // One rectangle of the region at a time: under a clip of many rectangles Qt sends the
    // copy down its general blending path, split over a pool of threads, where one
    // rectangle is a plain copy of rows on this thread.
    for (const QRect& r : asked) {
        painter->setClipRect(r);
        painter->drawImage(r.topLeft(), picture, r);
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Painted in full into the window, it holds nothing the tiles could add to; a paint
    // elsewhere (a grab of the window, say) leaves the window as it was.
    if (window != nullptr) {
        trusted_ = QRegion();
        unshown_.clear();
    }
}

void ViewCopy::copyIntoWindow(QImage& window, QPoint offset, const QRegion& asked) {
    // Trust in what the window holds goes with a new window image, a move of the view in
    // it, or a control that moved: a control leaves its pixels where it stood.
    std::vector<QRect> places;
    for (QObject* child : window_.children()) {
        if (const auto* w = qobject_cast<QWidget*>(child); w != nullptr && !w->isWindow()) {
            places.push_back(w->geometry());
        }
    }
    if (places != controlPlaces_) {
        controlPlaces_ = std::move(places);
        controlArea_ = QRegion();
        for (const QRect& place : controlPlaces_) {
            controlArea_ += place;
        }
        trusted_ = QRegion();
    }
    if (window.constBits() != trustedIn_ || window.size() != trustedSize_ ||
        offset != trustedOffset_) {
        trustedIn_ = window.constBits();
        trustedSize_ = window.size();
        trustedOffset_ = offset;
        trusted_ = QRegion();
    }

    const QImage& picture = canvas_.image();
    const QRect reach = picture.rect() & window.rect().translated(-offset);
    auto* const to = reinterpret_cast<QRgb*>(window.bits());
    const auto* const from = reinterpret_cast<const QRgb*>(picture.constBits());
    const qsizetype toLine = window.bytesPerLine() / qsizetype{sizeof(QRgb)};
    const qsizetype fromLine = picture.bytesPerLine() / qsizetype{sizeof(QRgb)};
    // Row y of x1..x2 (inside reach), a tile's width at a time where it holds one: runs of
    // a few tiles, where a call to copy the row would cost more than its pixels.
    const auto copyRow = [&](int y, int x1, int x2) {
        const QRgb* source = from + y * fromLine + x1;
        QRgb* dest = to + (y + offset.y()) * toLine + x1 + offset.x();
        const int width = x2 - x1 + 1;
        int x = 0;
        for (; x + TileSet::kTileWidth <= width; x += TileSet::kTileWidth) {
            std::memcpy(dest + x, source + x, TileSet::kTileWidth * sizeof(QRgb));
        }
        if (x < width) {
            std::memcpy(dest + x, source + x, static_cast<std::size_t>(width - x) * sizeof(QRgb));
        }
    };
    // The part of a inside b and reach, or an empty rectangle.
    const auto inside = [&reach](const QRect& a, const QRect& b) {
        return QRect(QPoint(std::max({a.left(), b.left(), reach.left()}),
                            std::max({a.top(), b.top(), reach.top()})),
                     QPoint(std::min({a.right(), b.right(), reach.right()}),
                            std::min({a.bottom(), b.bottom(), reach.bottom()})));
    };
    const QRegion whole = asked - trusted_;
    for (const QRect& r : whole) {
        const QRect part = inside(r, r);
        for (int y = part.top(); y <= part.bottom(); ++y) {
            copyRow(y, part.left(), part.right());
        }
    }
    if (!unshown_.empty()) {
        // Where the window holds the view already, only the tiles that changed, a row of
        // tiles at a time and each row of pixels across it from left to right, the order
        // the memory lies in. The runs come from the top down, as the region's bands do.
        const QRegion kept = whole.isEmpty() ? asked : asked - whole;
        const QRect* band = kept.begin();
        const QRect* const end = kept.end();
        int rowsTop = -1;
        int rowsBottom = -1;
        const auto copyRows = [&] {
            for (int y = rowsTop; y <= rowsBottom; ++y) {
                for (const QRect& part : parts_) {
                    if (y >= part.top() && y <= part.bottom()) {
                        copyRow(y, part.left(), part.right());
                    }
                }
            }
            parts_.clear();
        };
        unshown_.forEachRun([&](const QRect& run) {
            if (run.top() != rowsTop) {
                copyRows();
                rowsTop = run.top();
                rowsBottom = run.bottom();
            }
            while (band != end && band->bottom() < run.top()) {
                ++band;
            }
            for (const QRect* r = band; r != end && r->top() <= run.bottom(); ++r) {
                if (const QRect part = inside(run, *r); !part.isEmpty()) {
                    parts_.push_back(part);
                }
            }
        });
        copyRows();
    }
    // The window now holds the view where it was asked, but for what the controls and the
    // what lies over the view draw over it. Tick after tick that is nothing new.
    if (const QRegion gained = whole - controlArea_; !gained.isEmpty()) {
        trusted_ += gained;
    }
    if (!laidOver_.isEmpty()) {
        trusted_ -= laidOver_;
    }
    // What the window was not asked to take lies under the controls, where it shows only
    // when a control goes and the window is asked in full there.
    unshown_.clear();
}

}  // namespace vornell
