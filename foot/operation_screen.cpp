#include "foot/operation_screen.h"

#include <QPaintEvent>
#include <QPainter>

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
    if (runMustHold(s_, comingTick())) {
        timeMove_->stop();
        return;
    }
    tick();
    if (log_ != nullptr) {
        observeRun(*log_, s_);
    }
    update();
}

void OperationScreen::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.image(), event->rect());
}

}  // namespace vornell
