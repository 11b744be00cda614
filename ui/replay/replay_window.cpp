/*
 * Replays a recorded run tick by tick on a view-only operation screen, with a map, a timeline and
 * a list of key moments. The slider holds the position: the step buttons, the play timer and the
 * list set its value, and its signal calls showTick(), which brings the screen, the map, the
 * marked moment and the clock to that tick. The map and the timeline marks draw only what the
 * window hands them. Until showRun() has taken a run, showTick(), setPlaying() and
 * crewFromHereClicked() do nothing. A perfect crew's run from some tick can make the timeline
 * longer than the recorded run.
 */
#include "ui/replay/replay_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/debrief/swept.h"
#include "core/engine/organisation.h"
#include "ui/chain/screen_chain.h"
#include "ui/debrief/debrief_map.h"
#include "ui/debrief/layout.h"
#include "ui/operation/operation_screen.h"
#include "ui/widgets/frame.h"

namespace vornell {

namespace {

using namespace replayLayout;

// The crew's track on the map: a colour no member's track has.
constexpr QRgb kCrewTrack = 0xffff7f00u;
// A miss's mark on the timeline and its row in the list, and every other moment's mark.
constexpr QRgb kMissMark = 0xffd00000u;
constexpr QRgb kMomentMark = 0xff303030u;

// Gives each member's latest place, indexed by member number: a team of three gives four entries,
// with entry 0 unused. A member with an empty track keeps a default point. Without a log the
// result is empty, and the map then draws no line.
std::vector<FieldPoint> placesOf(const RunLog* log) {
    std::vector<FieldPoint> at;
    if (log == nullptr) {
        return at;
    }
    at.resize(static_cast<std::size_t>(log->team.members) + 1);
    for (int k = 1; k <= log->team.members; ++k) {
        const auto& track = log->tracks[static_cast<std::size_t>(k)];
        if (!track.empty()) {
            at[static_cast<std::size_t>(k)] = track.back();
        }
    }
    return at;
}

// Inverts organisationOf() by trying each foot organisation. No match makes makeScreen() build the
// vehicle screen.
std::optional<FootOrganisation> footOf(Organisation o) {
    for (const FootOrganisation f :
         {FootOrganisation::AllSprayMoveOn, FootOrganisation::AllSprayHalt,
          FootOrganisation::DedicatedHalt, FootOrganisation::DedicatedMoveOn}) {
        if (organisationOf(f) == o) {
            return f;
        }
    }
    return std::nullopt;
}

}  // namespace

// With 125 elapsed seconds and 2 elapsed minutes this gives "2:05". The lower bound of 0 keeps a
// minute count that is ahead of the seconds from showing a negative number.
QString clockText(const SimulationState& s) {
    // The record counts the seconds of the whole run, as the screen's Seconds box shows.
    const int seconds = std::max(0, s.elapsedSeconds - 60 * s.elapsedMinutes);
    return QStringLiteral("%1:%2").arg(s.elapsedMinutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

ReplayMap::ReplayMap(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background before painting, so paintEvent() must cover the whole
    // widget, which its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Makes the picture of the finished run once. Moving along the timeline repaints it as it is and
// changes only what standAt() lays over it.
void ReplayMap::showRun(const RunLog& end) {
    picture_ = debriefPicture(end, sweptRects(end), devicePixelRatioF());
    strip_ = end.team.strip;
    update();
}

// The crew's outer list has an entry for each tick from the takeover on, the inner ones a place
// for each member, with index 0 unused. An empty list takes the crew off the map.
void ReplayMap::standAt(std::vector<FieldPoint> line, std::vector<std::vector<FieldPoint>> crew) {
    line_ = std::move(line);
    crew_ = std::move(crew);
    update();
}

void ReplayMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour::windowFace);
    p.drawImage(QPoint(0, 0), picture_);
    p.setRenderHint(QPainter::Antialiasing);
    // The crew's track from where it took over, then where it stands.
    if (!crew_.empty()) {
        // The first entry's size stands for all of them, and later entries are indexed without a
        // check, so every entry must have at least as many places.
        const std::size_t members = crew_.front().size();
        for (std::size_t k = 1; k < members; ++k) {
            QPainterPath path;
            for (std::size_t i = 0; i < crew_.size(); ++i) {
                const QPointF at = toMap(crew_[i][k]);
                if (i == 0) {
                    path.moveTo(at);
                } else {
                    path.lineTo(at);
                }
            }
            // The path is drawn twice: the line of 1.6 over the halo of 3.2 leaves 0.8 of halo
            // showing on either side.
            p.setPen(QPen(QColor::fromRgb(mapColour::halo), 3.2));
            p.drawPath(path);
            p.setPen(QPen(QColor::fromRgb(kCrewTrack), 1.6));
            p.drawPath(path);
        }
        p.setPen(QPen(Qt::white, 1.0));
        // Set only after the tracks are drawn; with a brush in place drawPath() would fill the
        // paths as areas.
        p.setBrush(QColor::fromRgb(kCrewTrack));
        for (std::size_t k = 1; k < members; ++k) {
            p.drawRect(QRectF(toMap(crew_.back()[k]) - QPointF(3, 3), QSizeF(6, 6)));
        }
    }
    // The trainee's line at the tick: a bar across the strip, and each member's place.
    if (line_.size() > 1) {
        // The bar stands at the members' mean y: 10, 12 and 14 put it at 12. Entry 0 is no member,
        // hence the divisor of size minus one, which the check above keeps from being zero.
        double y = 0;
        for (std::size_t k = 1; k < line_.size(); ++k) {
            y += line_[k].y;
        }
        y /= static_cast<double>(line_.size() - 1);
        const double left = strip_.empty() ? 0 : strip_.left;
        // strip_.right is the last column inside the strip, so its far edge lies one further. An
        // empty strip gives a bar across the whole field.
        const double right = strip_.empty() ? kFieldWidth : strip_.right + 1;
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawLine(toMap(left, y), toMap(right, y));
        p.setPen(QPen(Qt::black, 1.0));
        for (std::size_t k = 1; k < line_.size(); ++k) {
            p.setBrush(QColor::fromRgb(trackColour(static_cast<int>(k))));
            p.drawEllipse(toMap(line_[k]), 3.5, 3.5);
        }
    }
}

TimelineMarks::TimelineMarks(QWidget* parent) : QWidget(parent) {}

// Spreads ticks 0 to last_ over pixels 0 to width - 1: in a widget 951 wide with a last tick of
// 1900, tick 950 falls on pixel 475. Without a range everything is at 0, which also avoids
// dividing by zero.
int TimelineMarks::xOf(int t) const {
    if (last_ <= 0) {
        return 0;
    }
    return static_cast<int>(std::lround(double(t) * (width() - 1) / last_));
}

bool TimelineMarks::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    // The moments whose marks lie within a few pixels of the pointer, a line each.
    const int at = static_cast<QHelpEvent*>(event)->pos().x();
    QStringList texts;
    for (const KeyMoment& m : moments_) {
        if (std::abs(xOf(m.tick) - at) <= 3) {
            texts.push_back(m.text);
        }
    }
    if (texts.isEmpty()) {
        QToolTip::hideText();
        // Ignoring the event lets Qt offer it to the parent widget, although it counts as handled
        // here.
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           texts.join(QLatin1Char('\n')), this);
    }
    return true;
}

void TimelineMarks::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour::windowFace);
    if (last_ <= 0) {
        return;
    }
    if (crew_) {
        const int from = xOf(crew_->first);
        // At least 2 pixels wide, so a crew that took over near the end still shows.
        p.fillRect(QRect(from, 0, std::max(2, xOf(crew_->second) - from), height()),
                   QColor::fromRgb(kCrewTrack));
    }
    // The other moments first, the misses over them.
    for (const KeyMoment& m : moments_) {
        if (m.kind != MomentKind::Missed) {
            p.fillRect(QRect(xOf(m.tick), 0, 1, height()), QColor::fromRgb(kMomentMark));
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kMissMark));
    for (const KeyMoment& m : moments_) {
        if (m.kind == MomentKind::Missed) {
            // The half pixel centres the mark on its column. The triangle is 7 wide at the top and
            // its tip at the bottom points to the tick.
            const double x = xOf(m.tick) + 0.5;
            const QPointF corners[] = {{x - 3.5, 0}, {x + 3.5, 0}, {x, double(height())}};
            p.drawPolygon(corners, 3);
        }
    }
}

// Builds every control except the operation view, which needs an organisation and so waits for
// showRun(). The Qt::Window flag makes this a window of its own even with a parent, which still
// owns it.
ReplayWindow::ReplayWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), map_(new ReplayMap(this)), marks_(new TimelineMarks(this)) {
    setObjectName(QStringLiteral("Replay"));
    setWindowTitle(tr("Replay"));
    setFixedSize(kWidth, kHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour::windowFace);
    setPalette(palette);
    setAutoFillBackground(true);
    map_->setGeometry(kMapLeft, 0, kMapWidth, kBandTop);

    const int sliderTop = kBandTop + 6;
    // The range stays 0 to 0 until showRun() sets it, so the slider can't move before there is a
    // run.
    hsbTick_ = addSlider(this, QStringLiteral("hsbTick"), {8, sliderTop, kWidth - 16, 17}, 0, 0, 0);
    hsbTick_->setToolTip(tr("The run's ticks: drag to see any one of them"));
    connect(hsbTick_, &QScrollBar::valueChanged, this, &ReplayWindow::showTick);
    // Under the track, between the slider's arrows.
    marks_->setGeometry(8 + 17, sliderTop + 18, kWidth - 16 - 34, 7);

    const int row = kBandTop + 32;
    const Look look{.points = 8.25};
    auto* back =
        addButton(this, QStringLiteral("cmdBack"), QStringLiteral("<"), {8, row, 33, 25}, look);
    back->setToolTip(tr("A tick back"));
    // The slider limits the value to its range, so a step back at tick 0 changes nothing; the
    // forward button relies on the same at the end.
    connect(back, &QPushButton::clicked, this, [this] { hsbTick_->setValue(tick_ - 1); });
    cmdPlay_ = addButton(this, QStringLiteral("cmdPlay"), tr("Play"), {45, row, 65, 25}, look);
    // The timer's own state is what tells playing from paused; no separate flag has to be kept in
    // step with it.
    connect(cmdPlay_, &QPushButton::clicked, this, [this] { setPlaying(!play_.isActive()); });
    auto* speeds = new QButtonGroup(this);
    int dx = 118;
    for (const int speed : {1, 4, 16}) {
        const QString n = QString::number(speed);
        QRadioButton* option =
            addOption(this, "optX" + n, "x" + n, {dx, row, speed < 10 ? 41 : 47, 25}, look);
        // Checked before the group's signal is connected, so the handler below doesn't run while
        // the window is being built.
        option->setChecked(speed == 1);
        speeds->addButton(option, speed);
        dx += speed < 10 ? 43 : 51;
    }
    // A change of speed signals twice, for the button going off and the one coming on; only the
    // second counts. Passing the present state to setPlaying() restarts a running timer at the new
    // pace and leaves a paused replay paused.
    connect(speeds, &QButtonGroup::idToggled, this, [this](int speed, bool checked) {
        if (checked) {
            speed_ = speed;
            setPlaying(play_.isActive());
        }
    });
    auto* forward = addButton(this, QStringLiteral("cmdForward"), QStringLiteral(">"),
                              {dx + 4, row, 33, 25}, look);
    forward->setToolTip(tr("A tick forward"));
    connect(forward, &QPushButton::clicked, this, [this] { hsbTick_->setValue(tick_ + 1); });
    lblTick_ = addLabel(
        this, QStringLiteral("lblTick"), QString(), {dx + 45, row, 250, 25},
        {.points = 8.25, .back = colour::windowFace, .align = Qt::AlignLeft | Qt::AlignVCenter});

    const int row2 = row + 33;
    auto* tryAgain = addButton(this, QStringLiteral("cmdTryAgain"), tr("Try again from here"),
                               {8, row2, 150, 25}, look);
    tryAgain->setToolTip(
        tr("Opens the operation screen as it stood at this tick: the run goes on "
           "from here as a run of its own"));
    // Playing stops before the signal goes out, so that scriptAtTick() still answers for the tick
    // that was clicked.
    connect(tryAgain, &QPushButton::clicked, this, [this] {
        setPlaying(false);
        emit tryAgainClicked();
    });
    auto* crew = addButton(this, QStringLiteral("cmdCrewFromHere"), tr("Perfect crew from here"),
                           {166, row2, 170, 25}, look);
    crew->setToolTip(
        tr("The perfect crew takes the run over at this tick and plays it to the "
           "end: its track is drawn on the map in orange"));
    connect(crew, &QPushButton::clicked, this, &ReplayWindow::crewFromHereClicked);
    lblCrew_ = addLabel(
        this, QStringLiteral("lblCrew"), QString(), {8, row2 + 30, 560, 40},
        {.points = 8.25, .back = colour::windowFace, .align = Qt::AlignLeft | Qt::AlignTop});
    lblCrew_->setWordWrap(true);

    // The run's key moments, each a click (or Return) away, and the filter to the misses.
    addLabel(this, QStringLiteral("lblMoments"), tr("Key moments"), {584, row, 280, 17},
             {.points = 8.25,
              .bold = true,
              .back = colour::windowFace,
              .align = Qt::AlignLeft | Qt::AlignVCenter});
    chkMissesOnly_ = addCheckBox(this, QStringLiteral("chkMissesOnly"), tr("Misses only"),
                                 {880, row, 104, 17}, look);
    chkMissesOnly_->setToolTip(tr("Lists only the patches seen and never sprayed"));
    connect(chkMissesOnly_, &QCheckBox::toggled, this, &ReplayWindow::listMoments);
    lstMoments_ = new QListWidget(this);
    lstMoments_->setObjectName(QStringLiteral("lstMoments"));
    lstMoments_->setGeometry(584, row + 20, 400, kHeight - row - 20 - 6);
    lstMoments_->setFont(uiFont(8.25));
    // A moment's text is one line of the core's, often wider than the list: it wraps.
    lstMoments_->setWordWrap(true);
    lstMoments_->setTextElideMode(Qt::ElideNone);
    lstMoments_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstMoments_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstMoments_->setAccessibleName(tr("Key moments"));
    const auto showMoment = [this](const QListWidgetItem* item) {
        if (item != nullptr) {
            hsbTick_->setValue(item->data(Qt::UserRole).toInt());
        }
    };
    // Connected to clicks and activation, not to a change of the current row: markMomentAt()
    // changes that row itself during play and would pull the slider back to the moment's tick. If
    // one action sends both signals, the second sets the same value and does nothing.
    connect(lstMoments_, &QListWidget::itemClicked, this, showMoment);
    connect(lstMoments_, &QListWidget::itemActivated, this, showMoment);

    play_.setObjectName(QStringLiteral("PlayTimer"));
    connect(&play_, &QTimer::timeout, this, &ReplayWindow::playStep);
}

ReplayWindow::~ReplayWindow() = default;

// Keeps the present view if the organisation is the same. Otherwise it builds a new one and shuts
// off each way of input in turn: mouse, focus, buttons and shortcuts.
void ReplayWindow::makeScreen(Organisation o) {
    if (screen_ && screen_->organisation() == o) {
        return;
    }
    const std::optional<FootOrganisation> foot = footOf(o);
    screen_ = foot ? makeFootScreen(*foot, state_, rng_) : makeVehicleScreen(state_, rng_);
    // The screen only shows: it stands in the window as its view, at the top left as on the
    // operation screen, and takes no click, key or focus. Its aids are the live run's.
    screen_->setParent(this);
    screen_->setObjectName(QStringLiteral("ReplayView"));
    screen_->setFixedSize(kClientWidth, kClientHeight);
    screen_->move(0, 0);
    // This covers the screen's children too, but only for the mouse; the keyboard is dealt with
    // below.
    screen_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* w : screen_->findChildren<QWidget*>()) {
        w->setFocusPolicy(Qt::NoFocus);
    }
    // Its buttons stand as the run left them and take no click, a script's or a person's:
    // disabled, though drawn as the live screen draws them.
    for (QAbstractButton* b : screen_->findChildren<QAbstractButton*>()) {
        QPalette look = b->palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            // Copies each active colour over its disabled counterpart before the button is
            // disabled, so it doesn't turn grey.
            look.setColor(QPalette::Disabled, r, look.color(QPalette::Active, r));
        }
        b->setPalette(look);
        b->setEnabled(false);
    }
    // A shortcut acts without its widget having the focus, so taking the focus away isn't enough
    // to silence it.
    for (QShortcut* key : screen_->findChildren<QShortcut*>()) {
        key->setEnabled(false);
    }
    // The aids' band beneath the view is the live run's alone.
    for (QWidget* w : screen_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->geometry().top() >= kClientHeight) {
            w->hide();
        }
    }
    // Setting a new parent hides a widget, so it has to be shown again, here after the band is
    // hidden.
    screen_->show();
}

// Tries the script on a new Replayer before giving up the old one, so a refused script leaves the
// run on show in place, though paused.
bool ReplayWindow::showRun(const RunScript& script, const QString& name, QString* problem) {
    setPlaying(false);
    auto replayer =
        std::make_unique<Replayer>(script, ReplayOptions{.draw = true, .keepLog = true});
    // Refuses only a script that has a problem and not a single tick to show. One that fails later
    // is shown as far as its last tick.
    if (replayer->lastTick() <= 0 && !replayer->problem().isEmpty()) {
        if (problem != nullptr) {
            *problem = replayer->problem();
        }
        return false;
    }
    replayer_ = std::move(replayer);
    name_ = name;
    // The old crew must go before timelineEnd() is asked below, or its end could stretch the new
    // run's timeline.
    crew_.reset();
    lblCrew_->clear();
    marks_->setCrew(std::nullopt);
    setWindowTitle(tr("Replay of %1").arg(name));
    // Must come before showTick(), which uses the screen without checking for one.
    makeScreen(script.organisation());
    moments_.clear();
    if (const RunLog* end = replayer_->end().log()) {
        map_->showRun(*end);
        moments_ = keyMoments(*end);
    }
    marks_->setMoments(moments_);
    listMoments();
    // A new range can move the value, and its signal would call showTick() while the window is
    // half set up.
    hsbTick_->blockSignals(true);
    hsbTick_->setRange(0, timelineEnd());
    hsbTick_->setValue(0);
    hsbTick_->blockSignals(false);
    marks_->setRange(timelineEnd());
    // No real tick is -1, so showTick(0) can't take the new run's start for the tick already on
    // show and return early.
    tick_ = -1;
    showTick(0);
    return true;
}

// With a last tick of 300 and a crew that took over at 250 and played 80 ticks, the timeline ends
// at 330.
int ReplayWindow::timelineEnd() const {
    int end = replayer_ ? replayer_->lastTick() : 0;
    if (crew_) {
        end = std::max(end, crew_->fromTick + crew_->ticks);
    }
    return end;
}

const HeadlessRun& ReplayWindow::runAtTick() {
    return replayer_->at(tick_);
}

// Needs a run on show. At ticks that only the crew played there is nothing more to cut, so the
// trainee's last tick is used.
RunScript ReplayWindow::scriptAtTick() const {
    return scriptUpTo(replayer_->script(), std::min(tick_, replayer_->lastTick()));
}

void ReplayWindow::showTick(int t) {
    if (!replayer_) {
        return;
    }
    t = std::clamp(t, 0, timelineEnd());
    // When the call doesn't come from the slider, setting its value re-enters this method through
    // the signal. That inner call does the work, so it is done once and the slider always agrees
    // with the tick.
    if (hsbTick_->value() != t) {
        hsbTick_->setValue(t);  // comes back here
        return;
    }
    // A caller that needs the same tick drawn again sets tick_ to -1 first.
    if (t == tick_) {
        return;
    }
    tick_ = t;
    // Past the trainee's last tick (a crew played on further) the run stands at its end.
    const HeadlessRun& run = replayer_->at(std::min(t, replayer_->lastTick()));
    // The screen was made with state_ and rng_, so both are brought to the tick before it is told
    // to stand there.
    state_ = run.record();
    rng_ = run.rng();
    screen_->standAt(run.controls(), *run.canvas(), t > 0);
    std::vector<std::vector<FieldPoint>> crew;
    if (crew_ && t >= crew_->fromTick) {
        // The plus one counts the place at the takeover itself: ten ticks after it, eleven places
        // are drawn. The length of the stored list bounds the copy as well.
        const auto upTo = static_cast<std::size_t>(std::min(t - crew_->fromTick, crew_->ticks)) + 1;
        crew.assign(crew_->places.begin(),
                    crew_->places.begin() +
                        static_cast<std::ptrdiff_t>(std::min(upTo, crew_->places.size())));
    }
    map_->standAt(placesOf(run.log()), std::move(crew));
    markMomentAt(t);
    lblTick_->setText(tr("Tick %1 of %2, clock %3")
                          .arg(t)
                          .arg(replayer_->lastTick())
                          .arg(clockText(run.record())));
}

// Rebuilds the rows from moments_, which the filter leaves whole, so the timeline goes on marking
// every moment.
void ReplayWindow::listMoments() {
    lstMoments_->clear();
    const std::vector<KeyMoment> shown =
        chkMissesOnly_->isChecked() ? missesOnly(moments_) : moments_;
    // Each row as tall as its text wrapped to the list's width (less its frame, its scroll
    // bar and the margins the row's text is drawn within), known before the list is shown.
    const QStyle* style = lstMoments_->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstMoments_) + 1;
    // The scroll bar is set to show always, so the width doesn't depend on the number of rows:
    // with a frame of 1 and a bar of 17, a list 400 wide leaves 381.
    const int width = lstMoments_->width() - 2 * lstMoments_->frameWidth() -
                      style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstMoments_);
    const int textWidth = width - 2 * margin;
    const QFontMetrics metrics(lstMoments_->font());
    for (const KeyMoment& m : shown) {
        auto* item = new QListWidgetItem(m.text, lstMoments_);
        // The row carries its tick, which a click on it and markMomentAt() both read back.
        item->setData(Qt::UserRole, m.tick);
        if (m.kind == MomentKind::Missed) {
            item->setForeground(QColor::fromRgb(kMissMark));
        }
        // The height of 1000 only gives the text room to wrap; the result is the height it really
        // needs.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, textWidth, 1000),
                                                   Qt::TextWordWrap | Qt::AlignLeft, m.text);
        item->setSizeHint(QSize(width, wrapped.height() + 2));
    }
    // Clearing the list lost the marked row, so it is found again for the present tick.
    markMomentAt(tick_);
}

void ReplayWindow::markMomentAt(int t) {
    // The last listed moment at or before the tick; none before the first.
    int row = -1;
    // Stops at the first later moment, so the rows must be in order of tick. With moments at 10,
    // 40, 40 and 90, tick 50 gives the second of the two at 40.
    for (int i = 0; i < lstMoments_->count(); ++i) {
        if (lstMoments_->item(i)->data(Qt::UserRole).toInt() > t) {
            break;
        }
        row = i;
    }
    if (row < 0) {
        lstMoments_->setCurrentRow(-1);
        lstMoments_->clearSelection();
        return;
    }
    // Of moments at one tick, the one clicked stays marked.
    const QListWidgetItem* current = lstMoments_->currentItem();
    // Compares ticks, not rows: if the first of two moments at 40 is current, it stays so although
    // the loop found the second.
    if (current == nullptr ||
        current->data(Qt::UserRole) != lstMoments_->item(row)->data(Qt::UserRole)) {
        lstMoments_->setCurrentRow(row);
    }
    lstMoments_->scrollToItem(lstMoments_->currentItem());
}

void ReplayWindow::setPlaying(bool playing) {
    if (!replayer_) {
        return;
    }
    if (playing) {
        const int ms = factsOf(replayer_->script().organisation()).tickMs;
        // A tick of 1000 ms at speed 16 gives 62 ms. The lower bound of 1 matters because a timer
        // of 0 fires as fast as the event loop turns. Starting a running timer again gives it the
        // new interval.
        play_.start(std::max(1, ms / speed_));
    } else {
        play_.stop();
    }
    cmdPlay_->setText(playing ? tr("Pause") : tr("Play"));
}

// Stops at the end of the timeline, which takes in the ticks a crew played beyond the trainee's
// run.
void ReplayWindow::playStep() {
    if (tick_ >= timelineEnd()) {
        setPlaying(false);
        return;
    }
    hsbTick_->setValue(tick_ + 1);
}

void ReplayWindow::crewFromHereClicked() {
    if (!replayer_) {
        return;
    }
    setPlaying(false);
    // Beyond the trainee's last tick there is no state of the run to take over, so the crew starts
    // from that last tick.
    const int from = std::min(tick_, replayer_->lastTick());
    crew_ = crewFromHere(replayer_->at(from), from, replayer_->script().seed);
    // The new crew replaces the earlier one and may end sooner. Lowering the maximum can then move
    // the slider back, and showTick() with it.
    hsbTick_->setMaximum(timelineEnd());
    marks_->setRange(timelineEnd());
    marks_->setCrew(std::pair{crew_->fromTick, crew_->fromTick + crew_->ticks});
    showCrewFigures();
    // Read only now, since the new maximum may have changed tick_. Resetting it to -1 makes
    // showTick() draw the same tick again with the new crew.
    const int t = tick_;
    tick_ = -1;
    showTick(t);
}

void ReplayWindow::showCrewFigures() {
    const HeadlessRun& at = replayer_->at(crew_->fromTick);
    const RunLog* then = at.log();
    const RunLog* end = replayer_->end().log();
    if (then == nullptr || end == nullptr) {
        return;
    }
    // Both counts start from the same log, the one at the takeover, so what the trainee had found
    // before then favours neither side.
    const FoundFromHere yours = foundFromHere(*then, *end);
    const FoundFromHere crew = foundFromHere(*then, crew_->log);
    lblCrew_->setText(tr("From %1 on you found %2 of the %3 strip patches still to find; the "
                         "perfect crew %4 of %5 (orange on the map and the timeline).")
                          .arg(clockText(at.record()))
                          .arg(yours.found)
                          .arg(yours.toFind)
                          .arg(crew.found)
                          .arg(crew.toFind));
}

}  // namespace vornell
