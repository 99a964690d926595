// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/PixelGrid.h"

class QAccessibleInterface;

// Assistive tools read the grid as 64 check boxes, one a cell, in reading order: their names
// are the grid's cell names, checked while the cell is on, focused while the grid has the
// focus on it, placed where the cell is painted on the screen.

// Lets Qt build the grid's accessible interface; once is enough, later calls do nothing.
void installPixelGridAccessibility();
// The accessible check box of the cell.
QAccessibleInterface* cellInterface(PixelGrid* grid, GridCell cell);
// Tell assistive tools (when there are any) that the focus moved to the cell, or that the
// cell turned over.
void announceCellFocus(PixelGrid* grid, GridCell cell);
void announceCellState(PixelGrid* grid, GridCell cell);
