// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Editor;

// The icon's code line through the clipboard.

void copyIcon(Editor& editor);
// Copies, then clears the icon; when the clipboard cannot take it, the icon stays.
void cutIcon(Editor& editor);
void pasteIcon(Editor& editor);
