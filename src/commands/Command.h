// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Editor;

// A command of the menus, the toolbar, the shortcuts and the grid's menu: it acts on the editor's
// state, and whoever runs it shows the state it left (a result, such as a save's, is dropped).
using Command = std::function<void(Editor&)>;
