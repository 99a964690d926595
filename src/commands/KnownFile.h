// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A file as the editor last read or wrote it: where, and the SHA-256 of those bytes.
struct KnownFile {
    QString path;  // absolute and clean; empty: none
    QByteArray digest;
};

// Records the bytes just read from or written to `path`.
void remember(KnownFile& known, const QString& path, const QByteArray& digest);

// Whether `path` is the known file and another program changed, removed or replaced it since.
bool changedSince(const KnownFile& known, const QString& path);
