#pragma once

// What the copy of the view into the window takes from Qt, written here once:
// - While a widget paints, QWidget::redirected() gives the device its painting really goes
//   to and an offset: the widget's point p lies at p minus the offset in it. For a window
//   painted through its backing store with no painter already open on it (sharedPainter()),
//   that device is the backing store's own QImage: the window's pixels themselves.
// - Those pixels stay from one paint to the next. Qt paints only the region it asks for and
//   leaves the rest as it was, so where nothing else drew, the image still holds the view as
//   last copied. The trust goes with the image (a new one has other bits or another size),
//   with the widget's offset in it, with a hide, a show or a resize, and wherever a child
//   control stands or has stood: the controls paint over the view after it.
// - The image may be written through bits() straight only when nothing shares its pixels
//   (isDetached), at one device pixel a pixel, in the canvas's own format, and with no
//   graphics effect on the widget; anything else goes through a QPainter.
// - The view fills the window from its top-left corner: a point of the window is the same
//   point of the view.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <map>
#include <optional>
#include <vector>

#include "core/base/canvas.h"
#include "core/base/tile_set.h"

class QPaintDevice;
class QPainter;
class QWidget;

namespace vornell {

class CaptionButton;

// Brings the view on a canvas into its window, fast: after a tick it asks the window to
// repaint only what changed and shows, and a paint copies straight into the window's own
// pixels, in full only where the window may not hold the view and elsewhere only the
// changed tiles. The window owns it beside the canvas.
class ViewCopy {
  public:
    // Where a paint of the window goes, as only the window can ask Qt while it paints.
    struct Target {
        QPaintDevice* device = nullptr;  // QWidget::redirected()
        QPoint redirect;                 // the offset it gives
        bool sharedPainter = false;      // QWidget::sharedPainter() is set
    };

    ViewCopy(QWidget& window, Canvas& canvas);

    // What lies over the view besides the controls (the sight squares' outline), in the
    // window: its pixels there are not the view's. Returns where it differs from what lay
    // over the view before, the part that needs repainting.
    QRegion layOver(const QRegion& over);

    // After a tick: asks the window to repaint where the picture changed and where what
    // lies over it moved (moved, as layOver returned it), and only what shows of that.
    void askRepaint(const QRegion& moved);

    // Paints the view where the window is asked: with no painter where it can, else with
    // painter, opened here on the window. Whatever lies over the view is the caller's.
    void paint(const QRegion& asked, const Target& target, std::optional<QPainter>& painter);

    // The window's pixels no longer hold the view as last copied: shown, hidden, resized.
    void distrust() { trusted_ = QRegion(); }

  private:
    QRegion cornersToShow(const CaptionButton& button, const QRect& place, const QRegion& moved);
    // Copies the view into the window's own pixels at offset, where the window asks: in
    // full where the window may not hold the view, and elsewhere only the changed tiles.
    void copyIntoWindow(QImage& window, QPoint offset, const QRegion& asked);

    QWidget& window_;
    Canvas& canvas_;
    QRegion laidOver_;
    // Where the canvas changed since its picture was last copied into the window.
    TileSet unshown_;
    // Where the window's pixels are the view as it was last copied there and nothing else
    // has drawn since: never under a control, which draws over it, nor under what lies
    // over the view. It holds for the one window image it was taken in (at its offset),
    // and while no control has moved.
    QRegion trusted_;
    const uchar* trustedIn_ = nullptr;
    QSize trustedSize_;
    QPoint trustedOffset_;
    std::vector<QRect> controlPlaces_;  // every control's place as trusted_ was taken
    QRegion controlArea_;
    // The controls a repaint of the view leaves alone, as the last one was asked.
    std::vector<QRect> leftAlone_;
    QRegion leftAloneArea_;
    // The view's pixels where it shows through each button, as the last tick left them.
    std::map<const QWidget*, std::vector<QRgb>> beneathButtons_;
    std::vector<QRect> parts_;  // of a row of changed tiles being copied; kept for its room
};

}  // namespace vornell
