// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. `--help` and `--version` print and end the program before
// any window is shown; otherwise the program starts, and opens `file` once its window is up
// when one is given (an empty argument names none). The window system's own options
// (-platform, -display, -style, ...) are accepted and left to the toolkit. Names in `output`
// (the program's own, an unknown option) have their controls escaped as terminalSafe does.
struct CommandLineRequest {
    bool exit = false;  // print `output` (to stdout, or stderr when `exitCode` is not 0), end
    int exitCode = 0;
    QString output;
    QString file;  // empty: start as usual
};

// `arguments` are the program's arguments, the program's own name first.
CommandLineRequest readCommandLine(const QStringList& arguments, const QString& version);
