#include "operation/operation_screen.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>

#include "operation/run_limits.h"
#include "operation/run_observation.h"
#include "operation/view.h"
#include "platform/frame.h"

namespace vornell {

namespace {

static_assert(kViewWidth == kClientWidth && kViewHeight == kClientHeight,
              "the view fills the screen's client area");

void setShown(QWidget* w, bool visible) {
    if (w->isHidden() == visible) {
        w->setVisible(visible);
    }
}

}  // namespace

OperationScreen::OperationScreen(SimulationState& s, Rng& rng, const QString& name,
                                 const QString& caption, int tickIntervalMs)
    : s_(s),
      rng_(rng),
      canvas_(kViewWidth, kViewHeight, kViewBackground),
      timeMove_(new QTimer(this)) {
    setupWindow(*this, name, caption, colour::operationBack);
    setAttribute(Qt::WA_StaticContents);
    timeMove_->setObjectName(QStringLiteral("TimeMove"));
    timeMove_->setInterval(tickIntervalMs);
    timeMove_->setTimerType(Qt::PreciseTimer);
    connect(timeMove_, &QTimer::timeout, this, &OperationScreen::timerTick);
}

void OperationScreen::load() {
    readControls();
    loadRules(s_, controls_);
    showControls();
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
    readControls();
    const SprayAsked asked = sprayAsked(controls_);
    TickContext t{
        .s = s_, .rng = rng_, .controls = controls_, .canvas = &canvas_, .onResults = [this] {
            emit resultsRequested();
        }};
    tickRules(t);
    showControls();
    if (controls_.runEnded) {
        timeMove_->stop();
    }
    if (log_ != nullptr) {
        observeRun(*log_, s_, asked);
    }
    update();
}

void OperationScreen::bindBox(QAbstractButton* box, Box& value) {
    boxes_.push_back({box, &value});
}

void OperationScreen::bindShowAll(QAbstractButton* box) {
    showAll_ = box;
}

void OperationScreen::bindOption(QRadioButton* option, Motion motion, bool* visible) {
    options_.push_back({option, motion, visible});
}

void OperationScreen::bindShown(QWidget* w, bool& visible) {
    shown_.push_back({w, &visible});
}

void OperationScreen::bindNumber(QLineEdit* box, std::optional<int>& value) {
    numbers_.push_back({box, &value, std::nullopt});
}

void OperationScreen::bindDisplay(QWidget* caption, QLineEdit* box, Display& display) {
    bindShown(caption, display.visible);
    bindShown(box, display.visible);
    bindNumber(box, display.value);
}

// Only what a person can change: the boxes and the option buttons.
void OperationScreen::readControls() {
    for (const BoxBinding& b : boxes_) {
        b.value->checked = b.box->isChecked();
    }
    if (showAll_ != nullptr) {
        controls_.showAll = showAll_->isChecked();
    }
    controls_.motion = Motion::None;
    for (const OptionBinding& o : options_) {
        if (o.option->isChecked()) {
            controls_.motion = o.motion;
        }
    }
}

void OperationScreen::showControls() {
    for (const BoxBinding& b : boxes_) {
        if (b.box->isChecked() != b.value->checked) {
            b.box->setChecked(b.value->checked);
        }
        setShown(b.box, b.value->visible);
    }
    for (const OptionBinding& o : options_) {
        if (controls_.motion == o.motion && !o.option->isChecked()) {
            o.option->setChecked(true);
        }
        if (o.visible != nullptr) {
            setShown(o.option, *o.visible);
        }
    }
    for (const ShownBinding& w : shown_) {
        setShown(w.widget, *w.visible);
    }
    for (NumberBinding& n : numbers_) {
        if (*n.value && *n.value != n.shown) {
            showNumber(n.box, **n.value);
            n.shown = *n.value;
        }
    }
}

void OperationScreen::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.image(), event->rect());
}

}  // namespace vornell
