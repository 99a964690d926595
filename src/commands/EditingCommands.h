// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Editor;

// The commands that change the icon and its name in the editor.

// Turns one pixel of the grid over (row 0 top, index 0 right).
void toggle(Editor& editor, int row, int index);
void allBlack(Editor& editor);
// Drawing by dragging. The stroke's first pixel is turned over and its new state becomes the
// stroke's state, which is returned; every further pixel that the stroke passes takes that
// state through the toggle, and a pixel already in it is left alone.
bool beginStroke(Editor& editor, int row, int index);
void continueStroke(Editor& editor, int row, int index, bool state);
// Every change of the name field: more than 25 characters shows the limit message and
// keeps the first 25; records `iconname`.
void setName(Editor& editor, const QString& text);
// Shows a code line: pixels and row texts, then the label and `codezeile`. Throws the
// failure of IconEinfuegen with label, `codezeile` and `altcode` as they were.
void IconAnzeigen(Editor& editor, const QString& code);
// Clears the icon and resets captions and the name field by language; no flag.
void AllesLoeschen(Editor& editor);
// Shows the undo source again, with the name the name field recorded.
void undo(Editor& editor);
// Asks, then clears the icon, keeping its code line as the undo source.
void deleteIcon(Editor& editor);
// The delete command's question (with the list's note while a list is loaded). Yes records
// `codezeile` as the undo source, marks a loaded list as changed and returns true; the caller
// then replaces the icon.
bool confirmDelete(Editor& editor);
// The message of a menu entry whose command is not built.
void sorry(Editor& editor);
