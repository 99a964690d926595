// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/PixelGrid.h"

class QAccessibleInterface;

// Assistive tools read the grid as a table of 8 x 8 check boxes, one a cell, each row's code its
// row header; the cells are the grid's children in reading order. Their names
// are the grid's cell names, their descriptions their row headers' description and code, checked while the cell is on, focused while the grid has the
// focus on it, placed where the cell is painted on the screen. The row codes are the grid's
// painted parts (PaintedParts), read in the grid's parent.

// Lets Qt build the grid's accessible interface; once is enough, later calls do nothing. The
// window that shows a grid calls it before it makes the grid.
void installPixelGridAccessibility();
// The accessible check box of the cell.
QAccessibleInterface* cellInterface(PixelGrid* grid, GridCell cell);
