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

// The losses of writing `entries` as `format` laid out by `layout`: what the format does not
// keep (its `keeps`); a sheet that does not keep empty entries at its end loses those after
// the last one of its last row that is not empty, as its reader drops them.
PictureLosses pictureLosses(const std::vector<PictureEntry>& entries, const PictureFormat& format,
                            const SheetLayout& layout);

// The losses worded, one line each, their entries counted.
QStringList wordedLosses(const PictureLosses& losses, int sprache);
