// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <optional>

// The one way every reader of the program opens and reads a file: opened once, never
// waiting on a pipe, every read checked and a failure reported as a Failure that names the
// file and the system's cause.

// A plain file open for reading, on the one descriptor that was checked. Only plain files
// count: a pipe or a device (/dev/zero) could block or never end. Throws Failure 53 when the
// file does not exist (a link to nothing included), 75 for a folder, a pipe or a device, and
// 75 with the system's cause when it cannot be opened.
class FileForReading : public QFile {
public:
    explicit FileForReading(const QString& path);
    // The path it was opened by, as a QFile opened by name gives it.
    QString fileName() const override;

private:
    QString path_;
};

// Reads at most `size` bytes of an open device into `buffer`: the number read, 0 at its end.
// Throws Failure (path/file access) with the system's cause when the read fails.
qint64 readChecked(QIODevice& device, char* buffer, qint64 size);

// The next bytes of an open device, at most `size` of them (fewer at its end), in checked
// reads. Throws as readChecked.
QByteArray readAtMost(QIODevice& device, qint64 size);

// The next bytes of an open file, at most `size` of them, left for the reads that follow: a
// look at its head before it is read. Throws as readChecked when the look ends before the
// file's size says it can (a failed read, which QIODevice::peek does not tell).
QByteArray peekChecked(QFile& file, qint64 size);

// The rest of an open device in checked chunks; nothing when it holds more than `max`
// bytes, which a file's size tells before anything is read (and a file that grows while it
// is read, once it has). Throws as readChecked, so that nothing half-read is ever used.
std::optional<QByteArray> readWhole(QIODevice& device, qint64 max);
