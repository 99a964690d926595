// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileDigest.h"

#include "core/Failure.h"
#include "core/FileRead.h"

QByteArray digestOfBytes(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<QByteArray> digestOfDevice(QIODevice& device) {
    if (!device.seek(0)) {
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // In chunks: the memory stays the same whatever the file's size.
    char chunk[65536];
    try {
        while (const qint64 n = readChecked(device, chunk, sizeof chunk)) {
            hash.addData(QByteArrayView(chunk, n));
        }
    } catch (const Failure&) {
        return std::nullopt;
    }
    return hash.result();
}

std::optional<QByteArray> digestOfFile(const QString& path) {
    try {
        FileForReading file(path);
        return digestOfDevice(file);
    } catch (const Failure&) {
        return std::nullopt;  // missing, not a plain file, or unreadable
    }
}

std::optional<QByteArray> digestOfRest(DigestingDevice& device) {
    char chunk[65536];
    try {
        while (readChecked(device, chunk, sizeof chunk) > 0) {
        }
    } catch (const Failure&) {
        return std::nullopt;
    }
    return device.digest();
}

DigestingDevice::DigestingDevice(QIODevice& device) : device_(device) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 DigestingDevice::readData(char* data, qint64 max) {
    try {
        const qint64 n = readChecked(device_, data, max);
        hash_.addData(QByteArrayView(data, n));
        return n;
    } catch (const Failure& failure) {
        // Kept whole, with the file it names; the reader above sees a failed read.
        failure_ = failure;
        setErrorString(failure.description);
        return -1;
    }
}
