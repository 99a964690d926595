// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The windows' own default font, for every control without a font of its own: the classic
// 8.25 point dialog face, or the closest sans serif with the same metrics (Arial, Liberation
// Sans). The main, language and About windows all use it.
QFont formFont();
