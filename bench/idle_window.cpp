// A window of an operation screen's size that does only what every tick of a run costs
// the platform before the run draws anything: its timer fires at the run's pace and it
// repaints one tile of its picture, another each time. bench/real_window_cpu.sh measures
// it in the same X server as the program, as the floor beneath the program's tick.
//   idle_window [INTERVAL_MS]   (440 unless given)
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "core/base/tile_set.h"
#include "ui/widgets/frame.h"

namespace {

class IdleWindow : public QWidget {
  public:
    IdleWindow() {
        vornell::setupWindow(*this, QStringLiteral("frmIdle"), QStringLiteral("Idle window"),
                             QColor(Qt::white));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void tick() {
        ++ticks_;
        update(tile());
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), ticks_ % 2 == 0 ? Qt::white : Qt::black);
    }

  private:
    QRect tile() const {
        constexpr int w = vornell::TileSet::kTileWidth;
        constexpr int h = vornell::TileSet::kTileHeight;
        const int across = width() / w;
        const int down = height() / h;
        return {ticks_ % across * w, ticks_ / across % down * h, w, h};
    }

    int ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vornell::applyAppearance(app);
    const int interval = argc > 1 ? std::atoi(argv[1]) : 440;
    IdleWindow window;
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, &IdleWindow::tick);
    timer.start(interval > 0 ? interval : 440);
    return QApplication::exec();
}
