// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs `then` once, soon after the shown window `window` has painted and shown its first frame
// (its first expose): for what should not hold up that frame, such as the window icon, which
// the window system then gets a moment later. Nothing runs when the window goes first.
void afterFirstFrame(QWidget* window, std::function<void()> then);
