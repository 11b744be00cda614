#include "ui/widgets/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace vornell {

bool speakLanguage(QCoreApplication& app, const QLocale& locale) {
    QLocale::setDefault(locale);
    // Qt's own words (the file dialog's buttons), where the system has them.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    // The translator lives as long as the application, which it is a child of.
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("vornell"), QStringLiteral("_"),
                          QStringLiteral(":/i18n"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QString numberInLocale(const QString& cForm) {
    static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!plainNumber.match(cForm).hasMatch()) {
        return cForm;
    }
    const QLocale locale;
    QString shown = cForm;
    shown.replace(QLatin1Char('.'), locale.decimalPoint());
    if (shown.startsWith(QLatin1Char('-'))) {
        shown.replace(0, 1, locale.negativeSign());
    }
    return shown;
}

}  // namespace vornell
