/*
 * Turns a run's log and record into the summary and short texts that stand for it in the class
 * file and on screen. The debrief figures are worked out once from the log and kept as a small
 * summary; the other functions only format values they are given and hold no state. Texts for the
 * class file stay untranslated, while those for display go through the translator and the user's
 * locale, and the longer ones are built from the shorter.
 */
#include "core/session/run_record.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <string>

#include "core/debrief/figures.h"
#include "core/debrief/swept.h"

namespace vornell {

DebriefSummary debriefSummary(const RunLog& log) {
    const DebriefFigures f = debriefFigures(log, sweptRects(log));
    const DebriefTexts t = debriefTexts(f);
    // Filled by position, so the order must stay that of DebriefSummary's fields. The last is
    // empty rather than "-" without field detection, as the run's row writes it unaltered.
    return {t.swept, sweptPercent(f), t.missedSeen, t.missedUnseen,
            f.fieldDetection ? t.missedUnnoticed : QString()};
}

QString organisationName(const RunRecord& r) {
    return vornell::organisationName(r.organisation, r.team);
}

QString sightText(const RunRecord& r) {
    return r.sightMetres > 0 ? QCoreApplication::translate("vornell::RunRecord", "%1 m")
                                   .arg(QLocale().toString(r.sightMetres))
                             : QCoreApplication::translate("vornell::RunRecord", "not set");
}

QString detectionText(const RunRecord& r) {
    return QString::fromLatin1(detectionName(r.detection));
}

namespace {

// The names detectionName() gives, for the translation to find.
[[maybe_unused]] constexpr const char* kDetectionNames[] = {
    QT_TRANSLATE_NOOP("vornell::Detection", "Sure (the rules)"),
    QT_TRANSLATE_NOOP("vornell::Detection", "Field: easy targets"),
    QT_TRANSLATE_NOOP("vornell::Detection", "Field: average"),
    QT_TRANSLATE_NOOP("vornell::Detection", "Field: hard targets")};

}  // namespace

QString detectionNameShown(Detection d) {
    // translate() needs a null-terminated string, which this copy provides. It looks the name up
    // by its English text, so kDetectionNames must match detectionName() letter for letter.
    const std::string name(detectionName(d));
    return QCoreApplication::translate("vornell::Detection", name.c_str());
}

QString detectionNoteShown(Detection d, int sightDistance) {
    if (d == Detection::Sure) {
        return {};
    }
    // One decimal, rounded as the file's note rounds it: 0.7 x 15 m is 10.5 m.
    const auto tenths = [](double v) {
        // lround() takes halves away from zero: 0.25 becomes 3 tenths and shows as 0.3.
        return QLocale().toString(static_cast<double>(std::lround(v * 10)) / 10, 'f', 1);
    };
    const QString share = tenths(sweepWidthShare(d));
    // Without a sight distance there are no metres to give, so only the share is shown.
    return sightDistance > 0
               ? QCoreApplication::translate("vornell::Detection",
                                             "Detection: %1, sweep width %2 x sight = %3 m")
                     .arg(detectionNameShown(d), share, tenths(sweepWidthMetres(d, sightDistance)))
               : QCoreApplication::translate("vornell::Detection",
                                             "Detection: %1, sweep width %2 x sight")
                     .arg(detectionNameShown(d), share);
}

QString choicesText(const RunRecord& r) {
    QString text = QCoreApplication::translate("vornell::RunRecord", "%1; sight %2")
                       .arg(organisationNameShown(r.organisation, r.team), sightText(r));
    if (r.detection != Detection::Sure) {
        text += QStringLiteral("; ") + detectionNameShown(r.detection);
    }
    return text;
}

QString aidsUsedShown(const RunAids& a) {
    QStringList used;
    if (a.sightSquares) {
        used << QCoreApplication::translate("vornell::Aids", "sight squares");
    }
    if (a.pauses == 1) {
        used << QCoreApplication::translate("vornell::Aids", "paused once");
    } else if (a.pauses > 1) {
        used << QCoreApplication::translate("vornell::Aids", "paused %1 times")
                    .arg(QLocale().toString(a.pauses));
    }
    const QString fastest = QStringLiteral("x%1").arg(a.fastestSpeed);
    const QString slowest = QStringLiteral("x") + QLocale().toString(0.5);
    // The combined case must come first: slowed with a fastest speed of 4 gives "speed x0.5 to
    // x4", and either later branch would drop one end.
    if (a.slowed && a.fastestSpeed > 1) {
        used
            << QCoreApplication::translate("vornell::Aids", "speed %1 to %2").arg(slowest, fastest);
    } else if (a.slowed) {
        used << QCoreApplication::translate("vornell::Aids", "speed down to %1").arg(slowest);
    } else if (a.fastestSpeed > 1) {
        used << QCoreApplication::translate("vornell::Aids", "speed up to %1").arg(fastest);
    }
    return used.join(QStringLiteral(", "));
}

QString aidsNoteShown(const RunAids& a) {
    const QString used = aidsUsedShown(a);
    return used.isEmpty() ? used
                          : QCoreApplication::translate("vornell::Aids", "Aids: %1").arg(used);
}

// Compares which member of ResultTexts is meant, not the text in it, so two figures with equal
// texts stay distinct.
bool comparedWithCrews(QString ResultTexts::*text) {
    for (const Figure& f : kComparedResults) {
        if (f.text == text) {
            return true;
        }
    }
    return false;
}

// A found value of 0 gives "0"; only a missing one gives an empty field.
QString referenceText(const std::optional<int>& found) {
    return found ? QString::number(*found) : QString();
}

}  // namespace vornell
