// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/qnamespace.h>
#include <array>
#include <cstdint>

enum class Control;
struct Bilingual;

// Whole-picture operations on the eight row bytes of an icon. Row 0 is the top row; bit i of
// a row byte is pixel index i, and index 0 is the rightmost pixel, so bit 7 is the left
// edge. Every operation keeps all 64 pixels: the shifts wrap round at the edges.
using IconRows = std::array<std::uint8_t, 8>;

// Every pixel turned over.
IconRows inverted(const IconRows& rows);
// Every pixel one column towards the left edge; the left column comes round to the right.
IconRows shiftedLeft(const IconRows& rows);
// Every pixel one column towards the right edge; the right column comes round to the left.
IconRows shiftedRight(const IconRows& rows);
// Every row one up; the top row comes round to the bottom.
IconRows shiftedUp(const IconRows& rows);
// Every row one down; the bottom row comes round to the top.
IconRows shiftedDown(const IconRows& rows);
// Left and right exchanged.
IconRows mirroredLeftRight(const IconRows& rows);
// Top and bottom exchanged.
IconRows mirroredTopBottom(const IconRows& rows);
// A quarter turn clockwise: the top-left pixel goes to the top-right corner.
IconRows rotatedClockwise(const IconRows& rows);
// A quarter turn anticlockwise: the top-left pixel goes to the bottom-left corner.
IconRows rotatedAnticlockwise(const IconRows& rows);

// One operation as the program offers it: its name (for tests and messages), the function,
// the grid menu's entry that runs it, that entry's key and its caption.
struct IconTransform {
    const char* name;
    IconRows (*apply)(const IconRows&);
    Control control;
    QKeyCombination key;
    const Bilingual& caption;
};

// Every operation, in the order of the grid's menu. A new operation is one row here; the
// grid's commands, the tests and the fuzz target walk this table.
extern const std::array<IconTransform, 9> iconTransforms;
