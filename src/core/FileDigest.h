// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QIODevice>
#include <QString>
#include <optional>

#include "core/Failure.h"

// SHA-256 digests of a file's bytes, by which the editor tells whether a file it read or
// wrote has been changed by another program since.

QByteArray digestOfBytes(const QByteArray& bytes);
// Reads the open device from its start to its end; nothing when a read fails.
std::optional<QByteArray> digestOfDevice(QIODevice& device);
// The file as it stands now; nothing when it is missing, not a plain file, or unreadable.
std::optional<QByteArray> digestOfFile(const QString& path);

// Reads through to an open device and takes the digest of every byte that passes, so that a
// reader that reads a file to its end leaves its digest without a second read. A failed read
// of the device fails here too; `failure()` then holds what the device's checked read threw.
class DigestingDevice : public QIODevice {
public:
    explicit DigestingDevice(QIODevice& device);
    bool isSequential() const override { return true; }
    // The digest of the bytes read so far.
    QByteArray digest() const { return hash_.result(); }
    const std::optional<Failure>& failure() const { return failure_; }

protected:
    qint64 readData(char* data, qint64 max) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& device_;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    std::optional<Failure> failure_;
};

// The digest of every byte of a DigestingDevice's file: the rest read through it to its end;
// nothing when a read fails.
std::optional<QByteArray> digestOfRest(DigestingDevice& device);
