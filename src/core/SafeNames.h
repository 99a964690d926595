// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// Names and paths made harmless where another program takes them: a file name that stays in
// the folder it is proposed in, and text that a terminal shows as text.

// `name` as a plain file name in a folder: "/" and "\" become "_", "." and ".." become "_";
// every other character stays.
QString plainFileName(const QString& name);

// A byte as an escape of C: "\x" and two upper-case hexadecimal digits ("\x1B").
QString escapedByte(std::uint8_t byte);

// `text` as a terminal shows it, never steered by it: the C0 controls (U+0000-U+001F), DEL
// (U+007F) and the C1 controls (U+0080-U+009F) as escapedByte writes their value, every
// other character as it is. A line end is escaped too: a message adds its own.
QString terminalSafe(const QString& text);
