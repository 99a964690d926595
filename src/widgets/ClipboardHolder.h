// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// Whether the program that holds the X clipboard answers a request, asked once on a short-lived
// X connection of the program's own and waited for at most `limit`. Qt's X clipboard waits 5 s
// for every request and asks a silent holder again for each format, so a reading command asks
// this first. Only the X platform is asked: the editor as holder, a clipboard without a holder,
// another platform (offscreen, Wayland) and a connection that cannot be made count as answering,
// and the clipboard is read as Qt reads it.
bool clipboardHolderAnswers(std::chrono::milliseconds limit);
