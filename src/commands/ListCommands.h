// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Editor;
class QFile;

// The commands on the DATEBK3 icon list as a whole. Each one changes the state only once
// everything it needs has worked, so a failure leaves the editor as it was.

// Asks about unsaved changes, shows the open dialog, reads the list and shows the browser.
void openList(Editor& editor);
// The open command without its dialog: the same question, then the file open in `file`
// (FileForReading) as if the dialog had chosen it (`cdo` holds its name and title afterwards).
void openListFile(Editor& editor, QFile& file);
// Shows the save dialog and writes the list; returns whether the list was written.
bool saveList(Editor& editor);
void closeList(Editor& editor);
void copyList(Editor& editor);
void readListFromClipboard(Editor& editor);
// Writes the name field and the code line into the entry picked last.
void applyChanges(Editor& editor);
void showBrowser(Editor& editor);
