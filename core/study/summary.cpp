/*
 * Condenses the figures of many runs into one spread per figure for each cell and crew. A run
 * handed to the accumulator is filed under its group, and each figure it defines joins that
 * group's list of values; the lists are reduced to count, mean and percentiles only when the
 * summaries are asked for. The same enumeration picks a figure's value, its column stem and its
 * heading, and also indexes the arrays.
 */
#include "core/study/summary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace vornell {

std::optional<double> quantile(std::vector<double> values, double q) {
    if (values.empty()) {
        return std::nullopt;
    }
    // Sorts the function's own copy, so the caller's order is kept.
    std::sort(values.begin(), values.end());
    // For 10, 20, 30, 40 and q 0.9 the rank is 2.7: t is 0.7 between 30 and 40, which gives 37. A
    // q outside 0..1 would index outside the values.
    const double rank = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // At q 1, or with a single value, below is already the last index, so above must stop there
    // too.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double t = rank - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * t;
}

Spread spreadOf(const std::vector<double>& values) {
    Spread s;
    s.count = static_cast<int>(values.size());
    // Leaves count 0 with zero figures, and keeps the division by count and the dereferenced
    // quantiles below from meeting an empty list.
    if (values.empty()) {
        return s;
    }
    s.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(s.count);
    s.p10 = *quantile(values, 0.1);
    s.p90 = *quantile(values, 0.9);
    return s;
}

const char* summaryKey(SummaryFigure f) {
    switch (f) {
        case SummaryFigure::Share:
            return "share_percent";
        case SummaryFigure::TotalMinPerSqKm:
            return "total_min_per_sq_km";
        case SummaryFigure::PersonHoursPerSqKm:
            return "person_hours_per_sq_km";
        case SummaryFigure::SprayedLPerSqKm:
            return "sprayed_l_per_sq_km";
        case SummaryFigure::TimeMin:
            return "time_min";
        case SummaryFigure::SweptPercent:
            return "swept_percent";
        case SummaryFigure::Found:
            return "found";
        case SummaryFigure::MissedSeen:
            return "missed_seen";
        case SummaryFigure::MissedUnseen:
            return "missed_unseen";
    }
    return "";
}

QString summaryHeading(SummaryFigure f) {
    switch (f) {
        case SummaryFigure::Share:
            return QStringLiteral("Found %");
        case SummaryFigure::TotalMinPerSqKm:
            return QStringLiteral("Total min/km²");
        case SummaryFigure::PersonHoursPerSqKm:
            return QStringLiteral("Person-hours/km²");
        case SummaryFigure::SprayedLPerSqKm:
            return QStringLiteral("Sprayed l/km²");
        case SummaryFigure::TimeMin:
            return QStringLiteral("Strip min");
        case SummaryFigure::SweptPercent:
            return QStringLiteral("Swept %");
        case SummaryFigure::Found:
            return QStringLiteral("Found");
        case SummaryFigure::MissedSeen:
            return QStringLiteral("Missed, seen");
        case SummaryFigure::MissedUnseen:
            return QStringLiteral("Missed, unseen");
    }
    return {};
}

std::optional<double> summaryValue(const RunFigures& r, SummaryFigure f) {
    switch (f) {
        case SummaryFigure::Share:
            return r.share;
        case SummaryFigure::TotalMinPerSqKm:
            // An undefined total stays none rather than 0, so it cannot pull the mean down.
            return r.totalMinPerSqKm ? std::optional<double>(*r.totalMinPerSqKm) : std::nullopt;
        case SummaryFigure::PersonHoursPerSqKm:
            return r.personHoursPerSqKm;
        case SummaryFigure::SprayedLPerSqKm:
            return r.sprayedLPerSqKm;
        case SummaryFigure::TimeMin:
            return r.timeMin;
        case SummaryFigure::SweptPercent:
            return r.sweptPercent;
        case SummaryFigure::Found:
            return r.found;
        case SummaryFigure::MissedSeen:
            return r.missedSeen;
        case SummaryFigure::MissedUnseen:
            return r.missedUnseen;
    }
    return std::nullopt;
}

void SummaryAccumulator::add(const StudyRunKey& key, const RunFigures* figures) {
    // The organisation is compared by address, so runs of one cell must point to the same object.
    const auto id = std::make_tuple(key.cell.organisation, key.cell.sight, key.cell.detection,
                                    static_cast<int>(key.crew));
    // The size before the push is the new group's position: the third distinct cell gets index 2.
    auto [it, added] = index_.try_emplace(id, groups_.size());
    if (added) {
        groups_.push_back({});
        groups_.back().summary.cell = key.cell;
        groups_.back().summary.crew = key.crew;
    }
    // Returns only after the group exists, so an unfinished run holds its cell's place without
    // counting as a run.
    if (figures == nullptr) {
        return;
    }
    Group& g = groups_[it->second];
    ++g.summary.runs;
    // Relies on the enumerators running from 0 to kSummaryFigures - 1; a new figure needs that
    // constant raised too. A figure's count can be lower than runs, as undefined values are
    // skipped.
    for (int f = 0; f < kSummaryFigures; ++f) {
        if (const std::optional<double> v = summaryValue(*figures, static_cast<SummaryFigure>(f))) {
            g.values[f].push_back(*v);
        }
    }
}

std::vector<CellSummary> SummaryAccumulator::summaries() const {
    std::vector<CellSummary> out;
    out.reserve(groups_.size());
    // Walks the groups, not the index, whose order depends on addresses.
    for (const Group& g : groups_) {
        CellSummary s = g.summary;
        for (int f = 0; f < kSummaryFigures; ++f) {
            s.figures[f] = spreadOf(g.values[f]);
        }
        out.push_back(s);
    }
    return out;
}

std::vector<CellSummary> summarise(const std::vector<StudyRunKey>& keys,
                                   const std::vector<const RunFigures*>& figures) {
    SummaryAccumulator summaries;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys beyond the end of figures count as unfinished runs.
        summaries.add(keys[i], i < figures.size() ? figures[i] : nullptr);
    }
    return summaries.summaries();
}

std::vector<const RunFigures*> finishedFigures(const StudyRunner& runner) {
    std::vector<const RunFigures*> out(runner.runs().size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = runner.figures(i);
    }
    return out;
}

}  // namespace vornell
