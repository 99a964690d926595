// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Editor;

// Asks about unsaved work before the window closes; returns whether it may close now. A Yes
// whose save did not write keeps the window open with the work kept.
bool closeRequested(Editor& editor);
