#include <QApplication>

#include "platform/frame.h"
#include "platform/rng.h"
#include "screens/screen_chain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The application name is the windows' WM_CLASS, which the desktop entry's
    // StartupWMClass names; the desktop file name is the Wayland app id.
    QApplication::setApplicationName(QStringLiteral("Vornell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vornell.Vornell"));
    QApplication::setQuitOnLastWindowClosed(false);
    vornell::applyAppearance(app);

    vornell::ScreenChain chain(vornell::seedFromClock());
    QObject::connect(&chain, &vornell::ScreenChain::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    chain.start();
    return QApplication::exec();
}
