#include "core/session/run_record.h"

#include "core/debrief/figures.h"
#include "core/debrief/swept.h"

namespace vornell {

DebriefSummary debriefSummary(const RunLog& log) {
    const DebriefFigures f = debriefFigures(log, sweptRects(log));
    const DebriefTexts t = debriefTexts(f);
    return {t.swept, sweptPercent(f), t.missedSeen, t.missedUnseen};
}

QString organisationName(const RunRecord& r) {
    return vornell::organisationName(r.organisation, r.team);
}

QString sightText(const RunRecord& r) {
    return r.sightMetres > 0 ? QStringLiteral("%1 m").arg(r.sightMetres)
                             : QStringLiteral("not set");
}

QString choicesText(const RunRecord& r) {
    return organisationName(r) + QStringLiteral("; sight ") + sightText(r);
}

bool comparedWithCrews(QString ResultTexts::*text) {
    for (const Figure& f : kComparedResults) {
        if (f.text == text) {
            return true;
        }
    }
    return false;
}

QString referenceText(const std::optional<int>& found) {
    return found ? QString::number(*found) : QString();
}

}  // namespace vornell
