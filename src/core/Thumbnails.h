// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/IconList.h"

// The thumbnails of the browser window, drawn from the entries of a list.

// One thumbnail of the browser window: the entry's slot, name (its tool tip) and pixels.
struct Thumbnail {
    int slot = 0;
    QString name;
    std::uint8_t rows[8] = {};
};

// What the browser window shows when it opens.
struct BrowserContent {
    QString title;
    QString hint;     // empty: the window's own hint
    int sprache = 1;  // the language of the window's context menu
    std::vector<Thumbnail> thumbnails;
    // The slot of the thumbnail that the keyboard's frame starts on; the first one when no
    // thumbnail has it.
    int currentSlot = 1;
    // Whether the browser's step back and step forward have a list edit to step to.
    bool canStepBack = false;
    bool canStepForward = false;
};

// `browserbild`: the thumbnail of one entry. Row i shows the pair at characters 2i + 1 and
// 2i + 2 of the code line; a row whose pair is incomplete (a short code line) stays empty.
// Throws Failure 13 at the first pair that is not a hexadecimal number.
Thumbnail browserbild(int slot, const QString& name, const QString& hexteil);

// One thumbnail per entry before the end marker, in slot order. Throws Failure 5 for an entry
// without a valid "=" and 13 for a code line that cannot be drawn.
std::vector<Thumbnail> buildThumbnails(const IconList& list);

// Whether every entry before the end marker splits, has a code line that loads and holds
// no CR (which would split it in a saved file).
bool allEntriesLoadable(const IconList& list);

// Reads a list file into `list` and draws a thumbnail for every entry as the reader hands it
// over. All or nothing: returns false (not a list) or throws the reader's or the drawing's
// failure with `list` and `thumbnails` unchanged.
bool readListFile(IconList& list, QIODevice& file, std::vector<Thumbnail>& thumbnails);
