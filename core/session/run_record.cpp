#include "core/session/run_record.h"

#include "core/debrief/figures.h"
#include "core/debrief/swept.h"

namespace vornell {

DebriefSummary debriefSummary(const RunLog& log) {
    const DebriefFigures f = debriefFigures(log, sweptRects(log));
    const DebriefTexts t = debriefTexts(f);
    return {t.swept, sweptPercent(f), t.missedSeen, t.missedUnseen,
            f.fieldDetection ? t.missedUnnoticed : QString()};
}

QString organisationName(const RunRecord& r) {
    return vornell::organisationName(r.organisation, r.team);
}

QString sightText(const RunRecord& r) {
    return r.sightMetres > 0 ? QStringLiteral("%1 m").arg(r.sightMetres)
                             : QStringLiteral("not set");
}

QString detectionText(const RunRecord& r) {
    return QString::fromLatin1(detectionName(r.detection));
}

QString choicesText(const RunRecord& r) {
    QString text = organisationName(r) + QStringLiteral("; sight ") + sightText(r);
    if (r.detection != Detection::Sure) {
        text += QStringLiteral("; ") + detectionText(r);
    }
    return text;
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
