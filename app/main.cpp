#include <QApplication>

#include "platform/frame.h"
#include "platform/rng.h"
#include "screens/screen_chain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornell"));
    QApplication::setQuitOnLastWindowClosed(false);
    vornell::applyAppearance(app);

    vornell::ScreenChain chain(vornell::seedFromClock());
    QObject::connect(&chain, &vornell::ScreenChain::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    chain.start();
    return QApplication::exec();
}
