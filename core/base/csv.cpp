#include "core/base/csv.h"

namespace vornell {

QString csvField(const QString& value) {
    const bool quoted = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                        value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
    if (!quoted) {
        return value;
    }
    QString doubled = value;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QByteArray csvRow(const QStringList& fields) {
    QStringList written;
    written.reserve(fields.size());
    for (const QString& f : fields) {
        written.push_back(csvField(f));
    }
    return written.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

}  // namespace vornell
