// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <vector>

#include "commands/PictureFormats.h"

// What a kind of file written cannot keep of the entries, so that it is told before it is
// lost: each count the entries that lose it.
struct PictureLosses {
    int names = 0;          // a name that is not empty
    int prefixes = 0;       // a prefix other than "#a"
    int codeLines = 0;      // a code line other than the rows' own 16 upper-case digits
    int trailingEmpty = 0;  // empty entries at the end of a sheet that is read back without them

    bool any() const { return names || prefixes || codeLines || trailingEmpty; }
};

// The losses of writing `entries` as `kind` laid out by `layout`: an X bitmap and a PSF
// console font keep pixels only, and a sheet read back without its text loses the empty cells at the
// end of its last row; a PNG written here, the C header and the BDF font keep everything.
PictureLosses pictureLosses(const std::vector<PictureEntry>& entries, PictureKind kind,
                            const SheetLayout& layout);

// The losses worded, one line each, their entries counted.
QStringList wordedLosses(const PictureLosses& losses, int sprache);
