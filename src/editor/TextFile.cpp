#include "editor/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

QByteArray readAllChecked(QIODevice& device) {
    QByteArray all;
    char buffer[16384];
    for (;;) {
        const qint64 n = readChecked(device, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        all.append(buffer, n);
    }
    return all;
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        throw fileNotFound(path);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw fileAccessFailure(path, file.errorString());
    }
    return readAllChecked(file);
}

QList<QByteArray> splitLinesAtCr(const QByteArray& text) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype cr = text.indexOf('\r', start);
        if (cr < 0) {
            lines.append(text.mid(start));
            break;
        }
        lines.append(text.mid(start, cr - start));
        start = cr + 1;
        if (start < size && text[start] == '\n') {
            ++start;
        }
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
