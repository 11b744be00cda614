#include <QApplication>

#include "core/base/rng.h"
#include "ui/session/session.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/language.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The application name is the windows' WM_CLASS, which the desktop entry's
    // StartupWMClass names; the desktop file name is the Wayland app id.
    QApplication::setApplicationName(QStringLiteral("Vornell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vornell.Vornell"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The system's language, before any window is made: LANG=C keeps the English texts.
    vornell::speakLanguage(app, QLocale::system());
    vornell::applyAppearance(app);

    vornell::Session session(vornell::seedFromClock(), vornell::standardSessionDialogs());
    QObject::connect(&session, &vornell::Session::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    session.start();
    return QApplication::exec();
}
