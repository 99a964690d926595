// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "commands/KnownFile.h"

class Editor;

// Before a save writes `path`: whether to go on. When `path` is the known file and another
// program changed, removed or replaced it since, asks whether to overwrite it (No: false).
bool mayOverwrite(Editor& editor, const KnownFile& known, const QString& path);

// Where a question about a changed list would be skipped: when the loaded list came from its
// file and another program has removed, replaced or changed that file since, the list is the
// only copy and counts as changed (`dateigeaendert` set), so that the question asks.
void noteListFileGone(Editor& editor);
