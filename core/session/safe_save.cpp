#include "core/session/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace vornell {

namespace {

// The problems that can be told before anything is written, in words a trainee can act on.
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
    if (!folder.exists()) {
        return QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    }
    if (!folder.isDir()) {
        return QStringLiteral("%1 is not a folder").arg(folder.filePath());
    }
    return std::nullopt;
}

}  // namespace

int removeLeftoverTemporaries(const QString& path) {
    const QFileInfo target(path);
    QDir folder = target.absoluteDir();
    // The name a save's temporary file has where the filesystem cannot keep it unnamed
    // until it is complete: the target's name and six letters or digits.
    static const QRegularExpression ours(QStringLiteral("^.+\\.(csv|pdf|png)\\.[A-Za-z0-9]{6}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression thisTarget(QStringLiteral("^") +
                                        QRegularExpression::escape(target.fileName()) +
                                        QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
    for (const QFileInfo& f : entries) {
        const QString name = f.fileName();
        if ((ours.match(name).hasMatch() || thisTarget.match(name).hasMatch()) &&
            folder.remove(name)) {
            ++removed;
        }
    }
    return removed;
}

std::optional<SaveProblem> saveReplacing(const QString& path, const Writer& write) {
    if (const std::optional<QString> why = targetProblem(path)) {
        return SaveProblem{path, *why};
    }
    // A save killed before it was complete may have left its temporary file behind.
    removeLeftoverTemporaries(path);
    // Never written in place: a device that is full or a folder that cannot take the
    // temporary file must fail before the old file is touched.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return SaveProblem{path, file.errorString()};
    }
    QString reason;
    if (!write(file, reason)) {
        file.cancelWriting();
        return SaveProblem{path, reason.isEmpty() ? file.errorString() : reason};
    }
    // The last of the text may still sit in the device's buffer: a full disk shows only
    // when it is written out, and commit alone has been seen to replace the old file with
    // an empty one then.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return SaveProblem{path, why};
    }
    if (!file.commit()) {
        return SaveProblem{path, file.errorString()};
    }
    return std::nullopt;
}

std::optional<SaveProblem> saveReplacing(const QString& path, const QByteArray& text) {
    return saveReplacing(path, [&text](QIODevice& out, QString& reason) {
        if (out.write(text) != text.size()) {
            reason = out.errorString();
            return false;
        }
        return true;
    });
}

ReadResult readExisting(const QString& path) {
    if (const std::optional<QString> why = targetProblem(path)) {
        return {{}, SaveProblem{path, *why}};
    }
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, SaveProblem{path, file.errorString()}};
    }
    ReadResult result{file.readAll(), std::nullopt};
    if (file.error() != QFileDevice::NoError) {
        result.problem = SaveProblem{path, file.errorString()};
    }
    return result;
}

}  // namespace vornell
