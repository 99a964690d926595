// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/KnownFile.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "core/FileDigest.h"

namespace {

QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

void remember(KnownFile& known, const QString& path, const QByteArray& digest) {
    known.path = cleanAbsolute(path);
    known.digest = digest;
}

bool changedSince(const KnownFile& known, const QString& path) {
    if (known.path.isEmpty() || cleanAbsolute(path) != known.path) {
        return false;  // another file: the dialog's own overwrite question was enough
    }
    // Bytes, not times: a file that was only touched keeps its bytes.
    const std::optional<QByteArray> now = digestOfFile(path);
    return !now || *now != known.digest;
}
