/*
 * Boils the figures of finished runs down to one row per organisation and sight, picks the
 * cheapest row that reaches a target share, and puts the pick into words. The work is a chain:
 * choiceRows() builds the rows, chooseCheapest() returns positions in them, and choiceSentence()
 * takes rows and positions together. The positions hold only for the vector they were found in, so
 * the rows must not be sorted or filtered between the last two calls. Nothing is remembered from
 * one call to the next.
 */
#include "core/study/choice.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>
#include <map>
#include <tuple>

namespace vornell {

namespace {

// The figures a row spreads, in the order of ChoiceRow's members.
constexpr int kChoiceFigures = 5;

// choiceRows() reads the spreads back by position, 0 to 4, so a change of order here needs the
// same change there. A figure the run does not define stays empty instead of becoming 0, which
// would pull the mean down.
std::array<std::optional<double>, kChoiceFigures> choiceValues(const RunFigures& r) {
    return {r.minutesPerSqKm ? std::optional<double>(*r.minutesPerSqKm) : std::nullopt,
            summaryValue(r, SummaryFigure::TotalMinPerSqKm),
            summaryValue(r, SummaryFigure::PersonHoursPerSqKm),
            summaryValue(r, SummaryFigure::SprayedLPerSqKm), summaryValue(r, SummaryFigure::Share)};
}

// v is already a percentage. Only the text is rounded: a mean of 79.96 reads 80.0 % and still
// misses a target of 80, since chooseCheapest() compares the unrounded value.
QString percentText(double v) {
    return QLocale().toString(v, 'f', 1) + QStringLiteral(" %");
}

QString cellName(const ChoiceRow& row) {
    return QCoreApplication::translate("vornell::Choice", "%1 at %2 m")
        .arg(QCoreApplication::translate("vornell::Organisation", row.cell.organisation->name))
        .arg(row.cell.sight);
}

QString crewHeading(CrewKind crew) {
    return crew == CrewKind::Perfect
               ? QCoreApplication::translate("vornell::Choice", "Perfect crew")
               : QCoreApplication::translate("vornell::Choice", "Typical crew");
}

// False on a full tie, which is what lets chooseCheapest() keep the earlier row. The total time
// breaks a tie only when both rows have one: at 4.0 person-hours each, 90 minutes beats 120, but a
// row without a total neither beats nor loses to the other.
bool cheaper(const ChoiceRow& a, const ChoiceRow& b) {
    if (a.personHoursPerSqKm.mean != b.personHoursPerSqKm.mean) {
        return a.personHoursPerSqKm.mean < b.personHoursPerSqKm.mean;
    }
    return a.totalMinPerSqKm.count > 0 && b.totalMinPerSqKm.count > 0 &&
           a.totalMinPerSqKm.mean < b.totalMinPerSqKm.mean;
}

}  // namespace

std::vector<ChoiceRow> choiceRows(const std::vector<StudyRunKey>& keys,
                                  const std::vector<const RunFigures*>& figures,
                                  const ChoiceScope& scope) {
    // The single values are held beside the row until the last run is in, because spreadOf() works
    // on the whole list.
    struct Group {
        ChoiceRow row;
        std::array<std::vector<double>, kChoiceFigures> values;
    };
    std::vector<Group> groups;
    // Maps to a position, not a pointer, as groups moves its elements when it grows. The rows come
    // out in the order of groups; the map's own order would follow the addresses of the
    // organisations.
    std::map<std::tuple<const StudyOrganisation*, int>, std::size_t> index;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const StudyRunKey& k = keys[i];
        // Crew and detection are the same for every run that gets past this test, so organisation
        // and sight are enough to tell the groups apart.
        if (k.crew != scope.crew || k.cell.detection != scope.detection ||
            (scope.sight && k.cell.sight != *scope.sight) ||
            (scope.classFieldOnly && k.field != 1)) {
            continue;
        }
        // A figures list shorter than keys reads as runs not finished. The test comes before the
        // group is made, so no row is made with 0 runs.
        const RunFigures* r = i < figures.size() ? figures[i] : nullptr;
        if (r == nullptr) {
            continue;
        }
        // groups.size() is the position the push_back below will fill if the pair is new; for a
        // known pair it is ignored.
        auto [it, added] =
            index.try_emplace(std::make_tuple(k.cell.organisation, k.cell.sight), groups.size());
        if (added) {
            groups.push_back({});
            groups.back().row.cell = k.cell;
            groups.back().row.crew = k.crew;
        }
        Group& g = groups[it->second];
        // Counts the run even if some of its figures are undefined, so a spread's count can be
        // lower than runs.
        ++g.row.runs;
        const auto values = choiceValues(*r);
        for (int f = 0; f < kChoiceFigures; ++f) {
            if (values[f]) {
                g.values[f].push_back(*values[f]);
            }
        }
    }
    std::vector<ChoiceRow> out;
    out.reserve(groups.size());
    for (Group& g : groups) {
        g.row.minutesPerSqKm = spreadOf(g.values[0]);
        g.row.totalMinPerSqKm = spreadOf(g.values[1]);
        g.row.personHoursPerSqKm = spreadOf(g.values[2]);
        g.row.sprayedLPerSqKm = spreadOf(g.values[3]);
        g.row.share = spreadOf(g.values[4]);
        out.push_back(g.row);
    }
    return out;
}

Choice chooseCheapest(const std::vector<ChoiceRow>& rows, double targetPercent) {
    Choice c;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChoiceRow& r = rows[i];
        // A row whose cost or share no run defines cannot be weighed.
        if (r.share.count == 0 || r.personHoursPerSqKm.count == 0) {
            continue;
        }
        // Both picks are made in one pass and can differ. With a target of 80, a row of mean 85,
        // 10th percentile 70 and 5 person-hours wins byMean, while one of mean 90, percentile 82
        // and 7 person-hours wins cautious.
        if (r.share.mean >= targetPercent && (!c.byMean || cheaper(r, rows[*c.byMean]))) {
            c.byMean = i;
        }
        if (r.share.p10 >= targetPercent && (!c.cautious || cheaper(r, rows[*c.cautious]))) {
            c.cautious = i;
        }
    }
    return c;
}

QString choiceSentence(const std::vector<ChoiceRow>& rows, const Choice& choice,
                       double targetPercent, CrewKind crew, int fields) {
    const QString target = percentText(targetPercent);
    const QString who = crewHeading(crew);
    if (rows.empty()) {
        return QCoreApplication::translate("vornell::Choice",
                                           "%1: no run of this crew has finished.")
            .arg(who);
    }
    if (!choice.byMean) {
        // With no row to recommend, the sentence names the one that found most. Cost plays no
        // part, so a row without person-hours counts too, and the first of equals stays.
        const ChoiceRow* most = nullptr;
        for (const ChoiceRow& r : rows) {
            if (r.share.count > 0 && (most == nullptr || r.share.mean > most->share.mean)) {
                most = &r;
            }
        }
        if (most == nullptr) {
            return QCoreApplication::translate(
                       "vornell::Choice",
                       "%1: no organisation reaches %2 of the strip's patches found.")
                .arg(who, target);
        }
        return QCoreApplication::translate(
                   "vornell::Choice",
                   "%1: no organisation reaches %2 of the strip's patches found; "
                   "the most found is %3 by %4.")
            .arg(who, target, percentText(most->share.mean), cellName(*most));
    }
    const ChoiceRow& best = rows[*choice.byMean];
    // The bracket opened before "it finds" is left open, and each way out below has to close it.
    // The second arg() call fills the markers the first one left, %3 to %5.
    QString s = QCoreApplication::translate(
                    "vornell::Choice",
                    "%1: %2, the fewest person-hours (%3 per km²) of those that find "
                    "%4 or more (it finds %5")
                    .arg(who, cellName(best))
                    .arg(QLocale().toString(best.personHoursPerSqKm.mean, 'f', 1), target,
                         percentText(best.share.mean));
    if (fields <= 1) {
        return s + QStringLiteral(").");
    }
    s += QCoreApplication::translate("vornell::Choice", " on average)");
    if (!choice.cautious) {
        return s +
               QCoreApplication::translate(
                   "vornell::Choice", "; none reaches %1 by its 10th percentile over the fields.")
                   .arg(target);
    }
    if (*choice.cautious == *choice.byMean) {
        return s + QCoreApplication::translate(
                       "vornell::Choice",
                       ", and reaches it by its 10th percentile over the fields as "
                       "well (%1).")
                       .arg(percentText(best.share.p10));
    }
    const ChoiceRow& safe = rows[*choice.cautious];
    return s + QCoreApplication::translate(
                   "vornell::Choice",
                   "; by the 10th percentile over the fields (the cautious choice), "
                   "%1 (10th percentile %2, %3 person-hours per km²).")
                   .arg(cellName(safe), percentText(safe.share.p10),
                        QLocale().toString(safe.personHoursPerSqKm.mean, 'f', 1));
}

}  // namespace vornell
