// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

// SHA-256 digests of a file's bytes, by which the editor tells whether a file it read or
// wrote has been changed by another program since.

QByteArray digestOfBytes(const QByteArray& bytes);
// Reads the open device from its start to its end; nothing when a read fails.
std::optional<QByteArray> digestOfDevice(QIODevice& device);
// The file as it stands now; nothing when it is missing, not a plain file, or unreadable.
std::optional<QByteArray> digestOfFile(const QString& path);
