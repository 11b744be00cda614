/*
 * Writes rows of fields as CSV text and reads such text back. csvRow() passes each field through
 * csvField(), and csvRecords() undoes both in one pass over the characters. The guarding pair
 * stands apart: neither the writer nor the reader calls it, so a caller guards before writing and
 * unguards after reading.
 */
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
    // An empty list gives a bare line ending, which csvRecords() reads back as one row with one
    // empty field.
    return written.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QString guardedText(const QString& typed) {
    if (typed.isEmpty()) {
        return typed;
    }
    // The apostrophe is in the set to keep the pair reversible: 'x is stored as ''x and comes back
    // as 'x.
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r'");
    return kFormulaStarts.contains(typed.front()) ? QLatin1Char('\'') + typed : typed;
}

QString unguardedText(const QString& cell) {
    return cell.startsWith(QLatin1Char('\'')) ? cell.mid(1) : cell;
}

std::vector<QStringList> csvRecords(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;   // inside a quoted field
    bool started = false;  // the row has begun
    const auto endField = [&] {
        row.push_back(field);
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(row);
        row.clear();
        started = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    // A closing quote ends the quoting, not the field: "a"b reads as ab.
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // Set for a comma too, so a final "a," still yields two fields, the second empty.
        started = true;
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            endRow();
        } else {
            field += c;
        }
    }
    // After a line ending started is false, so a closing CR LF adds no empty row.
    if (started || quoted) {
        endRow();
    }
    return rows;
}

}  // namespace vornell
