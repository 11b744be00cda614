/*
 * Turns the runs of a study and the summaries of its cells into CSV text. Each table has one
 * function for its header and one for a row, and only the shared order of their columns ties a
 * value to its caption. A flag decides whether the optional detection column is there, so a file's
 * header and rows must all be given the same one; the whole-file functions settle it before they
 * write anything. The shard files extend the run columns and rows made here.
 */
#include "core/study/study_csv.h"

#include <algorithm>
#include <cmath>

#include "core/engine/result_texts.h"
#include "core/field/field_code.h"

namespace vornell {

namespace {

// Three decimals keep the shares to a thousandth of a percent; the text of a value never
// depends on the thread or machine that played its run.
QString decimal(double v) {
    return QString::number(v, 'f', 3);
}

// An undefined figure gives an empty field and a figure of nought gives 0, which lets figuresOfRow
// tell the two apart.
QString optional(const std::optional<int>& v) {
    return v ? QString::number(*v) : QString();
}

QString optional(const std::optional<double>& v) {
    return v ? decimal(*v) : QString();
}

QString detectionText(Detection d) {
    const std::string_view key = detectionKey(d);
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

// The figures the class file also holds stand under its names and in its forms: the
// organisation by its name, team and sprayer, the results' captions, whole numbers bare,
// the pesticide as the screen shows it, and the share swept floored as the debrief floors
// it. The organisation's key, as vornell-plan takes it, stands beside its name.
QStringList studyRunColumns(bool detection) {
    // The shard code finds columns by their place, counted from 0: the key at 1, the sight at 4,
    // the field code at 6, the clicks at 30. A column added, removed or moved here must change in
    // runRow, RunIndex::of and figuresOfRow too.
    QStringList columns{QStringLiteral("Organisation"),
                        QStringLiteral("Organisation key"),
                        QStringLiteral("Team"),
                        QStringLiteral("Dedicated sprayer"),
                        QStringLiteral("Sight - m"),
                        QStringLiteral("Field"),
                        QStringLiteral("Field code"),
                        QStringLiteral("Crew"),
                        QStringLiteral("Area searched - ha"),
                        QStringLiteral("Number of patches in searched area"),
                        QStringLiteral("Time taken - min"),
                        QStringLiteral("Patches found/sprayed"),
                        QStringLiteral("Patches sprayed outside search strip"),
                        QStringLiteral("Patches in search area found/sprayed %"),
                        QStringLiteral("Share found %"),
                        QStringLiteral("Time to search/spray 1 sq km - min"),
                        QStringLiteral("Time taken repositioning - min"),
                        QStringLiteral("Total time - min"),
                        QStringLiteral("Patch density - no/sq km"),
                        QStringLiteral("Pesticide required - l"),
                        QStringLiteral("Pesticide sprayed - l/sq km"),
                        QStringLiteral("Person-hours/sq km"),
                        QStringLiteral("Strip reached %"),
                        QStringLiteral("Strip swept %"),
                        QStringLiteral("Missed though seen"),
                        QStringLiteral("Missed though asked"),
                        QStringLiteral("Missed never seen"),
                        QStringLiteral("Seen"),
                        QStringLiteral("Ticks"),
                        QStringLiteral("Held"),
                        QStringLiteral("Clicks")};
    // The optional column goes last, at place 31, so the 31 before it keep their places with or
    // without it.
    if (detection) {
        columns << QStringLiteral("Detection");
    }
    return columns;
}

QStringList runRow(const StudyRunKey& key, const RunFigures& r, bool detection) {
    // The values follow studyRunColumns one for one, and the key's organisation must not be null.
    // With 2 of 3 patches found, the percentage as the results show it is 66 and the share after
    // it 66.667.
    QStringList row{
        QString::fromLatin1(key.cell.organisation->name),
        QString::fromLatin1(key.cell.organisation->key),
        QString::number(key.cell.organisation->selection.team),
        key.cell.organisation->selection.sprayer ? QStringLiteral("yes") : QStringLiteral("no"),
        QString::number(key.cell.sight),
        QString::number(key.field),
        QString::fromStdString(encodeFieldCode(key.seed)),
        crewName(key.crew),
        optional(r.areaHa),
        QString::number(r.patchesInStrip),
        QString::number(r.timeMin),
        QString::number(r.found),
        QString::number(r.foundOutside),
        optional(r.foundPercent),
        optional(r.share),
        optional(r.minutesPerSqKm),
        optional(r.reposMin),
        optional(r.totalMinPerSqKm),
        optional(r.densityPerSqKm),
        r.pesticideL ? generalForm(static_cast<float>(*r.pesticideL)) : QString(),
        optional(r.sprayedLPerSqKm),
        optional(r.personHoursPerSqKm),
        QString::number(r.reachedPercent),
        r.sweptPercent ? QString::number(static_cast<int>(std::floor(*r.sweptPercent))) : QString(),
        QString::number(r.missedSeen),
        QString::number(r.missedAsked),
        QString::number(r.missedUnseen),
        QString::number(r.seen),
        QString::number(r.ticks),
        QString::number(r.held ? 1 : 0),
        QString::number(r.clicks)};
    if (detection) {
        row << detectionText(key.cell.detection);
    }
    return row;
}

// An empty list gives false, and so does a part of a study that happens to hold only Sure runs.
bool namesDetection(const std::vector<StudyRunKey>& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [](const StudyRunKey& k) { return k.cell.detection != Detection::Sure; });
}

bool namesDetection(const std::vector<CellSummary>& cells) {
    return std::any_of(cells.begin(), cells.end(),
                       [](const CellSummary& c) { return c.cell.detection != Detection::Sure; });
}

QStringList summaryColumns(bool detection) {
    QStringList c{QStringLiteral("organisation"), QStringLiteral("sight_m")};
    if (detection) {
        c << QStringLiteral("detection");
    }
    c << QStringLiteral("crew") << QStringLiteral("runs");
    // Four columns for each figure, in the order of the SummaryFigure values. summaryRow goes
    // through s.figures from the first, so that list must keep the same order.
    for (int f = 0; f < kSummaryFigures; ++f) {
        const QString stem = QString::fromLatin1(summaryKey(static_cast<SummaryFigure>(f)));
        c << stem + QStringLiteral("_mean") << stem + QStringLiteral("_p10")
          << stem + QStringLiteral("_p90") << stem + QStringLiteral("_n");
    }
    return c;
}

QStringList summaryRow(const CellSummary& s, bool detection) {
    QStringList row{QString::fromLatin1(s.cell.organisation->key), QString::number(s.cell.sight)};
    if (detection) {
        row << detectionText(s.cell.detection);
    }
    row << crewName(s.crew) << QString::number(s.runs);
    for (const Spread& f : s.figures) {
        // A figure defined in no run of the cell leaves three empty fields and a count of 0: the
        // row keeps its width, and a missing mean is not read as 0.
        if (f.count > 0) {
            row << decimal(f.mean) << decimal(f.p10) << decimal(f.p90);
        } else {
            row << QString() << QString() << QString();
        }
        row << QString::number(f.count);
    }
    return row;
}

QByteArray runsCsv(const std::vector<StudyRunKey>& keys,
                   const std::vector<const RunFigures*>& figures) {
    // Taken from all the keys, finished or not, so a half-played study has the columns of the
    // complete one.
    const bool detection = namesDetection(keys);
    QByteArray out = QByteArray(kUtf8Bom) + csvRow(studyRunColumns(detection));
    // figures[i] belongs to keys[i], and the shorter list ends the loop. A null pointer leaves no
    // row, so a cancelled study gives a shorter file whose rows are still in order.
    for (std::size_t i = 0; i < keys.size() && i < figures.size(); ++i) {
        if (figures[i] != nullptr) {
            out += csvRow(runRow(keys[i], *figures[i], detection));
        }
    }
    return out;
}

QByteArray summaryCsv(const std::vector<CellSummary>& cells) {
    return summaryCsv(cells, namesDetection(cells));
}

QByteArray summaryCsv(const std::vector<CellSummary>& cells, bool detection) {
    QByteArray out = QByteArray(kUtf8Bom) + csvRow(summaryColumns(detection));
    for (const CellSummary& s : cells) {
        out += csvRow(summaryRow(s, detection));
    }
    return out;
}

}  // namespace vornell
