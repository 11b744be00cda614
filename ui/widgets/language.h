#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace vornell {

// Speaks locale's language: installs the program's translation for it, when one is shipped,
// and makes locale the one the windows write numbers in. English, the C locale and a
// language with no translation keep the texts as written. Call before any window is made.
// Returns whether a translation was installed.
bool speakLanguage(QCoreApplication& app, const QLocale& locale);

// A figure the rules word in C form ("3.06", "-1", "83") as the default locale writes it
// ("3,06" in German): only its decimal point and minus sign change, its digits stay. A
// text that is not such a number ("-", "83 %", "") comes back as it is. The files keep the
// C form.
QString numberInLocale(const QString& cForm);

}  // namespace vornell
