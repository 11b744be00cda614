#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vornell {

// Comma-separated values as RFC 4180 has them: a field holding a comma, a double quote or
// a line break is quoted, its quotes doubled; rows end in CR LF; the text is UTF-8.

// One field as it stands in the file.
QString csvField(const QString& value);

// One row, its line ending included.
QByteArray csvRow(const QStringList& fields);

}  // namespace vornell
