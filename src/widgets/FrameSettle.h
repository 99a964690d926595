// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Lets the window system take the frame that `window` has just shown, now, while nobody waits.
// On X11 the toolkit hands a frame over in shared memory and, before it next paints over those
// pixels, waits for the X server to answer (a round trip of some 0.3 ms); settled at once, the
// next click or key shows without that wait. Elsewhere it does nothing. For after a frame has
// been shown.
void settleShownFrame(QWidget* window);
