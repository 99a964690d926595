// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "widgets/PaintedParts.h"
#include "widgets/PixelGrid.h"

// The code beside one row of a pixel grid as a test reaches it: its text, where it stands,
// its font, what is painted there and what assistive tools read.
class RowCode {
public:
    RowCode(PixelGrid* grid, int row) : grid_(grid), row_(row) {}

    QString text() const { return grid_->rowCode(row_); }
    // In the grid, and in the grid's parent (the client area).
    QRect rect() const { return grid_->rowCodeRect(row_); }
    QRect place() const { return RowCodes::placeInParent(row_); }
    QFont font() const { return grid_->font(); }

    // What the grid paints there, at the size of the code.
    QImage grab() const { return grid_->grab(rect()).toImage(); }
    QAccessibleInterface* accessible() const { return partInterface(grid_, row_); }

private:
    PixelGrid* grid_;
    int row_;
};
