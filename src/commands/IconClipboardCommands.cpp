// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/IconClipboardCommands.h"

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/Report.h"
#include "core/Failure.h"
#include "core/Icon.h"
#include "core/Texts.h"

namespace {

// Puts the code line on the clipboard, exactly its characters and no line end; on a
// failure shows Copy's box and returns false.
bool putCodeLine(Editor& editor) {
    try {
        editor.platform().setClipboardText(editor.icon.codezeile);
        return true;
    } catch (const Failure& failure) {
        reportFailure(editor, failure, FailureWording::Copy);
        return false;
    }
}

}  // namespace

void copyIcon(Editor& editor) {
    putCodeLine(editor);
}

void cutIcon(Editor& editor) {
    // When the clipboard cannot take the icon, the editor keeps it: nothing is lost.
    if (!putCodeLine(editor)) {
        return;
    }
    AllesLoeschen(editor);
    editor.icon.codezeile = Icon::EmptyCode;
}

void pasteIcon(Editor& editor) {
    const QString before = editor.icon.codezeile;
    try {
        const QString text = editor.platform().clipboardText();
        if (text.isEmpty()) {
            editor.message(texts::clipboardEmpty.pick(editor.sprache), MsgIcon::Critical);
            return;
        }
        if (text.size() != 2 * Icon::Size) {
            editor.message(texts::clipboardUninterpretable.pick(editor.sprache), MsgIcon::Critical);
            return;
        }
        // Refused before the delete question and before anything is drawn, so that no
        // half-drawn icon stays in the editor.
        if (!isLoadableCodeLine(text)) {
            throw Failure::of(Failure::TypeMismatch);
        }
        // The delete command records `codezeile` as its undo source and leaves it as it
        // is, so it already holds the pasted text while the question is asked.
        editor.icon.codezeile = text;
        if (editor.icon.icongeaendert || editor.dateigeaendert || editor.dateigeladen) {
            deleteIcon(editor);  // whatever the answer, the paste goes on
        }
        IconAnzeigen(editor, text);
        editor.icon.icongeaendert = true;
    } catch (const Failure& failure) {
        editor.icon.codezeile = before;
        reportFailure(editor, failure, FailureWording::Paste);
    }
}
