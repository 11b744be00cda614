#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/session/safe_save.h"

namespace vornell {

// Every finished run of every session on this computer, kept in the user's own data folder
// the moment its results open, so that closing the program, a crash or a power cut loses
// none: the class file's rows, under its header. The file is replaced whole on every change
// (a temporary file beside it, renamed over it), so it holds either the old rows or the new,
// never half a row; a lock file keeps two programs at once from losing each other's rows.
// Beside it, a small file names the runs that were also saved to a file of the trainee's
// choosing.

// The kept runs' file and the saved marks' file in folder.
QString keptRunsFile(const QString& folder);
QString savedMarksFile(const QString& folder);

// Adds row (a class file row, its line ending included) at the end of the kept runs, or,
// when replacing is given and the file holds that row, puts row in its place. The folder is
// made when it does not exist yet.
std::optional<SaveProblem> keepRow(const QString& folder, const QByteArray& row,
                                   const QByteArray& replacing = {});

// A run by what names it among every session's: when it finished, its number in its
// session and its field code (the class file's columns "Finished", "Run", "Field code").
QString runKey(const QStringList& header, const QStringList& fields);

// Notes that the runs of these keys were saved to a file of the trainee's choosing.
std::optional<SaveProblem> markSaved(const QString& folder, const std::vector<QString>& keys);

// The file beside them that holds each kept run's script, by its key.
QString keptScriptsFile(const QString& folder);

// Keeps script (a script's text, one line) for the run of key; a script kept for the key
// before is kept no longer.
std::optional<SaveProblem> keepScript(const QString& folder, const QString& key,
                                      const QByteArray& script);

// Every kept script by its run's key.
std::map<QString, QByteArray> readKeptScripts(const QString& folder);

// The kept runs as the file holds them: the header's fields and every row's, oldest first,
// and the keys of the runs saved to a file too.
struct KeptRuns {
    QStringList header;
    std::vector<QStringList> rows;
    std::set<QString> saved;
    std::optional<SaveProblem> problem;
};
KeptRuns readKeptRuns(const QString& folder);

}  // namespace vornell
