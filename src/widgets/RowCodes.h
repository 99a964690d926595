// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>
#include <QString>
#include <array>

#include "widgets/LabelText.h"

class QPainter;
class QWidget;

// The eight row codes beside the grid, which the grid paints: each the code of its row in a
// sunken panel of one pixel, filled with the window's background, its text centred in the
// owner's font and window text colour. Each looks exactly like a QLabel of that frame, font
// and palette; they repaint with the grid, in one paint.
class RowCodes {
public:
    explicit RowCodes(const QFont& font);

    // Where the code of `row` (0 at the top) stands in the grid's parent, and its contents
    // (inside the frame).
    static QRect placeInParent(int row);
    static QRect contents(const QRect& place) { return place.adjusted(1, 1, -1, -1); }

    const QString& text(int row) const { return texts_[row].text(); }
    // False when `text` is the code shown already.
    bool setText(int row, const QString& text);
    void setFont(const QFont& font);

    // Paints every code whose place (moved by `offset` into the owner) meets `painted`, as
    // `owner` would paint its own label there.
    void paint(QPainter& painter, const QRegion& painted, QPoint offset,
               const QWidget& owner) const;
    // Readies the glyphs of `characters` in every place of a code (LabelText::prepareGlyphs).
    void prepareGlyphs(const QString& characters, qreal scale, const QColor& pen) const;

private:
    std::array<LabelText, 8> texts_;
};
