#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/study/study.h"

namespace vornell {

// The I-th (from 1) of N equal parts of a study's runs in their stable order.
struct StudyShard {
    int index = 1;
    int count = 1;
};

// The runs [first, end) of shard s of a study of total runs: the parts differ by one run at
// most, and together hold every run once.
struct RunRange {
    std::size_t first = 0;
    std::size_t end = 0;
};
RunRange shardRange(std::size_t total, StudyShard s);

// The arguments that decide a study's runs, in one canonical form that reads back to the
// same plan, and the study's identity: the first 16 hexadecimal digits of their SHA-256.
std::vector<std::string> studyArguments(const StudyPlan& plan);
std::string studyIdentity(const StudyPlan& plan);

// A file of --output is a runs CSV of the shard's runs with two more columns at the end: the
// share of the strip swept unrounded (the runs' "Strip swept %" is floored, and a summary
// made again from the runs needs the figure itself) and the study's identity. Beside it,
// FILE.json names the study, its arguments and the shard. The file grows in FILE.part and
// takes its name once every run is in it.
// With detection (namesDetection of the study) the runs CSV's columns end with Detection.
QStringList outputColumns(bool detection = false);
QByteArray outputRow(const StudyRunKey& key, const RunFigures& figures, const std::string& identity,
                     bool detection = false);

// What writing or merging came to: the exit status (0 done, 1 could not write, 2 refused)
// and, unless done, why.
struct StudyFileOutcome {
    int exitCode = 0;
    std::string message;
};

// Plays shard s of plan into path, resuming from the runs already in path.part when they
// are this study's. progress is told of the runs done after each run written.
StudyFileOutcome writeStudyOutput(const StudyPlan& plan, StudyShard s, const std::string& path,
                                  int threads,
                                  const std::function<void(int done, int total)>& progress);

// The runs of the files of --output given, checked to be every run of one study exactly once,
// written to out as the unsharded study's runs CSV, or its summary made from the runs.
StudyFileOutcome mergeStudyOutputs(const std::vector<std::string>& paths, bool summary,
                                   std::FILE* out);

}  // namespace vornell
