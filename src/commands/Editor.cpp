// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Editor.h"

MsgAnswer Editor::message(const QString& text, MsgIcon icon, MsgButtons buttons,
                          const QString& title, std::optional<MsgAnswer> defaultAnswer) {
    return platform_.messageBox(text, title, icon, buttons, defaultAnswer);
}
