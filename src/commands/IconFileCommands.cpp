// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/IconFileCommands.h"

#include "commands/ChangedOnDisk.h"
#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/FileChoice.h"
#include "commands/Report.h"
#include "commands/UserFolders.h"
#include "core/Failure.h"
#include "core/FileDigest.h"
#include "core/FileRead.h"
#include "core/Icon.h"
#include "core/IconFile.h"
#include "core/SafeWriter.h"
#include "core/TextFile.h"
#include "core/Texts.h"

namespace {

void setLoadDialog(Editor& editor) {
    // The load sets only these three; the proposed name, the cancel setting and the flags
    // stay as the previous file command left them.
    editor.cdo.title = texts::loadIconTitle;
    editor.cdo.defaultExt = QStringLiteral("ZOF");
    editor.cdo.filter = texts::iconFilter.de;
}

// Loads the icon file that `cdo` names, open in `file`; throws Failure.
void loadChosenIcon(Editor& editor, QFile& file) {
    // Read once: the line, then the rest through the same device for the digest.
    DigestingDevice read(file);
    QString line;
    try {
        line = readIconFileLine(read, file.fileName());
    } catch (const Failure&) {
        if (read.failure()) {
            throw *read.failure();  // the file's own failure, naming it
        }
        throw;
    }
    // A line that cannot be drawn whole is refused before anything changes, so that
    // the grid, the code line and its label never disagree.
    if (!isLoadableCodeLine(line)) {
        throw Failure::of(Failure::TypeMismatch);
    }
    IconAnzeigen(editor, line);
    // A file name too short to give a name fails here, with the loaded icon shown and
    // the name field and the change flag as they were.
    setName(editor, iconNameFromFileTitle(editor.cdo.fileTitle));
    editor.icon.icongeaendert = true;
    // From the file already open: what was read is what a later save compares with (nothing
    // where the rest cannot be read, as for a file that is gone).
    remember(editor.iconFile, editor.cdo.fileName, digestOfRest(read).value_or(QByteArray()));
}

}  // namespace

void loadIcon(Editor& editor) {
    setLoadDialog(editor);
    try {
        if (!chooseFile(editor.platform(), editor.cdo, FileDialogMode::Open)) {
            return;
        }
        FileForReading file(editor.cdo.fileName);
        loadChosenIcon(editor, file);
    } catch (const Failure& failure) {
        reportFailure(editor, failure);
    }
}

void loadIconFile(Editor& editor, QFile& file) {
    setLoadDialog(editor);
    takeAsChosen(editor.cdo, file.fileName());
    try {
        loadChosenIcon(editor, file);
    } catch (const Failure& failure) {
        reportFailure(editor, failure);
    }
}

bool saveIcon(Editor& editor) {
    editor.cdo.title = texts::saveIconTitle.pick(editor.sprache);
    editor.cdo.defaultExt = QStringLiteral("zof");
    editor.cdo.filter = texts::iconFilter.pick(editor.sprache);
    editor.cdo.fileName = proposedIconFileName(proposalFolder(editor.platform()), editor.name);
    editor.cdo.cancelError = true;
    editor.cdo.flags = FileDialogState::OverwritePrompt;
    try {
        if (!chooseFile(editor.platform(), editor.cdo, FileDialogMode::Save)) {
            return false;
        }
        // The bytes are made before the file is touched, and the file is replaced only
        // when all of them are written: a failure leaves the previous file as it was.
        if (!mayOverwrite(editor, editor.iconFile, editor.cdo.fileName)) {
            return false;
        }
        const QByteArray bytes = iconFileBytes(editor.icon.codeLabel);
        // A file the user may write in a folder the user may not write is written in place.
        writeFileSafely(editor.cdo.fileName, bytes, inPlaceSaves(editor.platform()));
        remember(editor.iconFile, editor.cdo.fileName, digestOfBytes(bytes));
        return true;
    } catch (const Failure& failure) {
        reportFailure(editor, failure, FailureWording::Copy);
        return false;
    }
}
