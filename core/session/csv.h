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
// rows ended by CR LF), in UTF-8 after a byte-order mark. Every figure is a bare number in
// a column of its own, as the screen that shows it words it, and an empty field where that
// screen shows "-"; every text cell is guarded against a spreadsheet's formulas
// (guardedText()).

// The names of the columns, in their order.
QStringList runColumns();

// The header row.
QByteArray csvHeader();

// A run's row: the trainee's name as typed (commas, quotes and line breaks kept), guarded
// like every text cell.
QStringList runFields(const RunRecord& r, const QString& trainee);

// What a class file becomes when rows are added: the old text as it was (a missing final
// line ending supplied), then the rows, each ended as the old text's first line is (a
// file a spreadsheet saved with bare line feeds keeps them). An empty old text gets the
// byte-order mark and the header first. Nothing when the old text does not start with the
// header: it is some other file, and rows are not mixed into it.
std::optional<QByteArray> withRowsAdded(const QByteArray& old, const std::vector<QByteArray>& rows);

// A runs file an earlier Vornell wrote with fewer columns, the first of today's in today's
// order (the class file's columns only ever grow at the end): its rows under today's
// header, each padded with empty fields, so that nothing it kept is set aside. None for any
// other text.
std::optional<QByteArray> widenedRunsFile(const QByteArray& old);

// True for a file whose header is that of runs saved by an earlier Vornell, with other
// columns or forms: rows of today's columns cannot be added to it.
bool isEarlierRunsFile(const QByteArray& text);

// The runs' rows of a class file, each with its fields as runColumns() names them, the
// text cells as they were typed (their guard taken off). Nothing when the text does not
// start with the header.
std::optional<std::vector<QStringList>> runRowsOf(const QByteArray& text);

}  // namespace vornell
