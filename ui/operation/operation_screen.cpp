#include "ui/operation/operation_screen.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTransform>
#include <algorithm>
#include <cstring>

#include "core/operation/run_limits.h"
#include "core/operation/run_observation.h"
#include "core/operation/view.h"
#include "ui/operation/sight_outline.h"
#include "ui/widgets/caption_controls.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/keys.h"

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

OperationScreen::OperationScreen(SimulationState& s, Rng& rng, Organisation o)
    : s_(s),
      rng_(rng),
      canvas_(kViewWidth, kViewHeight, kViewBackground),
      timeMove_(new QTimer(this)),
      tickIntervalMs_(factsOf(o).tickMs),
      unshown_(kViewWidth, kViewHeight) {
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
    readControls();
    if (runMustHold(s_, comingTick(controls_))) {
        timeMove_->stop();
        runStopped();
        return;
    }
    const SprayAsked asked = sprayAsked(controls_);
    TickContext t{
        .s = s_, .rng = rng_, .controls = controls_, .canvas = &canvas_, .onResults = [this] {
            emit resultsRequested();
        }};
    tickRules(t);
    viewDrawn_ = true;
    showControls();
    if (controls_.runEnded) {
        timeMove_->stop();
        runStopped();
    }
    if (log_ != nullptr) {
        observeRun(*log_, s_, asked);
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

// Where the view shows through a button's corners alone, the part of them that needs the
// view again: all four where it changed beneath them since the last tick, else nothing.
// Those few pixels are compared: a field of clumps passes the button's edge nearly every
// tick, and the rest of the button hides what passes.
QRegion OperationScreen::cornersToShow(const CaptionButton& button, const QRect& place,
                                       const QRegion& outline) {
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
    return changed || outline.intersects(through) ? through : QRegion();
}

// Asks for a repaint of where the picture changed, and only of what shows of it there: a
// control is left out where it covers its place or where the change does not reach it,
// so that it repaints only when it changes itself, and of a push button only the corners
// where the view changed are asked for. The window is asked in bands of rows, a few
// rectangles; the paint copies only the changed tiles inside them.
void OperationScreen::updateChangedView() {
    canvas_.takeChanged(unshown_);
    const QRegion outline = outlineMoves();
    // A window being shown is painted whole.
    if (!isVisible() || (outline.isEmpty() && unshown_.empty())) {
        return;
    }
    QRegion changed = unshown_.bands() | outline;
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
    for (QObject* child : children()) {
        const auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow() || !w->isVisible()) {
            continue;
        }
        const QRect place = w->geometry();
        // A push button is always left out: the view shows only through its corners.
        const auto* button = dynamic_cast<const CaptionButton*>(w);
        const bool covers = coversItsPlace(w);
        if (button != nullptr && !covers) {
            corners += cornersToShow(*button, place, outline);
        }
        if (covers || button != nullptr ||
            (!unshown_.touches(place) && !outline.intersects(place))) {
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
    update((changed - leftAloneArea_) | corners);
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

void OperationScreen::bindNumber(DisplayBox* box, std::optional<int>& value) {
    box->skipShaping();
    numbers_.push_back({box, &value, std::nullopt});
}

void OperationScreen::bindDisplay(QWidget* caption, DisplayBox* box, Display& display) {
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
            n.box->setText(QString::number(**n.value));
            n.shown = *n.value;
        }
    }
}

void OperationScreen::addAids(QPoint at) {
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
}

// Pause stops TimeMove as a held run stops it, so that a paused tick is a tick of a stopped
// timer: it runs nothing. Resume starts it again at the speed chosen.
void OperationScreen::pauseClicked() {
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

QRegion OperationScreen::outlineMoves() {
    const bool shown = chkSight_ != nullptr && chkSight_->isChecked() && viewDrawn_;
    const QRegion now = shown ? sightRings(s_) : QRegion();
    QRegion moved = now.xored(outlineShown_);
    outlineShown_ = now;
    return moved;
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
    // Painted into the window itself, the picture takes the window's own pixel format, so
    // that the copy is a straight one; Qt points the widget's painting at the window's
    // image, and this screen's place in it, while the paint lasts.
    QPoint redirect;
    QPaintDevice* target = redirected(&redirect);
    QBackingStore* store = backingStore();
    QImage* window = nullptr;
    if (target != nullptr && sharedPainter() == nullptr && store != nullptr &&
        target == store->paintDevice() && target->devType() == QInternal::Image) {
        window = static_cast<QImage*>(target);
        canvas_.adoptFormat(window->format());
    }
    const QImage& picture = canvas_.image();
    // A window at one device pixel a pixel, in the picture's own format, takes the rows
    // straight, with no painter at all unless the outline goes over them.
    const bool outlined = chkSight_ != nullptr && chkSight_->isChecked() && viewDrawn_;
    const bool straight = window != nullptr && window->format() == picture.format() &&
                          window->isDetached() && window->devicePixelRatio() == 1.0 &&
                          graphicsEffect() == nullptr;
    if (straight) {
        copyIntoWindow(*window, -redirect, event->region());
        if (!outlined) {
            return;
        }
    }
    QPainter painter(this);
    if (!straight) {
        // The picture is opaque: its pixels replace the window's, with no blending even
        // where the format has an alpha channel.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // One rectangle of the region at a time: under a clip of many rectangles Qt sends
        // the copy down its general blending path, split over a pool of threads, where one
        // rectangle is a plain copy of rows on this thread.
        for (const QRect& r : event->region()) {
            painter.setClipRect(r);
            painter.drawImage(r.topLeft(), picture, r);
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Painted in full into the window, it holds nothing the tiles could add to; a
        // paint elsewhere (a grab of the window, say) leaves the window as it was.
        if (window != nullptr) {
            trusted_ = QRegion();
            unshown_.clear();
        }
    }
    // The sight squares' outline lies over the picture, never in it.
    if (!outlined) {
        return;
    }
    painter.setClipping(false);  // back to the region being painted
    const QColor outline = QColor::fromRgb(kSightOutlineColour);
    for (const QPoint& p : sightOutlinePixels(s_, picture, kViewBackground)) {
        painter.fillRect(QRect(p, QSize(1, 1)), outline);
    }
}

void OperationScreen::copyIntoWindow(QImage& window, QPoint offset, const QRegion& asked) {
    // Trust in what the window holds goes with a new window image, a move of the view in
    // it, or a control that moved: a control leaves its pixels where it stood.
    std::vector<QRect> places;
    for (QObject* child : children()) {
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
    // outline draw over it. Tick after tick that is nothing new.
    if (const QRegion gained = whole - controlArea_; !gained.isEmpty()) {
        trusted_ += gained;
    }
    if (!outlineShown_.isEmpty()) {
        trusted_ -= outlineShown_;
    }
    // What the window was not asked to take lies under the controls, where it shows only
    // when a control goes and the window is asked in full there.
    unshown_.clear();
}

void OperationScreen::showEvent(QShowEvent* event) {
    trusted_ = QRegion();
    Window::showEvent(event);
}

void OperationScreen::hideEvent(QHideEvent* event) {
    trusted_ = QRegion();
    Window::hideEvent(event);
}

void OperationScreen::resizeEvent(QResizeEvent* event) {
    trusted_ = QRegion();
    Window::resizeEvent(event);
}

}  // namespace vornell
