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

// One row per run; with detection (a study that names it, namesDetection) a last column
// Detection holds the detection's key (sure, easy, average, hard).
QStringList studyRunColumns(bool detection = false);
QStringList runRow(const StudyRunKey& key, const RunFigures& r, bool detection = false);

// One row per cell and crew: for every figure its mean, 10th and 90th percentile and the
// count of runs where it is defined; with detection a column detection after sight_m.
QStringList summaryColumns(bool detection = false);
QStringList summaryRow(const CellSummary& s, bool detection = false);

// Whether the runs or cells of a study name their detection: some of them play a field
// preset. Given every run (or cell) of one study, the same as namesDetection of its plan.
bool namesDetection(const std::vector<StudyRunKey>& keys);
bool namesDetection(const std::vector<CellSummary>& cells);

// The whole CSV of the finished runs (none for one that has not), header first; keys are
// every run of the study, whose detections decide the Detection column.
QByteArray runsCsv(const std::vector<StudyRunKey>& keys,
                   const std::vector<const RunFigures*>& figures);
QByteArray summaryCsv(const std::vector<CellSummary>& cells);
// The same with the detection column or without, as the whole study has it, for cells
// that are only part of one.
QByteArray summaryCsv(const std::vector<CellSummary>& cells, bool detection);

}  // namespace vornell
