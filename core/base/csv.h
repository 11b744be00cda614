#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace vornell {

// Comma-separated values as RFC 4180 has them: a field holding a comma, a double quote or
// a line break is quoted, its quotes doubled; rows end in CR LF; the text is UTF-8.

// The UTF-8 byte-order mark a file starts with, so that a spreadsheet which would assume
// its own code page reads the text as UTF-8.
inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// One field as it stands in the file.
QString csvField(const QString& value);

// One row, its line ending included.
QByteArray csvRow(const QStringList& fields);

// A typed text as a text cell holds it: a spreadsheet takes a cell that begins with "=",
// "+", "-", "@", a tab or a carriage return for a formula, so such a text gets a leading
// apostrophe, which the spreadsheet shows as text. A text that begins with an apostrophe
// gets one more, so that unguardedText() gives back exactly what was typed. Never for a
// figure: "-5" is a number.
QString guardedText(const QString& typed);
// The typed text back from its cell: one leading apostrophe taken off.
QString unguardedText(const QString& cell);

// The rows of a CSV text, each as its fields: quoted fields unquoted, doubled quotes made
// single, rows ended by CR LF or a bare LF (a line break inside quotes is the field's), a
// leading byte-order mark skipped. A last row without its line ending still counts.
std::vector<QStringList> csvRecords(const QByteArray& bytes);

}  // namespace vornell
