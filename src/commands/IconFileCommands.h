// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Editor;
class QFile;

// Loading and saving the single-icon file (*.zof).

void loadIcon(Editor& editor);
// The load command without its dialog: the file open in `file` (FileForReading) as if the
// dialog had chosen it (`cdo` holds its name and title afterwards).
void loadIconFile(Editor& editor, QFile& file);
// Returns whether the icon file was written.
bool saveIcon(Editor& editor);
