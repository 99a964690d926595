// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/HistoryCommands.h"

#include "commands/Editor.h"

void stepBack(Editor& editor) {
    editor.history.stepBack(editor);
}

void stepForward(Editor& editor) {
    editor.history.stepForward(editor);
}
