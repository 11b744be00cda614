#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace vornell {

// Writes a file so that it is never left half-written: everything goes to a temporary file
// in the target's folder, which replaces the target only once it is complete. A failure
// leaves any old file as it was and says why. write puts the content on the device and
// returns false, with its reason, when it could not.
using FileWriter = std::function<bool(QIODevice& out, QString& reason)>;
std::optional<QString> saveReplacing(const QString& path, const FileWriter& write);

}  // namespace vornell
