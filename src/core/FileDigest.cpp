// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileDigest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QByteArray digestOfBytes(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<QByteArray> digestOfDevice(QIODevice& device) {
    if (!device.seek(0)) {
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // In chunks: the memory stays the same whatever the file's size.
    if (!hash.addData(&device)) {
        return std::nullopt;
    }
    return hash.result();
}

std::optional<QByteArray> digestOfFile(const QString& path) {
    // Checked first: a pipe or a device could block or never end.
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return digestOfDevice(file);
}
