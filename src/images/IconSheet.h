// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <optional>
#include <vector>

#include "commands/PictureFormats.h"
#include "core/Icon.h"

// Icons laid out as one picture and a picture cut into icons. A sheet of n icons has
// min(columns, n) cells in a row; each cell is 8 x scale pixels square, with one pixel
// between cells when there is a gap.

// The size of the sheet of `count` icons.
QSize sheetSize(int count, const SheetLayout& layout);

// A sheet is written only in a layout it can be read back in: throws Failure 5 for columns
// or a scale outside their bounds and for a sheet larger than any picture read.
void checkSheetLayout(const std::vector<PictureEntry>& entries, const SheetLayout& layout);

// The icons as a two-colour picture: black on white, or on transparent. The count, the
// layout and the names (and, where any entry has them, the prefixes and kept code lines) go
// into its text "Zofograf", so a PNG of it can be read back whole.
QImage sheetImage(const std::vector<PictureEntry>& entries, const SheetLayout& layout);

// The key of the picture's text that carries the layout and the names.
inline const QString SheetTextKey = QStringLiteral("Zofograf");

// A sheet's layout and names as read from its text; nothing when the text is absent, does
// not parse, or does not fit a picture of `size`.
struct SheetText {
    int count = 0;
    SheetLayout layout;
    QStringList names;
    QStringList prefixes;                       // empty when the text keeps none
    std::vector<std::optional<QString>> codes;  // likewise
};
std::optional<SheetText> readSheetText(const QString& text, QSize size);

// Cuts `image` into cells of `cellWidth` x `cellHeight` pixels with `gap` pixels between
// them, read left to right, top to bottom, and scales each down to 8 x 8 by area: a pixel
// is on when its area is dark (grey below `threshold`; light with `invert`) and opaque
// (alpha at least 128). The caller has checked that the cells fill the image.
std::vector<IconRows> cutSheet(const QImage& image, int cellWidth, int cellHeight, int gap,
                               int threshold, bool invert);
