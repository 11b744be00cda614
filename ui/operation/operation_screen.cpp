#include "ui/operation/operation_screen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/engine/operation.h"
#include "core/operation/view.h"
#include "ui/operation/sight_outline.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/keys.h"

namespace vornell {

OperationScreen::OperationScreen(SimulationState& s, Rng& rng, Organisation o)
    : s_(s),
      rng_(rng),
      canvas_(kViewWidth, kViewHeight, kViewBackground),
      step_(o),
      timeMove_(new QTimer(this)),
      tickIntervalMs_(factsOf(o).tickMs) {
    setupWindow(*this, QString::fromLatin1(factsOf(o).screen),
                QString::fromLatin1(factsOf(o).caption), colour::operationBack);
    setAttribute(Qt::WA_StaticContents);
    // The view paints every pixel of the window: nothing needs filling beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timeMove_->setObjectName(QStringLiteral("TimeMove"));
    timeMove_->setInterval(tickIntervalMs_);
    timeMove_->setTimerType(Qt::PreciseTimer);
    connect(timeMove_, &QTimer::timeout, this, &OperationScreen::timerTick);
}

void OperationScreen::load() {
    bindings_.read();
    operationLoad(step_.organisation(), s_, controls_);
    bindings_.show();
}

void OperationScreen::standAt(const Controls& controls, const Canvas& canvas, bool drawn) {
    controls_ = controls;
    canvas_ = canvas;
    viewDrawn_ = drawn;
    bindings_.show();
    view_.distrust();
    update();
}

void OperationScreen::start() {
    timeMove_->start();
}

void OperationScreen::timerTick() {
    if (!running()) {
        return;
    }
    ticking_ = true;
    playTick();
    ticking_ = false;
    if (overPending_) {
        overPending_ = false;
        emit runOver();
    }
}

void OperationScreen::endRun() {
    if (over_) {
        return;
    }
    over_ = true;
    timeMove_->stop();
    runStopped();
    aids_ = nullptr;
    if (ticking_) {
        overPending_ = true;
    } else {
        emit runOver();
    }
}

void OperationScreen::playTick() {
    bindings_.read();
    TickContext t{.s = s_,
                  .rng = rng_,
                  .controls = controls_,
                  .canvas = &canvas_,
                  .seen = reportingSightings_ ? &seen_ : nullptr,
                  .onResults = [this] { emit resultsRequested(); }};
    if (!step_.play(t)) {
        timeMove_->stop();
        runStopped();
        return;
    }
    viewDrawn_ = true;
    if (script_ != nullptr) {
        ++script_->ticks;
    }
    bindings_.show();
    if (controls_.runEnded) {
        timeMove_->stop();
        runStopped();
    }
    view_.askRepaint(outlineMoves());
}

void OperationScreen::addAids() {
    setFixedSize(kClientWidth, kAidsBand.bottom() + 1);
    auto* band = new QWidget(this);
    band->setGeometry(kAidsBand);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, colour::windowFace);
    band->setPalette(palette);
    band->setAutoFillBackground(true);
    const QPoint at = kAidsBand.topLeft() + QPoint(16, 4);
    const auto place = [at](int dx, int width) { return QRect(at.x() + dx, at.y(), width, 25); };
    chkSight_ = addCheckBox(this, "chkSight", "Sight squares", place(0, 105));
    chkSight_->setToolTip(
        QStringLiteral("Outlines each sight square: a patch shows only while it "
                       "lies in one. The results note that it was used."));
    connect(chkSight_, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked && aids_ != nullptr) {
            aids_->sightSquares = true;
        }
        update(outlineMoves());
    });

    cmdPause_ = addButton(this, "cmdPause", "Pause", place(113, 57));
    cmdPause_->setToolTip(QStringLiteral("Stops the clock until Resume"));
    connect(cmdPause_, &QPushButton::clicked, this, &OperationScreen::pauseClicked);

    // A group of their own, so that choosing a speed leaves Move and Align as they are.
    auto* speeds = new QButtonGroup(this);
    int dx = 178;
    for (const int speed : {1, 2, 4}) {
        const QString n = QString::number(speed);
        QRadioButton* option = addOption(this, "optSpeed" + n, "x" + n, place(dx, 41));
        option->setToolTip(speed == 1 ? QStringLiteral("The clock at its own pace")
                                      : QStringLiteral("The clock %1 times as fast").arg(speed));
        option->setChecked(speed == 1);
        speeds->addButton(option, speed);
        dx += 41;
    }
    connect(speeds, &QButtonGroup::idToggled, this, [this](int speed, bool checked) {
        if (checked) {
            speedChosen(speed);
        }
    });

    for (int k = 1; k <= kSearchers; ++k) {
        if (auto* spray = findChild<QAbstractButton*>("chk" + QString::number(k) + "Spray")) {
            clickOnKey(this, Qt::Key_0 + k, QString::number(k), spray);
        }
    }
    std::vector<QAbstractButton*> next;
    for (const char* name : {"cmdNext", "cmdContinue"}) {
        if (auto* button = findChild<QAbstractButton*>(QLatin1String(name))) {
            next.push_back(button);
        }
    }
    clickOnReturn(this, next);

    // Every button of the screen, the aids' too, goes into the script as it is clicked: a
    // click is what a person does, whereas a box a tick or another box's handler sets is
    // the run's own doing and plays again by itself.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { noteClick(button->objectName()); });
    }
}

void OperationScreen::noteClick(const QString& name) {
    if (script_ == nullptr) {
        return;
    }
    const std::string control = name.toStdString();
    // Once the run is over its script is complete: only the Next that ended it (its handler
    // runs before this note) still belongs to it, and nothing clicked after.
    if (over_ && (nextNoted_ || !isNextControl(control))) {
        return;
    }
    nextNoted_ = nextNoted_ || isNextControl(control);
    script_->events.push_back(
        {.beforeTick = script_->ticks + 1, .control = control, .aid = isAidControl(control)});
}

// Pause stops TimeMove as a held run stops it, so that a paused tick is a tick of a stopped
// timer: it runs nothing. Resume starts it again at the speed chosen.
void OperationScreen::pauseClicked() {
    if (over_) {
        return;
    }
    if (paused_) {
        paused_ = false;
        cmdPause_->setText(QStringLiteral("Pause"));
        timeMove_->start();
        return;
    }
    if (!timeMove_->isActive()) {
        return;
    }
    timeMove_->stop();
    paused_ = true;
    cmdPause_->setText(QStringLiteral("Resume"));
    if (aids_ != nullptr) {
        ++aids_->pauses;
    }
}

void OperationScreen::speedChosen(int speed) {
    timeMove_->setInterval(tickIntervalMs_ / speed);
    if (aids_ != nullptr) {
        aids_->fastestSpeed = std::max(aids_->fastestSpeed, speed);
    }
}

bool OperationScreen::outlineShown() const {
    return chkSight_ != nullptr && chkSight_->isChecked() && viewDrawn_;
}

QRegion OperationScreen::outlineMoves() {
    return view_.layOver(outlineShown() ? sightRings(s_) : QRegion());
}

void OperationScreen::runStopped() {
    if (cmdPause_ != nullptr) {
        cmdPause_->setEnabled(false);
    }
}

// The sight squares are laid over the view as it is painted, never drawn into it: the
// canvas keeps the rules' picture alone, whatever a tick that does not clear leaves
// standing, and the outline follows the box the moment it changes.
void OperationScreen::paintEvent(QPaintEvent* event) {
    // Only the window itself may ask Qt where its painting goes.
    QPoint redirect;
    QPaintDevice* device = redirected(&redirect);
    std::optional<QPainter> painter;
    view_.paint(
        event->region(),
        {.device = device, .redirect = redirect, .sharedPainter = sharedPainter() != nullptr},
        painter);
    if (!outlineShown()) {
        return;
    }
    if (!painter) {
        painter.emplace(this);
    }
    painter->setClipping(false);  // back to the region being painted
    const QColor outline = QColor::fromRgb(kSightOutlineColour);
    for (const QPoint& p : sightOutlinePixels(s_, canvas_.image(), kViewBackground)) {
        painter->fillRect(QRect(p, QSize(1, 1)), outline);
    }
}

void OperationScreen::showEvent(QShowEvent* event) {
    view_.distrust();
    Window::showEvent(event);
}

void OperationScreen::hideEvent(QHideEvent* event) {
    view_.distrust();
    Window::hideEvent(event);
}

void OperationScreen::resizeEvent(QResizeEvent* event) {
    view_.distrust();
    Window::resizeEvent(event);
}

}  // namespace vornell
