// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Editor;

// Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z) of the main window: one step of the history back or
// forward. Nothing happens when there is no step to go to.
void stepBack(Editor& editor);
void stepForward(Editor& editor);
