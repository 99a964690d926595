// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the program's pictures (the compiled-in resources) available; a static library's
// resources are linked in only when something names them. Safe to call more than once.
void loadResources();
