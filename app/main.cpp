#include <QApplication>

#include "platform/frame.h"
#include "platform/rng.h"
#include "session_windows/session.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornell"));
    QApplication::setQuitOnLastWindowClosed(false);
    vornell::applyAppearance(app);

    vornell::Session session(vornell::seedFromClock(), vornell::standardDialogs());
    QObject::connect(&session, &vornell::Session::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    session.start();
    return QApplication::exec();
}
