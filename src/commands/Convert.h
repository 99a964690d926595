// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class PictureFormats;

// `zofograf convert [OPTIONS] INPUT OUTPUT`: a list converted without a window, through the
// readers and writers of the editor. INPUT is a picture (by its signature), a C header (by
// ".h"), a memo database (by its header) or a list file; OUTPUT a picture, header or font
// by its extension, a memo database when savesAsMemoDatabase says so, a list file otherwise.

struct ConvertOutcome {
    int exitCode = 0;  // ConvertExit
    QString out;       // for standard output (the help)
    QString err;       // for standard error: warnings and errors, one a line
};

// With --check (INPUT alone): 0 when the list has nothing that the handheld would not take,
// CheckFound when it has, each finding a line of standard output.
enum ConvertExit : int {
    Written = 0,
    UsageError = 1,
    InputFailed = 2,
    OutputFailed = 3,
    CheckFound = 4
};

// Whether the program's arguments (its own name first) ask for the command.
bool isConvertCommand(const QStringList& arguments);

// Runs the command on the arguments after "convert"; messages in `sprache` (1 German,
// 2 English). Pictures go through the formats of `pictures`; without it no file is read or
// written as one. On any failure OUTPUT is left as it was.
ConvertOutcome runConvert(const QStringList& arguments, int sprache,
                          const PictureFormats* pictures = nullptr);

// The language of the messages: German (1) when the first non-empty of LC_ALL, LC_MESSAGES
// and LANG begins with "de", English (2) otherwise.
int messageLanguage(const QString& lcAll, const QString& lcMessages, const QString& lang);
// The same of this process's environment.
int messageLanguageOfEnvironment();
