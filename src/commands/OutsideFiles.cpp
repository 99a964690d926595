// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/OutsideFiles.h"

#include <optional>

#include "commands/Editor.h"
#include "commands/IconFileCommands.h"
#include "commands/ListCommands.h"
#include "commands/Report.h"
#include "core/Failure.h"
#include "core/FileRead.h"
#include "core/Texts.h"

void openFileFromOutside(Editor& editor, const QString& path) {
    // Opened before anything else, and once: nothing is asked about a file that cannot be
    // opened, and what was opened is what is read.
    std::optional<FileForReading> file;
    try {
        file.emplace(path);
    } catch (const Failure& failure) {
        reportFailure(editor, failure);
        return;
    }
    if (path.endsWith(QStringLiteral(".zof"), Qt::CaseInsensitive)) {
        loadIconFile(editor, *file);
    } else {
        openListFile(editor, *file);
    }
}

void openDroppedUrls(Editor& editor, const QList<QUrl>& urls) {
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        editor.message(texts::dropRefused.pick(editor.sprache), MsgIcon::Exclamation);
        return;
    }
    openFileFromOutside(editor, urls.first().toLocalFile());
}
