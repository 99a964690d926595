// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Editor;

// Start-up, the two language switches and the About window.

// The load handler of the main window, after centring: start state and language.
void startUp(Editor& editor);
void switchToGerman(Editor& editor);
void switchToEnglish(Editor& editor);
// Shows the About window; its Systeminfo button starts the system information tool.
void about(Editor& editor);
