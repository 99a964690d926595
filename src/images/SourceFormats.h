// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "commands/PictureFormats.h"

// Icons as text for other programs: an X bitmap, a C header and a BDF bitmap font.

// The base name of a file made a C identifier: letters, digits and "_", not starting with
// a digit and no keyword of C; "icons" when nothing is left.
QString cIdentifier(const QString& baseName);

// The sheet of the entries as an X bitmap named by `identifier`.
QByteArray xbmBytes(const std::vector<PictureEntry>& entries, const SheetLayout& layout,
                    const QString& identifier);

// A C header: `static const uint8_t NAME[N][8]`, rows top to bottom, bit 7 the leftmost
// pixel, or with `uint64` `static const uint64_t NAME[N]` whose most significant byte is the
// top row, each entry's name in a comment after it, and in a second comment its prefix and
// kept code line ("#b=0f") where it has either.
QByteArray cHeaderBytes(const std::vector<PictureEntry>& entries, const QString& identifier,
                        bool uint64);

// The icons of a C header: every group of eight byte constants of a header of byte arrays,
// or every hex constant of one of 64-bit values (one with "uint64_t" or a constant of more
// than two digits); a comment after an entry names it, `baseName` and the number do
// otherwise, and a second one of the writer's form gives its prefix and code line. Throws Failure
// 321 when no icon or a broken group is found, 9 for more than 299 icons.
std::vector<PictureEntry> readCHeader(const QByteArray& bytes, const QString& baseName);

// A BDF font of 8 x 8 glyphs, one per entry, encodings from `first` on. Names go in as
// printable ASCII without blanks ("_" for any other character): `fontName` as the X name's
// family (where "-", "?", "*", "," and '"' become "_" too) and as FAMILY_NAME (a '"' doubled,
// as BDF quotes strings), each entry's name as its glyph's; an entry that its glyph's name
// cannot hold whole (or that has a prefix or code line of its own) in the comment before it.
QByteArray bdfBytes(const std::vector<PictureEntry>& entries, const QString& fontName, int first);

// A name as a C comment can hold it: bytes outside printable ASCII, the backslash, and the
// "/" of "*/" and the "*" of "/*", as \x escapes (escapedByte), which the header reader turns
// back.
QByteArray commentSafe(const QString& name);
// What such a comment holds back: its text, without the one blank on either side, with the
// \x escapes made bytes again.
QString commentName(QByteArray text);

// The line a BDF font keeps an entry in where its glyph name cannot: "COMMENT entry " and the
// prefix, the name and "=" with the kept code line, escaped as a C comment escapes them; empty
// when the glyph name `glyph` holds the entry whole.
QByteArray bdfEntryComment(const PictureEntry& entry, const QByteArray& glyph);
