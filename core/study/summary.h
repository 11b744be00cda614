#pragma once

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "core/study/study.h"

namespace vornell {

// A figure's spread over the fields of a cell: its mean and the band from the 10th to the
// 90th percentile, over the runs where the figure is defined (count of them).
struct Spread {
    int count = 0;
    double mean = 0;
    double p10 = 0;
    double p90 = 0;
};

// The q-th quantile (0..1) of values, linear between the two nearest ranks: the value at
// rank q x (n - 1) counted from 0. Values need not be sorted. None for no values.
std::optional<double> quantile(std::vector<double> values, double q);

Spread spreadOf(const std::vector<double>& values);

// The figures a cell's summary spreads.
enum class SummaryFigure {
    Share,               // share of the strip's patches found, percent
    TotalMinPerSqKm,     // total minutes per km², repositioning included
    PersonHoursPerSqKm,  // person-hours per km²
    SprayedLPerSqKm,     // pesticide sprayed per km², litres
    TimeMin,             // minutes the strip took
    SweptPercent,        // share of the strip swept
    Found,               // patches found
    MissedSeen,          // missed though seen
    MissedUnseen,        // missed never seen
};
inline constexpr int kSummaryFigures = 9;

// The column stem of a figure ("share_percent") and its heading in the window.
const char* summaryKey(SummaryFigure f);
QString summaryHeading(SummaryFigure f);

// A figure of one run as the summary counts it; none where it is undefined.
std::optional<double> summaryValue(const RunFigures& r, SummaryFigure f);

// One cell and crew over the fields that have finished.
struct CellSummary {
    StudyCell cell;
    CrewKind crew = CrewKind::Typical;
    int runs = 0;
    std::array<Spread, kSummaryFigures> figures{};
    const Spread& of(SummaryFigure f) const { return figures[static_cast<int>(f)]; }
};

// The summaries of runs handed in one by one, in the study's order: each cell keeps its
// runs' values of the figures it spreads, nothing else of a run.
class SummaryAccumulator {
  public:
    // A run of the study, with its figures, or none for a run that has not finished (its
    // cell still has its place in the order).
    void add(const StudyRunKey& key, const RunFigures* figures);
    std::vector<CellSummary> summaries() const;

  private:
    struct Group {
        CellSummary summary;
        std::array<std::vector<double>, kSummaryFigures> values;
    };
    std::vector<Group> groups_;
    std::map<std::tuple<const StudyOrganisation*, int, Detection, int>, std::size_t> index_;
};

// The summary of every cell and crew of the runs given (keys with their figures, none for
// a run not finished), in the order of the runs' first rows.
std::vector<CellSummary> summarise(const std::vector<StudyRunKey>& keys,
                                   const std::vector<const RunFigures*>& figures);

// The finished runs of a runner, in order, none for those that have not.
std::vector<const RunFigures*> finishedFigures(const StudyRunner& runner);

}  // namespace vornell
