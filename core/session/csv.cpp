#include "core/session/csv.h"

namespace vornell {

namespace {

// The columns that hold text rather than a figure: those the guard is for.
bool isTextColumn(qsizetype column) {
    static const QStringList kText{
        QStringLiteral("Finished"),          QStringLiteral("Trainee"),
        QStringLiteral("Field code"),        QStringLiteral("Organisation"),
        QStringLiteral("Dedicated sprayer"), QStringLiteral("Detection")};
    const QStringList columns = runColumns();
    return column >= 0 && column < columns.size() && kText.contains(columns[column]);
}

// A figure as a bare number: what the screen shows, but an empty field for its "-".
QString bare(const QString& shown) {
    return shown == QLatin1String("-") ? QString() : shown;
}

// The header line of a text, without its line ending or a byte-order mark.
QByteArray firstLine(const QByteArray& text) {
    const qsizetype end = text.indexOf('\n');
    QByteArray first = text.left(end < 0 ? text.size() : end);
    if (first.startsWith(kUtf8Bom)) {
        first.remove(0, 3);
    }
    if (first.endsWith('\r')) {
        first.chop(1);
    }
    return first;
}

}  // namespace

// The columns in English, always: a file is appended to whatever language wrote it. The
// windows that show them translate them (the figures' in the context "vornell::Figures").
QStringList runColumns() {
    QStringList columns{
        QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Run")),
        QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Finished")),
        QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Trainee")),
        QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Field code")),
        QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Organisation")),
        QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Team")),
        QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Dedicated sprayer")),
        QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Sight - m"))};
    for (const Figure& f : kResultFigures) {
        columns.push_back(QString::fromLatin1(f.caption));
    }
    columns << QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Strip reached %"))
            << QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Strip swept %"))
            << QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Missed though seen"))
            << QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Missed never seen"))
            << QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Typical crew found %"))
            << QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Perfect crew found %"))
            << QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "Detection"))
            << QStringLiteral(QT_TRANSLATE_NOOP("vornell::KeptColumns", "In sight, not noticed"));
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
        fields.push_back(bare(results.*f.text));
    }
    fields << QString::number(r.reachedPercent)
           << (r.debrief.sweptPercent ? QString::number(*r.debrief.sweptPercent) : QString())
           << bare(r.debrief.missedSeen) << bare(r.debrief.missedUnseen)
           << referenceText(r.typicalFound) << referenceText(r.perfectFound) << detectionText(r)
           << r.debrief.missedUnnoticed;
    for (qsizetype c = 0; c < fields.size(); ++c) {
        if (isTextColumn(c)) {
            fields[c] = guardedText(fields[c]);
        }
    }
    return fields;
}

std::optional<QByteArray> withRowsAdded(const QByteArray& old,
                                        const std::vector<QByteArray>& rows) {
    QByteArray text;
    QByteArray lineEnd = "\r\n";
    if (old.isEmpty()) {
        text = QByteArray(kUtf8Bom) + csvHeader();
    } else {
        // A spreadsheet may have saved the file again with bare line feeds or a byte-order
        // mark; the header's fields are what makes it a runs file.
        if (firstLine(old) + "\r\n" != csvHeader()) {
            return std::nullopt;
        }
        const qsizetype end = old.indexOf('\n');
        if (end >= 0 && (end == 0 || old[end - 1] != '\r')) {
            lineEnd = "\n";
        }
        text = old;
        if (!text.endsWith('\n')) {
            text += lineEnd;
        }
    }
    for (const QByteArray& row : rows) {
        // Only the row's own ending follows the file: a line break inside a quoted field
        // is the field's text.
        text += row.endsWith("\r\n") ? row.left(row.size() - 2) + lineEnd : row;
    }
    return text;
}

std::optional<QByteArray> widenedRunsFile(const QByteArray& old) {
    const std::vector<QStringList> records = csvRecords(old);
    const QStringList now = runColumns();
    if (records.empty() || records.front().size() >= now.size() ||
        now.mid(0, records.front().size()) != records.front()) {
        return std::nullopt;
    }
    QByteArray text = QByteArray(kUtf8Bom) + csvHeader();
    for (auto row = records.begin() + 1; row != records.end(); ++row) {
        QStringList fields = *row;
        while (fields.size() < now.size()) {
            fields.push_back(QString());
        }
        text += csvRow(fields);
    }
    return text;
}

bool isEarlierRunsFile(const QByteArray& text) {
    const QByteArray first = firstLine(text);
    return first + "\r\n" != csvHeader() &&
           first.startsWith("Run,Finished,Trainee,Field code,Organisation,");
}

std::optional<std::vector<QStringList>> runRowsOf(const QByteArray& text) {
    if (firstLine(text) + "\r\n" != csvHeader()) {
        return std::nullopt;
    }
    std::vector<QStringList> rows = csvRecords(text);
    rows.erase(rows.begin());
    for (QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (isTextColumn(c)) {
                row[c] = unguardedText(row[c]);
            }
        }
    }
    return rows;
}

}  // namespace vornell
