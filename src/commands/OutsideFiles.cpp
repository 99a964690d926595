// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/OutsideFiles.h"

#include <QFile>

#include "commands/Editor.h"
#include "commands/IconFileCommands.h"
#include "commands/ListCommands.h"
#include "commands/Report.h"
#include "core/Failure.h"
#include "core/TextFile.h"
#include "core/Texts.h"

void openFileFromOutside(Editor& editor, const QString& path) {
    {
        // Asked before anything else: nothing is asked about a file that cannot be opened.
        QFile file(path);
        try {
            openForReading(file);
        } catch (const Failure& failure) {
            reportFailure(editor, failure);
            return;
        }
    }
    if (path.endsWith(QStringLiteral(".zof"), Qt::CaseInsensitive)) {
        loadIconFile(editor, path);
    } else {
        openListFile(editor, path);
    }
}

void openDroppedUrls(Editor& editor, const QList<QUrl>& urls) {
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        editor.message(texts::dropRefused.pick(editor.sprache), MsgIcon::Exclamation);
        return;
    }
    openFileFromOutside(editor, urls.first().toLocalFile());
}
