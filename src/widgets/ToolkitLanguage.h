// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads Qt's own German translation (standard buttons, file dialogs) while German is on
// (1) and removes it for any other language.
void applyToolkitLanguage(int sprache);
