#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/study/summary.h"

namespace vornell {

// What the Planner's "Choose" tab sets side by side for one organisation at one sight, by
// one crew: the spread of each figure over the runs counted (every field of the study, or
// the class's field alone), as the summary spreads them.
struct ChoiceRow {
    StudyCell cell;
    CrewKind crew = CrewKind::Typical;
    int runs = 0;
    Spread minutesPerSqKm;      // the strip's own minutes per km², repositioning left out
    Spread totalMinPerSqKm;     // the summary's total_min_per_sq_km
    Spread personHoursPerSqKm;  // the summary's person_hours_per_sq_km
    Spread sprayedLPerSqKm;     // the summary's sprayed_l_per_sq_km
    Spread share;               // the summary's share_percent
};

// Which runs a choice counts.
struct ChoiceScope {
    CrewKind crew = CrewKind::Typical;
    std::optional<int> sight;     // one sight, or every sight of the study
    bool classFieldOnly = false;  // field 1, the master's own, alone
    // One detection: the shares of different detections are not one choice's.
    Detection detection = Detection::Sure;
};

// The rows of the finished runs (none for a run not finished) in scope, in the order of
// the study's cells; a cell none of whose counted runs has finished is left out.
std::vector<ChoiceRow> choiceRows(const std::vector<StudyRunKey>& keys,
                                  const std::vector<const RunFigures*>& figures,
                                  const ChoiceScope& scope);

// The cheapest rows that reach a target share found: cheapest is the fewest person-hours
// per km² by their mean (a tie goes to the shorter total time per km², then to the
// earlier row). byMean reaches the target by its mean share, cautious by its 10th
// percentile. Indices into the rows; none where no row reaches the target.
struct Choice {
    std::optional<std::size_t> byMean;
    std::optional<std::size_t> cautious;
};

Choice chooseCheapest(const std::vector<ChoiceRow>& rows, double targetPercent);

// One sentence that says what the choice recommends and why, for the crew of the rows;
// fields is how many fields each row counts (on one field the cautious choice says
// nothing the mean does not).
QString choiceSentence(const std::vector<ChoiceRow>& rows, const Choice& choice,
                       double targetPercent, CrewKind crew, int fields);

}  // namespace vornell
