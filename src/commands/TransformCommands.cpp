// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/TransformCommands.h"

#include "commands/Editor.h"

void transformIcon(Editor& editor, IconRows (*transform)(const IconRows&)) {
    editor.icon.setRows(transform(editor.icon.rows()));
}
