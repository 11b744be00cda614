#include "core/session/csv.h"

namespace vornell {

QStringList runColumns() {
    QStringList columns{QStringLiteral("Run"),
                        QStringLiteral("Finished"),
                        QStringLiteral("Trainee"),
                        QStringLiteral("Field code"),
                        QStringLiteral("Organisation"),
                        QStringLiteral("Team"),
                        QStringLiteral("Dedicated sprayer"),
                        QStringLiteral("Sight - m")};
    for (const Figure& f : kResultFigures) {
        columns.push_back(QString::fromLatin1(f.caption));
    }
    columns << QStringLiteral("Strip swept") << QStringLiteral("Missed though seen")
            << QStringLiteral("Missed never seen") << QStringLiteral("Typical crew found %")
            << QStringLiteral("Perfect crew found %");
    return columns;
}

QByteArray csvHeader() {
    return csvRow(runColumns());
}

QStringList runFields(const RunRecord& r, const QString& trainee) {
    QStringList fields{QString::number(r.number),
                       r.finished.toOffsetFromUtc(r.finished.offsetFromUtc()).toString(Qt::ISODate),
                       trainee,
                       r.fieldCode,
                       organisationName(r),
                       QString::number(r.team),
                       r.dedicatedSprayer ? QStringLiteral("yes") : QStringLiteral("no"),
                       r.sightMetres > 0 ? QString::number(r.sightMetres) : QString()};
    const ResultTexts results = resultTexts(r.results);
    for (const Figure& f : kResultFigures) {
        fields.push_back(results.*f.text);
    }
    fields << r.debrief.swept << r.debrief.missedSeen << r.debrief.missedUnseen
           << referenceText(r.typicalFound) << referenceText(r.perfectFound);
    return fields;
}

std::optional<QByteArray> withRowsAdded(const QByteArray& old,
                                        const std::vector<QByteArray>& rows) {
    QByteArray text;
    if (old.isEmpty()) {
        text = csvHeader();
    } else {
        // A spreadsheet may have saved the file again with bare line feeds or a byte-order
        // mark; the header's fields are what makes it a runs file.
        QByteArray first = old.left(old.indexOf('\n') < 0 ? old.size() : old.indexOf('\n'));
        if (first.startsWith("\xEF\xBB\xBF")) {
            first.remove(0, 3);
        }
        if (first.endsWith('\r')) {
            first.chop(1);
        }
        if (first + "\r\n" != csvHeader()) {
            return std::nullopt;
        }
        text = old;
        if (!text.endsWith('\n')) {
            text += "\r\n";
        }
    }
    for (const QByteArray& row : rows) {
        text += row;
    }
    return text;
}

}  // namespace vornell
