// What a tick costs on screen: the window repaints only where its picture changed, the
// controls only when they change, and all of it on the one thread; yet what the window
// shows is always what a full repaint would show.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <map>
#include <random>

#include "support/run.h"
#include "support/trainee.h"
#include "ui/widgets/frame.h"

namespace vornell {
namespace {

using test::Choice;

struct Organisation {
    const char* name = "";
    Choice choice;
    int members = 0;
};

const Organisation kOrganisations[] = {
    {"moving line", {.team = "optFive", .cont = true, .sight = 15}, 5},
    {"halting line", {.team = "optFive", .sight = 10}, 5},
    {"dedicated, halting", {.team = "optFive", .sprayer = true, .sight = 15}, 4},
    {"dedicated, moving on", {.team = "optSix", .sprayer = true, .cont = true, .sight = 12}, 5},
    {"two vehicles", {.vehicle = true, .team = "optTwo", .sight = 40}, 2},
};

// The ticks' repaints go through the event loop, as the timer's would.
void tickAndShow(test::Run& run) {
    run.tick();
    QApplication::processEvents();
}

// Keeps the screen's own timer from ticking between a test's ticks and its look at the
// window: on a busy machine it fires inside the events a test lets run, and the repaint
// it asks for may still be waiting when the window is compared. A stopped timer (Pause)
// stays stopped.
void holdTimeMove(QWidget* screen) {
    auto* timer = screen->findChild<QTimer*>(QStringLiteral("TimeMove"));
    if (timer != nullptr && timer->isActive()) {
        constexpr int kHour = 3600 * 1000;
        timer->setInterval(kHour);
    }
}

QImage asRgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// What the window shows (the backing store the platform puts on screen) against a full
// repaint of it.
void expectShownAsFull(QWidget* screen, int tick) {
    const QImage shown =
        asRgb32(QGuiApplication::primaryScreen()->grabWindow(screen->winId()).toImage());
    const QImage full = asRgb32(screen->grab().toImage());
    ASSERT_EQ(shown.size(), full.size());
    ASSERT_TRUE(shown == full) << "after tick " << tick;
}

QList<QAbstractButton*> buttonsButNext(QWidget* screen) {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
        if (!b->text().contains(QStringLiteral("Next"))) {
            buttons.push_back(b);
        }
    }
    return buttons;
}

// What the window shows (the backing store the platform puts on screen) against a full
// repaint of it, through spraying, halts, markers, ShowAll and realigned lines.
TEST(ViewPaint, TheWindowShowsWhatAFullRepaintShows) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto run = test::startRun(7, o.choice);
        ASSERT_TRUE(run.screen->isVisible());
        const QList<QAbstractButton*> buttons = buttonsButNext(run.screen);
        std::mt19937 pick(7);
        for (int i = 1; i <= 160; ++i) {
            tickAndShow(run);
            test::sprayWhatIsSeen(run, o.members);
            test::clickSomeButtons(pick, buttons);
            holdTimeMove(run.screen);  // a speed clicked sets the timer's pace again
            QApplication::processEvents();
            if (i % 8 == 0) {
                expectShownAsFull(run.screen, i);
            }
        }
    }
}

// The window copies only the tiles that changed where it holds the view already: where a
// control stood and went, moved from, or the whole window after it was hidden, it must
// take the view in full.
TEST(ViewPaint, WhereAControlWentTheWindowShowsTheView) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto run = test::startRun(11, o.choice);
        QWidget* screen = run.screen;
        auto* pause = screen->findChild<QWidget*>(QStringLiteral("cmdPause"));
        auto* sight = screen->findChild<QWidget*>(QStringLiteral("chkSight"));
        ASSERT_TRUE(pause != nullptr && sight != nullptr);
        const QRect stood = pause->geometry();
        holdTimeMove(screen);
        for (int i = 1; i <= 60; ++i) {
            tickAndShow(run);
            switch (i % 6) {
                case 0:
                    pause->hide();
                    sight->hide();
                    break;
                case 1:
                    pause->show();
                    sight->show();
                    break;
                case 2:
                    pause->move(stood.topLeft() - QPoint(120, 150));
                    break;
                case 3:
                    pause->setGeometry(stood);
                    break;
                case 4:
                    screen->hide();
                    QApplication::processEvents();
                    screen->show();
                    break;
                default:
                    break;
            }
            // A control shown posts its repaint from the first round of events.
            QApplication::processEvents();
            QApplication::processEvents();
            expectShownAsFull(screen, i);
        }
    }
}

// Counts each control's paints and the changes of what it shows.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* screen) {
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty()) {
                w->installEventFilter(this);
                controls_.push_back(w);
            }
        }
        noteStates();
    }

    // After each tick: a control whose look changed may repaint once more.
    void noteStates() {
        for (QWidget* w : controls_) {
            const QString state = stateOf(w);
            if (states_.contains(w) && states_[w] != state) {
                ++changes_[w];
            }
            states_[w] = state;
        }
    }

    void expectPaintsOnlyForChanges() const {
        for (QWidget* w : controls_) {
            const int paints = paints_.contains(w) ? paints_.at(w) : 0;
            const int changes = changes_.contains(w) ? changes_.at(w) : 0;
            EXPECT_LE(paints, changes) << w->objectName().toStdString();
        }
    }

    int paintsOf(const QString& name) const {
        for (const auto& [w, n] : paints_) {
            if (w->objectName() == name) {
                return n;
            }
        }
        return 0;
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints_[static_cast<QWidget*>(o)];
        }
        return false;
    }

  private:
    static QString stateOf(const QWidget* w) {
        QString state = w->isVisible() ? QStringLiteral("shown ") : QStringLiteral("hidden ");
        if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
            state += box->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            state += label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            state += button->isChecked() ? QStringLiteral("checked") : QString();
        }
        return state;
    }

    std::vector<QWidget*> controls_;
    std::map<QWidget*, QString> states_;
    std::map<QWidget*, int> changes_;
    std::map<QWidget*, int> paints_;
};

// Ticks without a click: the clock boxes repaint when their number changes, every other
// control not at all, though the field moves beneath or beside them every tick.
TEST(ViewPaint, ControlsRepaintOnlyWhenTheyChange) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto run = test::startRun(3, o.choice);
        tickAndShow(run);
        PaintCounter counter(run.screen);
        for (int i = 0; i < 30; ++i) {
            tickAndShow(run);
            counter.noteStates();
        }
        counter.expectPaintsOnlyForChanges();
        EXPECT_GT(counter.paintsOf(QStringLiteral("txtSec")), 0);
    }
}

TEST(ViewPaint, DisplayBoxesIgnoreTheTextTheyShowAlready) {
    auto run = test::startRun(3, Choice{.team = "optFive", .cont = true, .sight = 15});
    tickAndShow(run);
    auto* seconds = run.screen->findChild<DisplayBox*>(QStringLiteral("txtSec"));
    ASSERT_NE(seconds, nullptr);
    PaintCounter counter(run.screen);
    seconds->setText(seconds->text());
    showNumber(seconds, seconds->text().toInt());
    QApplication::processEvents();
    EXPECT_EQ(counter.paintsOf(QStringLiteral("txtSec")), 0);
    seconds->setText(QStringLiteral("12345"));
    QApplication::processEvents();
    EXPECT_EQ(counter.paintsOf(QStringLiteral("txtSec")), 1);
}

// Qt's pool of drawing threads, by thread id: how many times each has been run so far,
// and whether it is asleep.
struct Pooled {
    QByteArray runs;
    bool asleep = false;
    bool operator==(const Pooled& o) const { return runs == o.runs; }
};

std::map<QString, Pooled> pooledThreads() {
    std::map<QString, Pooled> pooled;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        QFile runs(tasks.filePath(task + QStringLiteral("/schedstat")));
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)") &&
            runs.open(QIODevice::ReadOnly) && stat.open(QIODevice::ReadOnly)) {
            // schedstat: time on the processor, time waiting, times run. stat: the state
            // follows the name in parentheses.
            const QByteArray state = stat.readAll();
            const qsizetype close = state.lastIndexOf(')');
            pooled[task] = {runs.readAll().split(' ').value(2).trimmed(),
                            close >= 0 && state.mid(close + 2, 1) == "S"};
        }
    }
    return pooled;
}

// Waits until every thread of the pool is asleep and stays so, run no further between two
// looks: the threads that have just handed back the slider's rows have gone back to
// waiting. A busy machine may take its time over that; a minute is a hang.
void waitForQuietPool() {
    QElapsedTimer waited;
    waited.start();
    auto last = pooledThreads();
    while (waited.elapsed() < 60000) {
        QThread::msleep(20);
        const auto now = pooledThreads();
        if (now == last &&
            std::ranges::all_of(now, [](const auto& t) { return t.second.asleep; })) {
            return;
        }
        last = now;
    }
}

// The pool did no work since before: no thread of it has run again, none has been started.
// (One that has waited long enough for nothing ends, and is gone: that is no work.)
::testing::AssertionResult noPoolWork(const std::map<QString, Pooled>& before,
                                      const std::map<QString, Pooled>& after) {
    for (const auto& [task, t] : after) {
        const auto was = before.find(task);
        if (was == before.end()) {
            return ::testing::AssertionFailure() << "thread " << task.toStdString() << " started";
        }
        if (!(was->second == t)) {
            return ::testing::AssertionFailure()
                   << "thread " << task.toStdString() << " ran " << was->second.runs.toStdString()
                   << " then " << t.runs.toStdString() << " times";
        }
    }
    return ::testing::AssertionSuccess();
}

// The window's ticks and paints run on this thread alone: Qt's pool of drawing threads,
// which a copy under a clip of many rectangles splits its rows over, does no work for
// them. (The selection screen's slider starts the pool when it paints, so the pool's
// threads may be there, idle.)
TEST(ViewPaint, TicksAndPaintsRunOnTheOneThread) {
    for (const Organisation& o : kOrganisations) {
        SCOPED_TRACE(o.name);
        auto run = test::startRun(5, o.choice);
        QApplication::processEvents();
        waitForQuietPool();
        const auto before = pooledThreads();
        for (int i = 0; i < 20; ++i) {
            tickAndShow(run);
            run.screen->repaint();
        }
        EXPECT_TRUE(noPoolWork(before, pooledThreads()));
    }
}

}  // namespace
}  // namespace vornell
