#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/base/csv.h"
#include "core/study/summary.h"

namespace vornell {

// A study's figures as comma-separated values, RFC 4180: fields quoted where they hold a
// comma, a quote or a line break, quotes doubled, rows ended by CR LF, UTF-8 after a
// byte-order mark. A figure that is undefined for a run (the results show "-") is an empty
// field.

// One row per run.
QStringList studyRunColumns();
QStringList runRow(const StudyRunKey& key, const RunFigures& r);

// One row per cell and crew: for every figure its mean, 10th and 90th percentile and the
// count of runs where it is defined.
QStringList summaryColumns();
QStringList summaryRow(const CellSummary& s);

// The whole CSV of the finished runs (none for one that has not), header first.
QByteArray runsCsv(const std::vector<StudyRunKey>& keys,
                   const std::vector<const RunFigures*>& figures);
QByteArray summaryCsv(const std::vector<CellSummary>& cells);

}  // namespace vornell
