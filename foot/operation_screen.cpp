#include "foot/operation_screen.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include "foot/run_limits.h"
#include "foot/run_observation.h"
#include "platform/frame.h"

namespace vornell {

OperationScreen::OperationScreen(SimulationState& s, Rng& rng, const QString& name,
                                 const QString& caption, int tickIntervalMs)
    : s_(s),
      rng_(rng),
      canvas_(kClientWidth, kClientHeight, colour::operationBack.rgb()),
      timeMove_(new QTimer(this)) {
    setupWindow(*this, name, caption, colour::operationBack);
    setAttribute(Qt::WA_StaticContents);
    // The view paints every pixel of the window: nothing needs filling beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timeMove_->setObjectName(QStringLiteral("TimeMove"));
    timeMove_->setInterval(tickIntervalMs);
    timeMove_->setTimerType(Qt::PreciseTimer);
    connect(timeMove_, &QTimer::timeout, this, &OperationScreen::timerTick);
}

void OperationScreen::start() {
    timeMove_->start();
}

void OperationScreen::timerTick() {
    if (!running()) {
        return;
    }
    if (runMustHold(s_)) {
        timeMove_->stop();
        return;
    }
    tick();
    if (log_ != nullptr) {
        observeRun(*log_, s_);
    }
    updateChangedView();
}

namespace {

// True when w paints every pixel of its place, so that nothing beneath it shows.
bool coversItsPlace(const QWidget* w) {
    const bool filled =
        w->autoFillBackground() && w->palette().brush(w->backgroundRole()).isOpaque();
    return (filled || w->testAttribute(Qt::WA_OpaquePaintEvent)) && w->mask().isEmpty();
}

}  // namespace

// Asks for a repaint of where the picture changed, and only of what shows of it there: a
// control that covers its place is left out, so that it repaints only when it changes
// itself. Bands that nearly fill their bounds go as one rectangle, cheaper to copy and
// to put on screen than many.
void OperationScreen::updateChangedView() {
    QRegion changed = canvas_.takeChanged();
    if (changed.isEmpty() || !isVisible()) {
        return;
    }
    const QRect bounds = changed.boundingRect();
    qint64 area = 0;
    for (const QRect& r : changed) {
        area += static_cast<qint64>(r.width()) * r.height();
    }
    if (4 * area >= 3 * static_cast<qint64>(bounds.width()) * bounds.height()) {
        changed = bounds;
    }
    for (QObject* child : children()) {
        const auto* w = qobject_cast<QWidget*>(child);
        if (w != nullptr && !w->isWindow() && w->isVisible() && coversItsPlace(w)) {
            changed -= w->geometry();
        }
    }
    update(changed);
}

void OperationScreen::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // On the window itself the picture takes the window's own pixel format, so that the
    // copy is a straight one.
    QPaintDevice* target = painter.paintEngine()->paintDevice();
    QBackingStore* store = backingStore();
    if (store != nullptr && target == store->paintDevice() &&
        target->devType() == QInternal::Image) {
        canvas_.adoptFormat(static_cast<const QImage*>(target)->format());
    }
    // The picture is opaque: its pixels replace the window's, with no blending even where
    // the format has an alpha channel.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // One rectangle of the region at a time: under a clip of many rectangles Qt sends the
    // copy down its general blending path, split over a pool of threads, where one
    // rectangle is a plain copy of rows on this thread.
    const QImage& picture = canvas_.image();
    for (const QRect& r : event->region()) {
        painter.setClipRect(r);
        painter.drawImage(r.topLeft(), picture, r);
    }
}

}  // namespace vornell
