// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ChangedOnDisk.h"

#include <QFileInfo>

#include "commands/Editor.h"
#include "core/Texts.h"

bool mayOverwrite(Editor& editor, const KnownFile& known, const QString& path) {
    if (!changedSince(known, path)) {
        return true;
    }
    const QString text = texts::changedOnDisk.pick(editor.sprache).arg(QFileInfo(path).fileName());
    return editor.message(text, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes;
}

void noteListFileGone(Editor& editor) {
    if (editor.dateigeladen && !editor.dateigeaendert && editor.listInFile &&
        changedSince(editor.listFile, editor.listFile.path)) {
        editor.dateigeaendert = true;
    }
}
