// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

#include "commands/PictureFormats.h"

// Bitmap fonts read as icons, one glyph an entry: BDF (the program's own with its entries
// whole, and any other whose glyphs fit 8 x 8, placed by its bounding boxes) and the Linux
// console's PSF, versions 1 and 2, plain or gzipped; and the icons written as a PSF 2 font.

// Whether the first bytes are those of a font read here: "STARTFONT", a PSF magic, or a
// gzip stream (which must hold a PSF font).
bool isFontHead(QByteArrayView head);
// Whether they are those of a console font: a PSF magic or a gzip stream.
bool isPsfHead(QByteArrayView head);

// The entries of a BDF, PSF or gzipped PSF font; names from the font (a BDF's glyph names
// and the program's "COMMENT entry" lines, a PSF's first Unicode value as U+XXXX) or else
// the glyph's index. Throws Failure 321 naming why: broken, glyphs larger than 8 x 8 (how
// many), more than 299 glyphs (how many).
std::vector<PictureEntry> readFont(const QByteArray& bytes);

// A PSF 2 font of 8 x 8 glyphs, one per entry, with a Unicode table that maps glyph k to
// the code point first + k (none for a surrogate).
QByteArray psfBytes(const std::vector<PictureEntry>& entries, int first);
