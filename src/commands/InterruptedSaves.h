// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Editor;

// At start: for each save in place that was cut off (its file now holds neither its old nor
// its new bytes), asks whether to write the file back as it was (Yes, the default) or to
// drop the copy (No). Copies of saves that ended either way are removed without a word.
void offerInterruptedSaves(Editor& editor);
