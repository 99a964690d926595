// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "commands/Platform.h"

class Editor;

// Building and arranging the list: adding the editor's icon, deleting and moving entries.
// Every change keeps the end marker after the last entry and marks the list as changed;
// the main window's `nummer` and the browser's own number follow their entry and become 0
// when it is deleted, so that neither an apply nor the browser's close box can put an icon
// in the place of another.

// Appends the editor's icon (name field and code line) after the last entry, or starts a new
// list of that one entry when none is loaded. The new entry becomes the picked one; the icon
// counts as applied. A full list, or a name that apply would refuse or that Windows-1252
// cannot hold, is refused with its message and changes nothing.
void appendIcon(Editor& editor);

// One edit asked for in the browser window that shows `shown`: what the window shows next
// (the same title and hint, the thumbnails of the changed list), or nothing when the list
// stayed as it was. Deleting asks first. Nothing it meets escapes as a failure.
std::optional<BrowserContent> editList(Editor& editor, const BrowserContent& shown,
                                       const BrowserEdit& edit);

// The editor that the list commands hand to the browser window showing `content`.
BrowserEditor browserEditor(Editor& editor, const BrowserContent& content);
