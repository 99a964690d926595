// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IconTransforms.h"

#include <utility>

#include "core/ControlNames.h"
#include "core/Texts.h"

namespace {

constexpr int Size = 8;

// Column c counts from the left edge (0) to the right edge (7); it is bit 7 - c of a row.
bool at(const IconRows& rows, int row, int column) {
    return (rows[row] >> (Size - 1 - column)) & 1;
}

void set(IconRows& rows, int row, int column) {
    rows[row] |= static_cast<std::uint8_t>(1u << (Size - 1 - column));
}

// The picture with pixel (row, column) taken from where `source` says.
template <typename Source>
IconRows remapped(const IconRows& rows, Source source) {
    IconRows result{};
    for (int r = 0; r < Size; ++r) {
        for (int c = 0; c < Size; ++c) {
            const auto [fromRow, fromColumn] = source(r, c);
            if (at(rows, fromRow, fromColumn)) {
                set(result, r, c);
            }
        }
    }
    return result;
}

}  // namespace

IconRows inverted(const IconRows& rows) {
    IconRows result{};
    for (int r = 0; r < Size; ++r) {
        result[r] = static_cast<std::uint8_t>(~rows[r]);
    }
    return result;
}

IconRows shiftedLeft(const IconRows& rows) {
    return remapped(rows, [](int r, int c) { return std::pair{r, (c + 1) % Size}; });
}

IconRows shiftedRight(const IconRows& rows) {
    return remapped(rows, [](int r, int c) { return std::pair{r, (c + Size - 1) % Size}; });
}

IconRows shiftedUp(const IconRows& rows) {
    return remapped(rows, [](int r, int c) { return std::pair{(r + 1) % Size, c}; });
}

IconRows shiftedDown(const IconRows& rows) {
    return remapped(rows, [](int r, int c) { return std::pair{(r + Size - 1) % Size, c}; });
}

IconRows mirroredLeftRight(const IconRows& rows) {
    return remapped(rows, [](int r, int c) { return std::pair{r, Size - 1 - c}; });
}

IconRows mirroredTopBottom(const IconRows& rows) {
    return remapped(rows, [](int r, int c) { return std::pair{Size - 1 - r, c}; });
}

IconRows rotatedClockwise(const IconRows& rows) {
    // The pixel at (row, column) moves to (column, 7 - row).
    return remapped(rows, [](int r, int c) { return std::pair{Size - 1 - c, r}; });
}

IconRows rotatedAnticlockwise(const IconRows& rows) {
    // The pixel at (row, column) moves to (7 - column, row).
    return remapped(rows, [](int r, int c) { return std::pair{c, Size - 1 - r}; });
}

const std::array<IconTransform, 9> iconTransforms{{
    {"invert", inverted, Control::mnuRasterInvertieren, Qt::Key_I, texts::invertCaption},
    {"shiftLeft", shiftedLeft, Control::mnuRasterNachLinks, Qt::SHIFT | Qt::Key_Left,
     texts::shiftLeftCaption},
    {"shiftRight", shiftedRight, Control::mnuRasterNachRechts, Qt::SHIFT | Qt::Key_Right,
     texts::shiftRightCaption},
    {"shiftUp", shiftedUp, Control::mnuRasterNachOben, Qt::SHIFT | Qt::Key_Up,
     texts::shiftUpCaption},
    {"shiftDown", shiftedDown, Control::mnuRasterNachUnten, Qt::SHIFT | Qt::Key_Down,
     texts::shiftDownCaption},
    {"mirrorLeftRight", mirroredLeftRight, Control::mnuRasterLinksRechts, Qt::Key_H,
     texts::mirrorLeftRightCaption},
    {"mirrorTopBottom", mirroredTopBottom, Control::mnuRasterObenUnten, Qt::Key_V,
     texts::mirrorTopBottomCaption},
    {"rotateClockwise", rotatedClockwise, Control::mnuRasterRechtsDrehen, Qt::Key_R,
     texts::rotateClockwiseCaption},
    {"rotateAnticlockwise", rotatedAnticlockwise, Control::mnuRasterLinksDrehen,
     Qt::SHIFT | Qt::Key_R, texts::rotateAnticlockwiseCaption},
}};
