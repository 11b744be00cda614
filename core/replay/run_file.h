#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/engine/results.h"
#include "core/replay/script.h"
#include "core/session/safe_save.h"

namespace vornell {

// The run file's version; a file of another is refused.
inline constexpr int kRunFileVersion = 1;

// A run as its file keeps it: the script, and what the script states it plays to: the
// results as the results screen worked them out, the digest of the record at its end, and
// the digest of the whole run tick by tick.
struct RunFile {
    RunScript script;
    Results results;
    std::uint64_t record = 0;  // recordDigest of the record as the run ended
    std::uint64_t run = 0;     // RunDigest of the record and controls at every tick

    friend bool operator==(const RunFile&, const RunFile&) = default;
};

// The file of script's run: the script played headless to its end, and what it gave. None,
// with why in problem, when it does not play or never reached its results.
std::optional<RunFile> runFileOf(const RunScript& script, QString* problem = nullptr);

// The file's text, JSON:
//   {"format": "vornell-run", "version": 1, "script": {...the script...},
//    "results": {"areaHa": 30, "patchesInStrip": 9, "patchesSprayed": 7, "foundPercent": 77,
//                "elapsedMinutes": 14, "minutesPerSqKm": 47, "patchesOutside": 0,
//                "densityPerSqKm": 30, "pesticideL": 0.6, "reposMinutes": 3,
//                "totalMinutes": 50},
//    "record": "0123456789abcdef", "run": "0123456789abcdef"}
// A figure the results show as "-" is null.
QByteArray runFileText(const RunFile& run);

// What a run file's text says: the run, or why it is refused (problem empty exactly when
// run holds one). Refused: a text that is not a run file, a run file of another version,
// one cut short, one whose script cannot be read, and one whose script does not play to
// the results, record and run it states (the script was changed after it was saved).
struct RunFileReading {
    std::optional<RunFile> run;
    QString problem;
};
RunFileReading readRunFile(const QByteArray& text);

// Saves run to path through a temporary file that replaces the target only once complete.
std::optional<SaveProblem> saveRunFile(const QString& path, const RunFile& run);

// Reads the run file at path. The problem names the file and says why: it cannot be read,
// is too large to be a run file, or readRunFile refuses it.
RunFileReading openRunFile(const QString& path);

}  // namespace vornell
