#pragma once

#include <functional>

#include "core/study/study.h"

namespace vornell {

// The run at place i of plan's rows (0 <= i < studyRunCount), worked out from the place
// alone, so that a study of any size need not hold its keys: by cell, then field, then
// crew, as studyRuns lists them.
std::size_t studyRunCount(const StudyPlan& plan, const std::vector<StudyCell>& cells);
StudyRunKey studyRunAt(const StudyPlan& plan, const std::vector<StudyCell>& cells, std::size_t i);

// Plays plan in a pool of threads and hands each run's figures to row on the calling
// thread in the study's row order, as soon as every run before it is done. At most window
// runs are played ahead of the last one handed on, so what the study holds does not grow
// with its size and the first rows come while the rest still play. progress(done, total)
// is called on the calling thread now and then. row returning false stops the study (the
// runs under way finish, no more start). The figures are those of StudyRunner: they
// depend on the plan alone.
struct StudyStream {
    std::function<bool(const StudyRunKey&, const RunFigures&)> row;
    std::function<void(std::size_t done, std::size_t total)> progress;
    int threads = 1;
    std::size_t window = 0;  // 0: 32 runs a thread
};
void playStudyInOrder(const StudyPlan& plan, const StudyStream& stream);

}  // namespace vornell
