// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The language file `lang.sel` beside the program: one line holding the language number
// with a sign place in front (" 1" German, " 2" English, " 0" none picked), CR LF.

// The file's path in the program directory.
QString languageFilePath(const QString& programDirectory);

// The whole content of the file for a language number: " 2" CR LF.
QByteArray languageFileBytes(int sprache);

// Writes the file for a language number. The bytes go to a temporary file that replaces the
// old one only when complete; where the folder allows no new file but the file itself may be
// written, the file is written in place. Throws Failure (path/file access) with the cause and
// the file's whole path when it cannot be written, without touching it when a folder, a pipe
// or a device stands at the path.
void writeLanguageFile(const QString& path, int sprache);

// The start of the language file at `path`: its first 64 KiB at most, of which only the first
// line counts, so a stray large file is not read whole; empty when the read fails. Throws
// Failure 53 or 75 when the file does not exist, is not a plain file (a pipe, a folder) or
// cannot be opened.
QByteArray readLanguageFileStart(const QString& path);

// The first line of the file's content: everything before the first CR (a lone LF belongs to
// the line); the empty line for an empty content and for a first line longer than
// LineReader::MaxLineLength, which cannot be read.
QByteArray firstLine(const QByteArray& content);

// The number at the start of a line, read as a decimal number: leading blanks and tabs are
// skipped, then an optional sign, digits with an optional decimal point and an optional
// exponent (E or D); reading stops at the first character that cannot belong to the number,
// and a line that does not begin with a number reads 0. The value is rounded to the nearest
// integer, a half to the even neighbour. Nothing when it lies outside -32768..32767.
std::optional<int> languageNumberOf(const QByteArray& line);
