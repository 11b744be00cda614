#include "core/study/study_csv.h"

#include "core/field/field_code.h"

namespace vornell {

namespace {

// Three decimals keep the shares to a thousandth of a percent; the text of a value never
// depends on the thread or machine that played its run.
QString decimal(double v) {
    return QString::number(v, 'f', 3);
}

QString optional(const std::optional<int>& v) {
    return v ? QString::number(*v) : QString();
}

QString optional(const std::optional<double>& v) {
    return v ? decimal(*v) : QString();
}

}  // namespace

QStringList studyRunColumns() {
    return {QStringLiteral("organisation"),
            QStringLiteral("sight_m"),
            QStringLiteral("field"),
            QStringLiteral("field_code"),
            QStringLiteral("crew"),
            QStringLiteral("area_ha"),
            QStringLiteral("patches_in_strip"),
            QStringLiteral("time_min"),
            QStringLiteral("found"),
            QStringLiteral("found_outside"),
            QStringLiteral("found_percent"),
            QStringLiteral("share_percent"),
            QStringLiteral("min_per_sq_km"),
            QStringLiteral("repositioning_min"),
            QStringLiteral("total_min_per_sq_km"),
            QStringLiteral("density_per_sq_km"),
            QStringLiteral("pesticide_l"),
            QStringLiteral("sprayed_l_per_sq_km"),
            QStringLiteral("person_hours_per_sq_km"),
            QStringLiteral("swept_percent"),
            QStringLiteral("missed_seen"),
            QStringLiteral("missed_asked"),
            QStringLiteral("missed_unseen"),
            QStringLiteral("seen"),
            QStringLiteral("ticks"),
            QStringLiteral("held"),
            QStringLiteral("clicks")};
}

QStringList runRow(const StudyRunKey& key, const RunFigures& r) {
    return {QString::fromLatin1(key.cell.organisation->key),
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
            optional(r.pesticideL),
            optional(r.sprayedLPerSqKm),
            optional(r.personHoursPerSqKm),
            optional(r.sweptPercent),
            QString::number(r.missedSeen),
            QString::number(r.missedAsked),
            QString::number(r.missedUnseen),
            QString::number(r.seen),
            QString::number(r.ticks),
            QString::number(r.held ? 1 : 0),
            QString::number(r.clicks)};
}

QStringList summaryColumns() {
    QStringList c{QStringLiteral("organisation"), QStringLiteral("sight_m"), QStringLiteral("crew"),
                  QStringLiteral("runs")};
    for (int f = 0; f < kSummaryFigures; ++f) {
        const QString stem = QString::fromLatin1(summaryKey(static_cast<SummaryFigure>(f)));
        c << stem + QStringLiteral("_mean") << stem + QStringLiteral("_p10")
          << stem + QStringLiteral("_p90") << stem + QStringLiteral("_n");
    }
    return c;
}

QStringList summaryRow(const CellSummary& s) {
    QStringList row{QString::fromLatin1(s.cell.organisation->key), QString::number(s.cell.sight),
                    crewName(s.crew), QString::number(s.runs)};
    for (const Spread& f : s.figures) {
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
    QByteArray out = csvRow(studyRunColumns());
    for (std::size_t i = 0; i < keys.size() && i < figures.size(); ++i) {
        if (figures[i] != nullptr) {
            out += csvRow(runRow(keys[i], *figures[i]));
        }
    }
    return out;
}

QByteArray summaryCsv(const std::vector<CellSummary>& cells) {
    QByteArray out = csvRow(summaryColumns());
    for (const CellSummary& s : cells) {
        out += csvRow(summaryRow(s));
    }
    return out;
}

}  // namespace vornell
