// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Editor;

// The check of the name field before it becomes a list entry's name (apply, append, insert):
// an empty name, "=", a line break or a character that Windows-1252 cannot hold (no list file
// could) is refused with its message and the input focus goes to the name field. Returns true
// when refused.
bool refuseUnfitName(Editor& editor);
