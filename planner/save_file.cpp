#include "planner/save_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace vornell {

namespace {

// What can be told before anything is written, in words a user can act on.
std::optional<QString> targetProblem(const QString& path) {
    if (path.isEmpty()) {
        return QStringLiteral("no file was named");
    }
    const QFileInfo target(path);
    if (target.isDir()) {
        return QStringLiteral("it is a folder, not a file");
    }
    if (target.exists() && !target.isFile()) {
        return QStringLiteral("it is not an ordinary file");
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        return QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> saveReplacing(const QString& path, const FileWriter& write) {
    if (std::optional<QString> why = targetProblem(path)) {
        return why;
    }
    QSaveFile file(path);
    // Never written in place: a folder that cannot take the temporary file fails before
    // the old file is touched.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    QString reason;
    if (!write(file, reason)) {
        file.cancelWriting();
        return reason.isEmpty() ? file.errorString() : reason;
    }
    if (file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

}  // namespace vornell
