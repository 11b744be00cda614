#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace vornell {

// Why a file could not be saved.
struct SaveProblem {
    QString file;    // the target, as chosen
    QString reason;  // "No space left on device", "it is a folder", ...
};

// Writes a file so that it is never left half-written: the text goes to a temporary file
// in the target's folder, which replaces the target only once the whole text is on disk. A
// failure leaves any old file as it was. write puts the text on the device it is given and
// returns false (with its reason) when it could not.
using Writer = std::function<bool(QIODevice& out, QString& reason)>;
std::optional<SaveProblem> saveReplacing(const QString& path, const Writer& write);

// Removes from the target's folder what saves that were killed before they were complete
// left there: files named like a temporary file of a save, a target's name and a dot and
// six letters or digits, where the target is a .csv, .pdf or .png file or this one. A
// save does so before it writes. Returns how many it removed.
int removeLeftoverTemporaries(const QString& path);

// The same for a text already made.
std::optional<SaveProblem> saveReplacing(const QString& path, const QByteArray& text);

// What the target holds now: empty when there is no such file; a problem when it cannot be
// read (or is not a file).
struct ReadResult {
    QByteArray text;
    std::optional<SaveProblem> problem;
};
ReadResult readExisting(const QString& path);

}  // namespace vornell
