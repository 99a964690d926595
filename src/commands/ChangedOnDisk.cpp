// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ChangedOnDisk.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "commands/Editor.h"
#include "core/FileDigest.h"
#include "core/Texts.h"

namespace {

QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

void remember(KnownFile& known, const QString& path, const QByteArray& digest) {
    known.path = cleanAbsolute(path);
    known.digest = digest;
}

bool mayOverwrite(Editor& editor, const KnownFile& known, const QString& path) {
    if (known.path.isEmpty() || cleanAbsolute(path) != known.path) {
        return true;  // another file: the dialog's own overwrite question was enough
    }
    // Bytes, not times: a file that was only touched keeps its bytes and asks nothing.
    const std::optional<QByteArray> now = digestOfFile(path);
    if (now && *now == known.digest) {
        return true;
    }
    const QString text = texts::changedOnDisk.pick(editor.sprache).arg(QFileInfo(path).fileName());
    return editor.message(text, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes;
}
