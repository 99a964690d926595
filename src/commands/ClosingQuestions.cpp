// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ClosingQuestions.h"

#include "commands/ChangedOnDisk.h"
#include "commands/Editor.h"
#include "commands/IconFileCommands.h"
#include "commands/ListCommands.h"
#include "core/Texts.h"

// At most one question, then the window may close. A Yes whose save did not write (its
// dialog cancelled, or the save failed and said so) keeps the window open with the work
// kept, so nothing is lost that the user meant to save; closing again and answering No
// drops it.
bool closeRequested(Editor& editor) {
    noteListFileGone(editor);
    if (editor.dateigeladen && editor.dateigeaendert) {
        if (editor.message(texts::listChanged.pick(editor.sprache), MsgIcon::Question,
                           MsgButtons::YesNo, texts::zof) == MsgAnswer::Yes) {
            if (!saveList(editor)) {
                return false;
            }
            editor.dateigeaendert = false;
        }
        return true;
    }
    if (!editor.dateigeladen && editor.icon.icongeaendert) {
        if (editor.message(texts::iconChanged.pick(editor.sprache), MsgIcon::Question,
                           MsgButtons::YesNo, texts::zofNoDot) == MsgAnswer::Yes) {
            if (!saveIcon(editor)) {
                return false;
            }
            editor.icon.icongeaendert = false;
        }
        return true;
    }
    return true;
}
