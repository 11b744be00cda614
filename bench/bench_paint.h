#pragma once

#include <QApplication>
#include <QWidget>

namespace vornell {

// Shows the window on the (offscreen) platform and lets its first paint happen, so that
// the ticks after it repaint into its backing store as on a screen.
inline void showForPainting(QWidget& window) {
    window.show();
    QApplication::processEvents();
}

// The repaint the last tick asked for, made now, as the event loop would make it next:
// the view's changed rectangles copied into the window and any control that changed
// drawn. Every other event the tick posted goes too, so that none piles up.
inline void repaintNow() {
    QCoreApplication::sendPostedEvents();
}

}  // namespace vornell
