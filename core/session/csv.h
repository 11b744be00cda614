#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/base/csv.h"
#include "core/session/run_record.h"

namespace vornell {

// The class file: one row per finished run, in comma-separated values as RFC 4180 has
// them (fields quoted where they hold a comma, a quote or a line break, quotes doubled,
// rows ended by CR LF), in UTF-8.

// The names of the columns, in their order.
QStringList runColumns();

// The header row.
QByteArray csvHeader();

// A run's row, with the trainee's name as typed (commas, quotes and line breaks kept).
QStringList runFields(const RunRecord& r, const QString& trainee);

// What a class file becomes when rows are added: the old text as it was (a missing final
// line ending supplied), then the rows. An empty old text gets the header first. Nothing
// when the old text does not start with the header: it is some other file, and rows are
// not mixed into it.
std::optional<QByteArray> withRowsAdded(const QByteArray& old, const std::vector<QByteArray>& rows);

}  // namespace vornell
