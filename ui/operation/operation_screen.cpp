#include "ui/operation/operation_screen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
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
    setupWindow(*this, QString::fromLatin1(factsOf(o).screen), tr(factsOf(o).caption),
                colour::operationBack);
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

void OperationScreen::startNoticing(Detection detection, std::uint32_t seed) {
    noticing_.reset();
    if (detection != Detection::Sure) {
        noticing_ = vornell::startNoticing(s_, detection, seed);
    }
}

void OperationScreen::noticeAs(const FieldNoticing* noticing) {
    noticing_.reset();
    if (noticing != nullptr) {
        noticing_ = *noticing;
    }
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
                  .noticing = noticing_ ? &*noticing_ : nullptr,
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
    chkSight_ = addCheckBox(this, "chkSight", tr("Sight squares"), place(0, 105));
    chkSight_->setToolTip(
        tr("Outlines each sight square: a patch shows only while it "
           "lies in one. The results note that it was used."));
    connect(chkSight_, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked && aids_ != nullptr) {
            aids_->sightSquares = true;
        }
        update(outlineMoves());
    });

    cmdPause_ = addButton(this, "cmdPause", tr("Pause"), place(113, 57));
    cmdPause_->setToolTip(tr("Stops the clock until Resume"));  // the key follows
    connect(cmdPause_, &QPushButton::clicked, this, &OperationScreen::pauseClicked);

    // A group of their own, so that choosing a speed leaves Move and Align as they are. Each
    // option's id is its pace in halves of the clock's own: 1 for x0.5 up to 8 for x4.
    auto* speeds = new QButtonGroup(this);
    struct Speed {
        int halves = 2;
        const char* name = "";
        const char* caption = "";
        int width = 0;
    };
    int dx = 178;
    for (const Speed& speed :
         {Speed{1, "optSpeedHalf", "x0.5", 49}, Speed{2, "optSpeed1", "x1", 41},
          Speed{4, "optSpeed2", "x2", 41}, Speed{8, "optSpeed4", "x4", 41}}) {
        QRadioButton* option =
            addOption(this, QString::fromLatin1(speed.name), QString::fromLatin1(speed.caption),
                      place(dx, speed.width));
        option->setToolTip(speed.halves == 1 ? tr("The clock at half its own pace")
                           : speed.halves == 2
                               ? tr("The clock at its own pace")
                               : tr("The clock %1 times as fast").arg(speed.halves / 2));
        option->setChecked(speed.halves == 2);
        speeds->addButton(option, speed.halves);
        dx += speed.width;
    }
    connect(speeds, &QButtonGroup::idToggled, this, [this](int halves, bool checked) {
        if (checked) {
            speedChosen(halves);
        }
    });

    addPlayKeys();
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

// The keys of play, each a click on its control: a digit clicks the Spray box of its row,
// Shift, Alt and Ctrl with it the row's L, A and R, Ctrl+Shift its Stay box; letters click
// the screen's other controls of play. A control the screen does not have gets no key.
void OperationScreen::addPlayKeys() {
    const auto button = [this](const QString& name) { return findChild<QAbstractButton*>(name); };
    const auto key = [this](QAbstractButton* b, const QKeySequence& sequence,
                            const QString& keyName, const QString& tip) {
        if (b != nullptr) {
            if (!tip.isEmpty()) {
                b->setToolTip(tip);
            }
            clickOnKey(this, sequence, keyName, b);
        }
    };
    struct RowKey {
        const char* box = "";
        Qt::KeyboardModifiers modifiers;
        const char* modifierName = "";
        const char* tip = "";
    };
    const std::array<RowKey, 5> rowKeys{
        {{"chk%1Spray", Qt::NoModifier, "", ""},
         {"chk%1L", Qt::ShiftModifier, QT_TR_NOOP("Shift+"), QT_TR_NOOP("Left")},
         {"chk%1A", Qt::AltModifier, QT_TR_NOOP("Alt+"), QT_TR_NOOP("Ahead")},
         {"chk%1R", Qt::ControlModifier, QT_TR_NOOP("Ctrl+"), QT_TR_NOOP("Right")},
         {"chkStay%1", Qt::ControlModifier | Qt::ShiftModifier, QT_TR_NOOP("Ctrl+Shift+"),
          QT_TR_NOOP("Stay")}}};
    for (int k = 1; k <= kSearchers; ++k) {
        const QString n = QString::number(k);
        for (const RowKey& r : rowKeys) {
            key(button(QString::fromLatin1(r.box).arg(k)),
                QKeySequence(QKeyCombination(r.modifiers, Qt::Key(Qt::Key_0 + k))),
                tr(r.modifierName) + n, tr(r.tip));
        }
    }
    key(button(QStringLiteral("chkShow")), QKeySequence(Qt::Key_S), QStringLiteral("S"),
        tr("Show All"));
    key(button(QStringLiteral("optMove")), QKeySequence(Qt::Key_M), QStringLiteral("M"), {});
    key(button(QStringLiteral("optAlign")), QKeySequence(Qt::Key_A), QStringLiteral("A"), {});
    key(button(QStringLiteral("optStay")), QKeySequence(Qt::Key_T), QStringLiteral("T"), {});
    key(cmdPause_, QKeySequence(Qt::Key_P), tr("P or the space bar"), {});
    // The space bar pauses too wherever no button has the focus: the window holds it at first.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
}

// The space bar, unless a button has the focus and takes it, clicks Pause.
void OperationScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat() && cmdPause_ != nullptr && !cmdPause_->isHidden() &&
            cmdPause_->isEnabled()) {
            cmdPause_->click();
        }
        event->accept();
        return;
    }
    Window::keyPressEvent(event);
}

// Pause stops TimeMove as a held run stops it, so that a paused tick is a tick of a stopped
// timer: it runs nothing. Resume starts it again at the speed chosen.
void OperationScreen::pauseClicked() {
    if (over_) {
        return;
    }
    if (paused_) {
        paused_ = false;
        cmdPause_->setText(tr("Pause"));
        timeMove_->start();
        return;
    }
    if (!timeMove_->isActive()) {
        return;
    }
    timeMove_->stop();
    paused_ = true;
    cmdPause_->setText(tr("Resume"));
    if (aids_ != nullptr) {
        ++aids_->pauses;
    }
}

void OperationScreen::speedChosen(int halves) {
    timeMove_->setInterval(tickIntervalMs_ * 2 / halves);
    if (aids_ != nullptr) {
        aids_->fastestSpeed = std::max(aids_->fastestSpeed, halves / 2);
        aids_->slowed = aids_->slowed || halves == 1;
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
