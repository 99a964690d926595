// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <optional>

#include "core/Failure.h"

// What LineReader throws for a line longer than it takes: Failure 75 with the description
// "Line longer than 4096 characters" in both languages. The readers that give such a file
// a meaning of their own (a list file is then no valid list) catch it by this type.
struct LineTooLong : Failure {
    LineTooLong();
};

// The one rule for the lines of the program's files: a line ends at CR or at CR LF; a lone LF
// belongs to its line, and text after the last line end is a last line. The device is read in
// chunks and only as far as the caller asks, so a large file that is no list (a picture or a
// log chosen under "all files") costs no more than its first bytes. Every read is checked and
// a failed one throws Failure (path/file access) with the device's description.
//
// No line is longer than MaxLineLength characters, far more than any line of a list, an icon
// file or the language file means: a longer one throws LineTooLong as soon as that many
// characters have come without a line end, so the reader never holds more than that and
// one chunk, however long the line runs on.
class LineReader {
public:
    static constexpr qsizetype MaxLineLength = 4096;

    explicit LineReader(QIODevice& device) : device_(device) {}

    // Whether no line is left.
    bool atEnd();

    // The first characters of the next line, at most n, without reading further.
    QByteArray lineStart(qsizetype n);

    // The next line without its line end; false when no line is left. Throws LineTooLong for
    // a line of more than MaxLineLength characters.
    bool next(QByteArray& line);

    // The first line of `bytes`; nothing when they hold no line. Throws LineTooLong.
    static std::optional<QByteArray> firstLineOf(const QByteArray& bytes);

private:
    // Drops the bytes already handed out and reads more; false at the end of the device.
    bool fill();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool ended_ = false;
};
