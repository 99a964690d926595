#include "core/TextFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/LineReader.h"

Failure fileNotFound(const QString& path) {
    return Failure::of(Failure::FileNotFound,
                       QStringLiteral("File not found (%1)").arg(QFileInfo(path).fileName()));
}

Failure fileAccessFailure(const QString& path, const QString& reason) {
    return Failure::of(Failure::PathFileAccess,
                       QStringLiteral("%1 (%2)").arg(reason, QFileInfo(path).fileName()));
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
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw fileAccessFailure(path, file.errorString());
    }
}

QList<QByteArray> splitLinesAtCr(const QByteArray& text) {
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    QList<QByteArray> lines;
    QByteArray line;
    while (reader.next(line)) {
        lines.append(line);
    }
    return lines;
}

std::optional<QString> writeAndCommit(QSaveFile& file, const QByteArray& bytes) {
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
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
    QSaveFile file(path);
    if (const std::optional<QString> reason = writeAndCommit(file, bytes)) {
        throw fileAccessFailure(path, *reason);
    }
}
