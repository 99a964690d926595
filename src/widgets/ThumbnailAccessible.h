// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ThumbnailGrid;

// The thumbnail grid to assistive tools: a list whose thumbnails are its items, each named by
// its entry's name and place in the interface language ("Stern, entry 3 of 90"), described by
// its code line, placed where it is painted, and focused while the grid's keyboard frame
// stands on it.

// Installs, once, the factory that gives every ThumbnailGrid that interface; when a grid's
// thumbnails are replaced, its items beyond their new count are dropped, and when they are
// renewed, every item. The window that shows
// a grid calls it before it makes the grid.
void installThumbnailAccessibility();
