#include "core/TextFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "core/Texts.h"

Failure fileNotFound(const QString& path) {
    return Failure::of(Failure::FileNotFound,
                       QStringLiteral("File not found (%1)").arg(QFileInfo(path).fileName()));
}

Failure fileAccessFailure(const QString& path, const QString& reason) {
    return Failure::of(Failure::PathFileAccess,
                       QStringLiteral("%1 (%2)").arg(reason, QFileInfo(path).fileName()));
}

Failure fileAccessFailure(const QString& path, const Bilingual& reason) {
    const QString name = QFileInfo(path).fileName();
    return Failure::of(Failure::PathFileAccess, QStringLiteral("%1 (%2)").arg(reason.en, name),
                       QStringLiteral("%1 (%2)").arg(reason.de, name));
}

bool existsAsOtherThanFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

qint64 readChecked(QIODevice& device, char* buffer, qint64 size) {
    const qint64 n = device.read(buffer, size);
    if (n < 0) {
        throw Failure::of(Failure::PathFileAccess, device.errorString());
    }
    return n;
}

void openForReading(QFile& file) {
    const QString path = file.fileName();
    if (!file.exists()) {
        throw fileNotFound(path);
    }
    // Checked before the file is opened: opening a pipe waits for a writer.
    if (!QFileInfo(path).isFile()) {
        throw fileAccessFailure(path, texts::notARegularFile);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw fileAccessFailure(path, file.errorString());
    }
}

namespace {

// Writes and flushes the bytes; the system's number of the failure (errno) when a write
// was cut short, 0 when it reported none, nothing when every byte went out.
std::optional<int> writeAll(QSaveFile& file, const QByteArray& bytes) {
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        return errno;
    }
    errno = 0;
    if (!file.flush()) {
        return errno;
    }
    if (file.error() != QFileDevice::NoError) {
        return 0;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> writeAndCommit(QSaveFile& file, const QByteArray& bytes) {
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (const std::optional<int> systemError = writeAll(file, bytes)) {
        // After a write that the disk cut short, Qt names no reason ("Unknown error"), where
        // it says "No space left on device" when not a single byte could be written. The
        // system's reason is taken then, and a short write without any is one onto a full
        // disk.
        QString reason = file.errorString();
        if (file.error() != QFileDevice::ResourceError) {
            if (*systemError != 0) {
                reason = qt_error_string(*systemError);
            } else if (reason == QBuffer().errorString()) {  // Qt's "Unknown error"
                reason = qt_error_string(ENOSPC);
            }
        }
        file.cancelWriting();
        file.commit();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

void writeFileSafely(const QString& path, const QByteArray& bytes) {
    // A folder, a pipe or a device is never written: the temporary file would take the place
    // of a pipe, and a device node would be replaced by a file.
    if (existsAsOtherThanFile(path)) {
        throw fileAccessFailure(path, texts::notARegularFile);
    }
    QSaveFile file(path);
    if (const std::optional<QString> reason = writeAndCommit(file, bytes)) {
        throw fileAccessFailure(path, *reason);
    }
}
