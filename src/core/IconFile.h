// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QFile;
class QIODevice;

// The single-icon file (*.zof): one line holding the code line, CR LF, Windows-1252. The
// icon's name is not inside the file; it travels as the file's name.

// The bytes of the file for the text of the code line label: the text and CR LF. Throws
// Failure 5 when the text holds a character that Windows-1252 cannot hold.
QByteArray iconFileBytes(const QString& codeLabel);

// The first line of the file's bytes (up to the first CR, without it); what follows is
// ignored. Throws Failure 62 when the bytes hold no line at all (an empty file), LineTooLong
// (75) when the first line is longer than LineReader::MaxLineLength.
QString firstLineOfIconFile(const QByteArray& bytes);

// The first line of the file at `path`, read up to its first line end only. Throws
// Failure 53 when the file does not exist, 75 when it cannot be opened or read ("Not a
// regular file" for a pipe, a device or a folder; "Line longer than 4096 characters" when
// no line end comes within LineReader::MaxLineLength characters, read no further), 62 when
// it is empty. The file is closed again on every path.
QString readIconFileLine(const QString& path);
// The same of a file already open for reading (FileForReading), which stays open.
QString readIconFileLine(QFile& file);
// The same of a device reading the file at `path` (a DigestingDevice over it).
QString readIconFileLine(QIODevice& device, const QString& path);

// The icon's name from a file name without its folder: the last four characters (a dot
// and a three-letter extension) dropped, at most 25 characters kept. Throws Failure 5 for
// a name of fewer than four characters.
QString iconNameFromFileTitle(const QString& fileTitle);

// The name that the save dialog proposes: the program's directory, a backslash and the
// name field's text as a plain file name, or "ZOF_Icon" when the field is empty. The dialog
// takes the backslash as a folder separator.
QString proposedIconFileName(const QString& programDirectory, const QString& name);
