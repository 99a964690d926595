// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Drops the toolkit's connection from a hidden window's focus to the application. The
// toolkit makes one each time the window takes the focus and drops it only when another
// window takes the focus from it; a window hidden after each use and kept for the next (the
// one file dialog, the browser) would keep one more connection per use for the whole run.
void releaseFocusConnection(QWidget& window);
