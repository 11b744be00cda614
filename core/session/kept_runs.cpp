#include "core/session/kept_runs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include "core/base/csv.h"
#include "core/session/csv.h"

namespace vornell {

namespace {

// Long enough for the slowest disk to replace a file of a few thousand rows; a lock left
// by a killed program is taken over once it is older.
constexpr int kLockWaitMs = 10000;

// Takes the folder's lock, making the folder first; a problem when neither can be done.
std::optional<SaveProblem> lockFolder(const QString& folder, QLockFile& lock, const QString& file) {
    if (!QDir().mkpath(folder)) {
        return SaveProblem{file, QCoreApplication::translate("vornell::SaveProblem",
                                                             "the folder %1 could not be made")
                                     .arg(QDir::toNativeSeparators(folder))};
    }
    lock.setStaleLockTime(kLockWaitMs);
    if (!lock.tryLock(kLockWaitMs)) {
        return SaveProblem{file, QCoreApplication::translate("vornell::SaveProblem",
                                                             "another Vornell holds its lock")};
    }
    return std::nullopt;
}

// Reads the file at path under the folder's lock and hands its text to change, which saves
// what it makes of it: every change of the kept files goes so, so that two programs at once
// never write over each other's rows.
template <typename Change>
std::optional<SaveProblem> changeLocked(const QString& folder, const QString& path, Change change) {
    QLockFile lock(QDir(folder).filePath(QStringLiteral("runs.lock")));
    if (std::optional<SaveProblem> problem = lockFolder(folder, lock, path)) {
        return problem;
    }
    const ReadResult old = readExisting(path);
    if (old.problem) {
        return old.problem;
    }
    return change(old.text);
}

int columnOf(const QStringList& header, const char* name) {
    return static_cast<int>(header.indexOf(QLatin1String(name)));
}

}  // namespace

QString keptRunsFile(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("runs.csv"));
}

QString savedMarksFile(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("saved-runs.txt"));
}

std::optional<SaveProblem> keepRow(const QString& folder, const QByteArray& row,
                                   const QByteArray& replacing) {
    const QString path = keptRunsFile(folder);
    return changeLocked(folder, path, [&](const QByteArray& old) -> std::optional<SaveProblem> {
        const qsizetype at = replacing.isEmpty() ? -1 : old.lastIndexOf(replacing);
        if (at >= 0) {
            QByteArray text = old;
            text.replace(at, replacing.size(), row);
            return saveReplacing(path, text);
        }
        std::optional<QByteArray> text = withRowsAdded(old, {row});
        if (!text) {
            // An earlier Vornell's rows, fewer columns, carried on under today's header.
            if (const std::optional<QByteArray> widened = widenedRunsFile(old)) {
                text = withRowsAdded(*widened, {row});
            }
        }
        if (!text) {
            // Rows of another shape (an older program's columns) are kept as they are, beside,
            // and the file starts again under the header of now.
            for (int n = 1; n < 1000; ++n) {
                const QString aside =
                    QDir(folder).filePath(QStringLiteral("runs-older-%1.csv").arg(n));
                if (!QFile::exists(aside)) {
                    if (!QFile::rename(path, aside)) {
                        break;
                    }
                    return saveReplacing(path, *withRowsAdded({}, {row}));
                }
            }
            return SaveProblem{
                path, QCoreApplication::translate("vornell::SaveProblem",
                                                  "it does not start with the runs' header")};
        }
        return saveReplacing(path, *text);
    });
}

QString runKey(const QStringList& header, const QStringList& fields) {
    QStringList key;
    for (const char* name : {"Finished", "Run", "Field code"}) {
        const int i = columnOf(header, name);
        key.push_back(i >= 0 && i < fields.size() ? fields[i] : QString());
    }
    return key.join(QLatin1Char(' '));
}

std::optional<SaveProblem> markSaved(const QString& folder, const std::vector<QString>& keys) {
    const QString path = savedMarksFile(folder);
    return changeLocked(folder, path, [&](const QByteArray& old) -> std::optional<SaveProblem> {
        QByteArray text = old;
        for (const QString& key : keys) {
            text += key.toUtf8() + '\n';
        }
        return saveReplacing(path, text);
    });
}

QString keptScriptsFile(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("run-scripts.txt"));
}

// One line per run: its key, a tab, and its script's text (compact JSON, no line break).
std::optional<SaveProblem> keepScript(const QString& folder, const QString& key,
                                      const QByteArray& script) {
    const QString path = keptScriptsFile(folder);
    return changeLocked(folder, path, [&](const QByteArray& old) -> std::optional<SaveProblem> {
        const QByteArray head = key.toUtf8() + '\t';
        QByteArray text;
        for (const QByteArray& line : old.split('\n')) {
            if (!line.isEmpty() && !line.startsWith(head)) {
                text += line + '\n';
            }
        }
        QByteArray one = script;
        one.replace('\n', ' ');
        text += head + one + '\n';
        return saveReplacing(path, text);
    });
}

std::map<QString, QByteArray> readKeptScripts(const QString& folder) {
    std::map<QString, QByteArray> scripts;
    const ReadResult kept = readExisting(keptScriptsFile(folder));
    for (const QByteArray& line : kept.text.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0) {
            scripts[QString::fromUtf8(line.left(tab))] = line.mid(tab + 1);
        }
    }
    return scripts;
}

KeptRuns readKeptRuns(const QString& folder) {
    KeptRuns kept;
    const ReadResult runs = readExisting(keptRunsFile(folder));
    if (runs.problem) {
        kept.problem = runs.problem;
        return kept;
    }
    std::vector<QStringList> records = csvRecords(runs.text);
    if (!records.empty()) {
        kept.header = records.front();
        kept.rows.assign(records.begin() + 1, records.end());
    }
    const ReadResult marks = readExisting(savedMarksFile(folder));
    for (const QByteArray& line : marks.text.split('\n')) {
        if (!line.isEmpty()) {
            kept.saved.insert(QString::fromUtf8(line));
        }
    }
    return kept;
}

}  // namespace vornell
