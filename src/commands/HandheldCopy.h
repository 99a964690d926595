// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Editor;

// Copies the list as the handheld keeps its DATEBK3 memo ("DATEBK3", LF, each entry and LF),
// for pasting into an emulator. The handheld's clipboard takes at most 1,000 bytes and no
// character beyond Latin-1; a copy that would be cut or changed is refused with a box that
// says how long it is, which entries it would lose or change and the way that fits (a save
// into a backup's MemoDB.pdb), and nothing is copied.
void copyForHandheld(Editor& editor);
