#include "core/session/safe_save.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace vornell {

namespace {

// The problems that can be told before anything is written, in words a trainee can act on.
std::optional<QString> targetProblem(const QString& path) {
    if (path.isEmpty()) {
        return QCoreApplication::translate("vornell::SaveProblem", "no file was named");
    }
    const QFileInfo target(path);
    if (target.isDir()) {
        return QCoreApplication::translate("vornell::SaveProblem", "it is a folder, not a file");
    }
    if (target.exists() && !target.isFile()) {
        return QCoreApplication::translate("vornell::SaveProblem", "it is not an ordinary file");
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) {
        return QCoreApplication::translate("vornell::SaveProblem", "the folder %1 does not exist")
            .arg(folder.filePath());
    }
    if (!folder.isDir()) {
        return QCoreApplication::translate("vornell::SaveProblem", "%1 is not a folder")
            .arg(folder.filePath());
    }
    return std::nullopt;
}

// Why the device failed, in words: Qt's where it has any, else the system's. A write cut
// short by a full disk returns the part written with no error of Qt's set, leaving the
// reason in errno only.
QString deviceProblem(const QFileDevice& file) {
    if (file.error() != QFileDevice::NoError) {
        QString qt = file.errorString();
        if (!qt.isEmpty() && qt != QLatin1String("Unknown error")) {
            return qt;
        }
    }
    return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                      : QCoreApplication::translate("vornell::SaveProblem",
                                                    "the file took only part of the text");
}

// Writes every byte, going on after a write that took only part; nothing when all went.
std::optional<QString> writeAll(QFileDevice& file, const QByteArray& text) {
    qint64 written = 0;
    while (written < text.size()) {
        errno = 0;
        const qint64 n = file.write(text.constData() + written, text.size() - written);
        if (n <= 0) {
            return deviceProblem(file);
        }
        written += n;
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
    // The whole text is made first: a writer such as the PDF engine passes over a device
    // that takes only part of what it is given, so the device it writes to never refuses.
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    QString reason;
    if (!write(made, reason)) {
        return SaveProblem{path, reason.isEmpty() ? made.errorString() : reason};
    }
    // Never written in place: a device that is full or a folder that cannot take the
    // temporary file must fail before the old file is touched.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return SaveProblem{path, file.errorString()};
    }
    if (std::optional<QString> why = writeAll(file, made.data())) {
        file.cancelWriting();
        return SaveProblem{path, *why};
    }
    // The last of the text may still sit in the device's buffer: a full disk shows only
    // when it is written out, and commit alone has been seen to replace the old file with
    // an empty one then.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = deviceProblem(file);
        file.cancelWriting();
        return SaveProblem{path, why};
    }
    if (!file.commit()) {
        return SaveProblem{path, deviceProblem(file)};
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
