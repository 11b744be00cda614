#pragma once

#include <QDateTime>
#include <QIODevice>
#include <QString>

#include "core/session/run_record.h"

namespace vornell {

// The run's one-page record, as a PDF on an A4 page drawn by Qt's own PDF writer: who made
// it and when, the field code, the organisation and its choices, the results as the results
// screen shows them, the reference crews' shares where known, and the debrief with its
// legend and figures. Its text is text (selectable, searchable) in embedded fonts. Needs a
// QApplication: the debrief is drawn by the debrief window itself. False, with the
// reason, when the page could not be written.
bool writeReport(QIODevice& out, const RunRecord& run, const QString& trainee,
                 const QDateTime& made, QString& reason);

}  // namespace vornell
